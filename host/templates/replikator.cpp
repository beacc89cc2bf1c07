// File: host/templates/replikator.cpp
//
// The template store's operations as the library calls them.
#include "host/templates/replikator.h"

#include <memory>

#include "host/runtime/error.h"
#include "host/templates/page_drawing.h"
#include "host/templates/template_store.h"
#include "host/vars/host.h"

namespace host {

TAXSLIP_DEFINE_CLASS(DrawingTarget, "DRAWINGTARGET", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(REPLIKATOR, "REPLIKATOR", ::host::objectClass())

namespace {

// A template that cannot be read stops the step that opens or draws the page
// (DataFolderError): a page without its fields or its background is no form.
const PageTemplate& loadOrThrow(std::string_view name) {
  auto loaded = current().service<TemplateStore>().load(name);
  if (!loaded) throw DataFolderError("REPLIKATOR: " + loaded.status().message());
  return **loaded;
}

}  // namespace

std::vector<FieldDefinition> REPLIKATOR::WczytajZmienna(std::string_view name) {
  return loadOrThrow(name).fields;
}

void REPLIKATOR::Wczytaj(const Value& target, std::string_view name) {
  if (target.isNothing()) {
    loadOrThrow(name);
    return;
  }
  const auto* drawing = target.isObject() ? dynamic_cast<const DrawingTarget*>(target.object().get()) : nullptr;
  if (!drawing) throw RuntimeError("REPLIKATOR: Wczytaj needs a drawing target");
  Wczytaj(drawing->context(), name);
}

void REPLIKATOR::Wczytaj(cairo_t* cr, std::string_view name) {
  const PageTemplate& page = loadOrThrow(name);
  if (cr) drawBackground(cr, page);
}

}  // namespace host
