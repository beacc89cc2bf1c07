// File: host/form/ordzu.cpp
//
// The ORD-ZU attachment pages.
#include "host/form/ordzu.h"

#include <memory>
#include <string_view>

#include "host/form/page.h"
#include "host/runtime/text.h"
#include "host/templates/replikator.h"
#include "host/vars/host.h"

namespace host {

// Keeps at most one attachment page in the current host's FOrdZu and answers questions about it.
// attach makes or drops the page, while holdsAnything and ordZuReasonText first ask
// ordZuGenerationOf, which knows a page by its template name. Generations are compared by address,
// so these three objects must stay the single instances.
const OrdZuGeneration kOrdZuV3{"V3", "ORDZU-V3", 12, 12, 12};
const OrdZuGeneration kOrdZuV2V2012{"V2V2012", "ORDZU-V2V2012", 15, 15, 15};
const OrdZuGeneration kOrdZuV2{"V2", "ORDZU-V2", 15, 11, 15};

namespace {

bool attach(const OrdZuGeneration& generation, const Value& dolacz) {
  Host& host = current();
  if (!dolacz.isTrue()) {
    host.FOrdZu = Value();
    return false;
  }
  if (ordZuGenerationOf(host.FOrdZu) == &generation) return false;
  auto page = std::make_shared<FORMULARZ>(generation.fieldCount, 2100, 2950, 800, 1123, host.ZFormularz, Value(), "rys");
  // Replaces the fields the constructor made, so the page ends up with the template's fields,
  // whatever fieldCount says.
  page->Pole = REPLIKATOR::WczytajZmienna(generation.templateName);
  // ordZuGenerationOf finds the page by this name, and drawing loads the template by it, as Tlo is
  // not set here.
  page->szablon = generation.templateName;
  page->nr = page->nrmin = page->nrmax = 1;
  // Stored last, so an error while the template is read leaves the former FOrdZu in place.
  host.FOrdZu = Value(page);
  return true;
}

bool holdsAnything(const OrdZuGeneration& generation) {
  const Value& page = current().FOrdZu;
  if (ordZuGenerationOf(page) != &generation) return false;
  for (const auto& field : page.as<FORMULARZ>()->Pole) {
    if (!trim(field->tresc).empty()) return true;
  }
  return false;
}

}  // namespace

const OrdZuGeneration* ordZuGenerationOf(const Value& page) {
  auto p = page.as<FORMULARZ>();
  if (!p) return nullptr;
  for (const OrdZuGeneration* g : {&kOrdZuV3, &kOrdZuV2V2012, &kOrdZuV2}) {
    if (p->szablon == g->templateName) return g;
  }
  return nullptr;
}

std::string ordZuReasonText(const Value& page) {
  const OrdZuGeneration* g = ordZuGenerationOf(page);
  if (!g) return "";
  auto p = page.as<FORMULARZ>();
  std::string text;
  // For V2, "a" in field 11, blanks in 12 and "b" in 13 give two lines, a and b, with no empty
  // line between.
  for (int n = g->reasonFirst; n <= g->reasonLast; ++n) {
    const std::string part = trimRight(p->trescPola(static_cast<size_t>(n)));
    if (part.empty()) continue;
    if (!text.empty()) text += "\n";
    text += part;
  }
  return text;
}

bool OBSLUZDOLACZANIEORDZUV3(const Value& dolacz) { return attach(kOrdZuV3, dolacz); }
bool OBSLUZDOLACZANIEORDZUV2V2012(const Value& dolacz) { return attach(kOrdZuV2V2012, dolacz); }
bool OBSLUZDOLACZANIEORDZUV2(const Value& dolacz) { return attach(kOrdZuV2, dolacz); }

bool CZYCOSJESTORDZUV3() { return holdsAnything(kOrdZuV3); }
bool CZYCOSJESTORDZUV2V2012() { return holdsAnything(kOrdZuV2V2012); }
bool CZYCOSJESTORDZUV2() { return holdsAnything(kOrdZuV2); }

}  // namespace host
