// File: editions/common/open_form.cpp
//
// Access to the open form through the host variables.
#include "editions/common/open_form.h"

#include "host/runtime/error.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Value;

// Reads and writes the open form through the host's current variables, looked up afresh on each
// call, so no page or map is held between calls. page() and boxMap() throw when the object is
// absent, while ordZuPage() hands back null and its callers must test for it. placeText() builds
// on the first two. The two copy functions pair page fields with FormData slots through the
// edition's slot ranges, one in each direction.
std::shared_ptr<host::FORMULARZ> page(int n) {
  auto p = host::current().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>();
  if (!p) throw host::RuntimeError("F[" + std::to_string(n) + "] holds no form page");
  return p;
}

std::shared_ptr<host::FORMMAPA> boxMap() {
  auto map = host::current().FMapa.as<host::FORMMAPA>();
  if (!map) throw host::RuntimeError("FMapa holds no box map");
  return map;
}

std::shared_ptr<host::FORMULARZ> ordZuPage() { return host::current().FOrdZu.as<host::FORMULARZ>(); }

std::string placeText(const Place& place) {
  // A non-zero box wins over the page and field, which are then not looked at; cell 0 means the
  // box as a whole.
  if (place.box != 0) return place.cell == 0 ? boxMap()->T(place.box) : boxMap()->TSub(place.box, place.cell);
  const auto field = page(place.page)->Pole.find(place.field);
  return field ? field->tresc : std::string();
}

Value pageValue(const std::shared_ptr<host::FORMULARZ>& p) { return Value(std::static_pointer_cast<host::Object>(p)); }

Value selectedTab(const Value& Z) {
  auto tabs = Z.as<host::GRUPAZAKLADEK>();
  if (!tabs || !tabs->wybrana()) return Value();
  return Value(std::static_pointer_cast<host::Object>(tabs->wybrana()));
}

bool isPreview() { return host::current().FormTylkoPodglad.isTrue(); }

void setSlot(size_t slot, std::string text) { host::current().FormData.at(slot) = Value(std::move(text)); }

std::string slotText(size_t slot) { return host::current().FormData.get(slot).textOr(""); }

void copyPageIntoFormData(const Edition& e, int n) {
  const auto p = page(n);
  const int count = static_cast<int>(p->Pole.size());
  // The slot is slotBase plus the field number itself, not its offset in the range: with slotBase
  // 100 and fields 5 to 8, field 5 goes to slot 105. If the page has only 6 fields, the loop ends
  // at 6.
  for (const SlotRange& range : e.page(n).slots)
    for (int i = range.firstField; i <= range.lastField && i <= count; ++i)
      if (i >= 1) setSlot(static_cast<size_t>(range.slotBase + i), p->Pole[i]->tresc);
}

void copyFormDataIntoPage(const Edition& e, int n) {
  const auto p = page(n);
  const int count = static_cast<int>(p->Pole.size());
  // The slot arithmetic must match copyPageIntoFormData, or stored texts would come back in other
  // fields.
  for (const SlotRange& range : e.page(n).slots)
    for (int i = range.firstField; i <= range.lastField && i <= count; ++i)
      if (i >= 1) p->Pole[i]->tresc = slotText(static_cast<size_t>(range.slotBase + i));
}

// The order of the tests matters: the text is read only once the slot is known to be one, and its
// first character only once it is not empty.
bool isBlankSlot(const Value& slot) { return !slot.isText() || slot.text().empty() || slot.text()[0] == '\0'; }

}  // namespace taxslip::editions
