// File: host/edecl/ordzu.cpp
//
// The ORD-ZU attachment objects (see ordzu.h).
#include "host/edecl/ordzu.h"

#include "host/form/form_access.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace host {

// Builds the ORD-ZU attachment in three editions that share one implementation and differ in the
// table row their generation() answers. Each edition's constructor copies the form page into
// fields; reason() joins the reason lines from there, StworzXML writes the result under the
// attachments element, and WypelnijFormularzPodgladu carries the reason back to the page. Field
// numbers count from 1, so field n stands in fields[n - 1].
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZu, "EDeklaracjaOrdZu", EDeklaracjaZalacznik::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV2, "EDeklaracjaOrdZuV2", EDeklaracjaOrdZu::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV2V2012, "EDeklaracjaOrdZuV2V2012", EDeklaracjaOrdZu::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV3, "EDeklaracjaOrdZuV3", EDeklaracjaOrdZu::Class())

const ClassObject& EDEKLARACJAORDZUV2() { return EDeklaracjaOrdZuV2::Class(); }
const ClassObject& EDEKLARACJAORDZUV2V2012() { return EDeklaracjaOrdZuV2V2012::Class(); }
const ClassObject& EDEKLARACJAORDZUV3() { return EDeklaracjaOrdZuV3::Class(); }

// The reason begins in the given field and runs to the page's last field:
// the fields before it carry the identification that the editions copy from
// the form (the 2009 generation writes the reason over fields 11 to 15).
const std::vector<OrdZuAttachmentGeneration>& ordZuAttachmentGenerations() {
  // The generation() methods pick these rows by index, so their order must not change.
  static const std::vector<OrdZuAttachmentGeneration> g = {
      {"V2", 15, 11, "2", "1-0E"},
      {"V2V2012", 15, 15, "2", "1-0E"},
      {"V3", 12, 12, "3", "4-0E"},
  };
  return g;
}

EDeklaracjaOrdZu::EDeklaracjaOrdZu() {
  cPrzedrostek = "zzu:";
  cPrzedrostekDlaDzieci = "zzu:";
}

const OrdZuAttachmentGeneration& EDeklaracjaOrdZu::generation() const { return ordZuAttachmentGenerations()[2]; }

void EDeklaracjaOrdZu::readFromPage() {
  // Sized before the page is looked up, so without a page there are still fieldCount entries, all
  // empty.
  fields.assign(generation().fieldCount, std::string());
  FormPageAccess* page = asFormPage(current().FOrdZu);
  if (!page) return;
  for (size_t i = 1; i <= fields.size(); ++i) fields[i - 1] = page->trescPola(i);
}

std::string EDeklaracjaOrdZu::reason() const {
  std::string text;
  // Blank lines are skipped and the rest joined by one space: in V2, "Late " in field 11, nothing
  // in 12 and "invoice" in 13 give "Late invoice".
  for (size_t n = generation().reasonField; n >= 1 && n <= fields.size(); ++n) {
    const std::string line = trim(fields[n - 1]);
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

void EDeklaracjaOrdZu::setReason(const std::string& text) {
  size_t n = generation().reasonField;
  if (fields.size() < generation().fieldCount) fields.resize(generation().fieldCount);
  // The whole text goes into the first reason field; any later ones keep their content.
  if (n >= 1 && n <= fields.size()) fields[n - 1] = text;
}

void EDeklaracjaOrdZu::StworzXML(const XmlElementRef& attachments) {
  const std::string p = childPrefix(cPrzedrostek);
  auto e = attachments->addChild(cPrzedrostek + "Zalacznik_ORD-ZU");
  auto header = e->addChild(p + "Naglowek");
  auto code = header->addChild(p + "KodFormularza", "ORD-ZU");
  code->setAtribute("kodSystemowy", std::string("ORD-ZU (") + generation().variant + ")");
  code->setAtribute("wersjaSchemy", cWersjaSchemy.empty() ? generation().defaultSchemaVersion : cWersjaSchemy);
  header->addChild(p + "WariantFormularza", generation().variant);
  auto positions = e->addChild(p + "PozycjeSzczegolowe");
  std::string reasonText = trim(reason());
  // With a blank reason, PozycjeSzczegolowe stays in the document without P_13.
  if (!reasonText.empty()) positions->addChild(p + "P_13", reasonText);
}

// Empty reason fields are written too, so they blank out older text on the page.
Value EDeklaracjaOrdZu::WypelnijFormularzPodgladu() {
  // Only the reason: the identification fields before it hold what the
  // edition copied from the form, which an attachment read back from a
  // document does not carry.
  if (FormPageAccess* page = asFormPage(current().FOrdZu))
    for (size_t i = generation().reasonField; i >= 1 && i <= fields.size(); ++i)
      page->ustawTrescPola(i, fields[i - 1]);
  return Value(shared_from_this());
}

// The page is read here and not in the base constructor, because a virtual call made there reaches
// the base's generation(): V2 would get the 12 fields of V3 instead of its 15.
EDeklaracjaOrdZuV2::EDeklaracjaOrdZuV2() { readFromPage(); }
const OrdZuAttachmentGeneration& EDeklaracjaOrdZuV2::generation() const { return ordZuAttachmentGenerations()[0]; }

EDeklaracjaOrdZuV2V2012::EDeklaracjaOrdZuV2V2012() { readFromPage(); }
const OrdZuAttachmentGeneration& EDeklaracjaOrdZuV2V2012::generation() const { return ordZuAttachmentGenerations()[1]; }

EDeklaracjaOrdZuV3::EDeklaracjaOrdZuV3() { readFromPage(); }
EDeklaracjaOrdZuV3::EDeklaracjaOrdZuV3(const Value&, const Value&, const std::string& schemaVersion) {
  cWersjaSchemy = schemaVersion;
  readFromPage();
}
const OrdZuAttachmentGeneration& EDeklaracjaOrdZuV3::generation() const { return ordZuAttachmentGenerations()[2]; }

}  // namespace host
