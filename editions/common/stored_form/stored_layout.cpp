// File: editions/common/stored_form/stored_layout.cpp
//
// The layout mark of the stored form and the evidence of another edition's
// layout (stored_form/stored_layout.h).
#include "editions/common/stored_form/stored_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edition.h"
#include "editions/common/open_form.h"
#include "editions/common/stored_form/storage_policy.h"
#include "host/form/typed_text.h"
#include "host/runtime/text.h"

namespace taxslip::editions {

using host::Array;
using host::Value;

namespace {

constexpr std::string_view kMarkHead = "układ PIT-11 ";
constexpr std::string_view kMarkEdition = ", wersja ";

std::string layoutMark(const StoredLayout& layout, std::string_view label) {
  return std::string(kMarkHead) + std::string(layout.name) + std::string(kMarkEdition) + std::string(label);
}

struct Mark {
  std::string layout, label;
};

// The mark that `slot` holds, or nullopt when it holds none.
std::optional<Mark> markIn(const Value& slot) {
  if (!slot.isText() || !slot.text().starts_with(kMarkHead)) return std::nullopt;
  const std::string_view rest = std::string_view(slot.text()).substr(kMarkHead.size());
  const size_t edition = rest.find(kMarkEdition);
  if (edition == std::string_view::npos) return std::nullopt;
  return Mark{std::string(rest.substr(0, edition)), std::string(rest.substr(edition + kMarkEdition.size()))};
}

// Whether `text` is a number as an amount field may hold it: a sign, digits
// grouped by blanks or not, one decimal comma or point.
bool holdsNumber(std::string_view text) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digit = false, separator = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace && !separator) {
      i += kNoBreakSpace.size();
      continue;
    } else if (c != ' ' || separator) {
      return false;
    }
    ++i;
  }
  return digit;
}

// Whether `text` (trimmed, not empty) is a number of at most two digits.
bool holdsChoice(std::string_view text) {
  return text.size() <= 2 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool holdsDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `text` (trimmed, not empty) is a date as the fill or typing spells
// it; the fill of the older editions writes "00000000" for none.
bool holdsDate(std::string_view text) { return text == "00000000" || host::isDateFieldText(text); }

// Whether this edition's writer may leave `slot` in a slot of `check`.
bool mayHold(const SlotCheck& check, const Value& slot) {
  if (isBlankSlot(slot)) return true;  // read as ""
  const std::string text = host::trim(slot.text());
  if (text.empty()) return true;
  switch (check.kind) {
    case SlotKind::Amount: return holdsNumber(text);
    case SlotKind::Caption: return text == host::trim(std::string(check.caption));
    case SlotKind::Date: return holdsDate(text);
    case SlotKind::Identifier: return holdsDigit(text);
    case SlotKind::Choice: return holdsChoice(text);
    case SlotKind::Unused: return false;
  }
  return true;
}

// The parts of page 1 whose slots an edition of 151 slots checks, by kind;
// the cost choice is four cells.
struct PlaceCheck {
  Place DeclarationPlaces::*place;
  SlotKind kind;
  int cells;
};
constexpr PlaceCheck kPlaceChecks[] = {
    {&DeclarationPlaces::payerBirthDate, SlotKind::Date, 1},
    {&DeclarationPlaces::birthDate, SlotKind::Date, 1},
    {&DeclarationPlaces::payerNip, SlotKind::Identifier, 1},
    {&DeclarationPlaces::payerPesel, SlotKind::Identifier, 1},
    {&DeclarationPlaces::taxpayerNip, SlotKind::Identifier, 1},
    {&DeclarationPlaces::taxpayerPesel, SlotKind::Identifier, 1},
    {&DeclarationPlaces::purpose, SlotKind::Choice, 1},
    {&DeclarationPlaces::payerKind, SlotKind::Choice, 1},
    {&DeclarationPlaces::payerChoice, SlotKind::Choice, 1},
    {&DeclarationPlaces::taxpayerChoice, SlotKind::Choice, 1},
    {&DeclarationPlaces::obligationKind, SlotKind::Choice, 1},
    {&DeclarationPlaces::costChoice, SlotKind::Choice, 4},
};

// The runs of slots 1..e.formDataSlots that no field of e lies in: none of
// its pages' slot ranges, nor the ORD-ZU attachment's. e copies into
// FormData only the fields of its pages and attachment, so its writer leaves
// every other slot as the window entry and the read of its own form made it,
// "" (with blanks at most, from the writer's retries).
void addUnusedSlots(const Edition& e, std::vector<SlotCheck>& checks) {
  const int slots = e.formDataSlots;
  std::vector<bool> used(static_cast<size_t>(slots) + 1, false);
  const auto markUsed = [&](int first, int last) {
    for (int n = std::max(first, 1); n <= std::min(last, slots); ++n) used[static_cast<size_t>(n)] = true;
  };
  for (int p = 1; p <= e.pageCount(); ++p)
    for (const SlotRange& r : e.page(p).slots)
      if (r.lastField > 0) markUsed(r.slotBase + r.firstField, r.slotBase + r.lastField);
  markUsed(e.ordZuSlotBase + 1, e.ordZuSlotBase + e.ordZuFields);
  for (int n = 1; n <= slots; ++n) {
    if (used[static_cast<size_t>(n)]) continue;
    int last = n;
    while (last < slots && !used[static_cast<size_t>(last) + 1]) ++last;
    checks.push_back({n, last, SlotKind::Unused});
    n = last;
  }
}

// Every slot check of e: the layout's own, and for a layout that marks its
// forms those of its places (page fields only: the editions that serialise
// their forms have no box map) and, where its editions leave them empty,
// those of the slots no field lies in.
std::vector<SlotCheck> slotChecks(const Edition& e, const StoredLayout& layout) {
  std::vector<SlotCheck> checks(layout.checks.begin(), layout.checks.end());
  if (layout.name.empty()) return checks;
  const DeclarationPlaces& at = formPlaces(e);
  for (const PlaceCheck& part : kPlaceChecks)
    for (int k = 1; k <= part.cells; ++k) {
      const Place p = nthCell(at.*part.place, k);
      if (p.box != 0 || p.page < 1 || p.page > e.pageCount()) continue;
      if (const int slot = e.page(p.page).slotOf(p.field)) checks.push_back({slot, slot, part.kind});
    }
  if (layout.unusedSlotsEmpty) addUnusedSlots(e, checks);
  return checks;
}

// Calls `each(check, n)` for every checked slot n of a stored form of
// `stored` slots, up to `slots`.
template <typename Each>
void forEachCheckedSlot(const std::vector<SlotCheck>& checks, size_t stored, size_t slots, Each each) {
  const size_t last = std::min(stored, slots);
  for (const SlotCheck& check : checks)
    for (int n = check.firstSlot; n <= check.lastSlot && static_cast<size_t>(n) <= last; ++n) each(check, n);
}

// The lowest slot of `stored` (up to `slots`) that e's writer never leaves
// as it is; 0 when there is none.
int foreignSlot(const Edition& e, const StoredLayout& layout, const Array& stored, size_t slots) {
  int found = 0;
  forEachCheckedSlot(slotChecks(e, layout), stored.size(), slots, [&](const SlotCheck& check, int n) {
    if (!mayHold(check, stored[static_cast<size_t>(n - 1)])) found = found ? std::min(found, n) : n;
  });
  return found;
}

}  // namespace

std::string encodeStoredForm(const Edition& e, const Array& slots) {
  const StoredFormCodec& codec = storageOf(e).codec;
  const StoredLayout* layout = e.storedLayout;
  if (!layout || layout->name.empty() || slots.size() < static_cast<size_t>(e.formDataSlots))
    return codec.encode(slots, e.codecKey);
  Array marked = slots;
  marked.push_back(Value(layoutMark(*layout, e.label)));
  return codec.encode(marked, e.codecKey);
}

std::string otherLayoutReason(const Edition& e, const Array& stored) {
  const size_t slots = static_cast<size_t>(e.formDataSlots);
  if (storageOf(e).shortForm == ShortStoredForm::ReadAsEmpty && stored.size() < slots)
    return "ma " + std::to_string(stored.size()) + " pozycji zamiast " + std::to_string(slots);
  const StoredLayout* layout = e.storedLayout;
  if (!layout) return "";
  if (stored.size() > slots) {
    if (const auto mark = markIn(stored.back())) {
      if (!layout->name.empty() && mark->layout == layout->name) return "";
      return "zapisała go wersja " + mark->label + ", o innym układzie pól";
    }
    if (layout->name.empty()) return "";  // a longer form without the mark is read as this edition's own
  }
  if (const int slot = foreignSlot(e, *layout, stored, slots))
    return "pozycja " + std::to_string(slot) + " zapisu nie pasuje do układu tej wersji";
  return "";
}

void fitToOwnLayout(const Edition& e, Array& stored) {
  const StoredLayout* layout = e.storedLayout;
  const size_t slots = static_cast<size_t>(e.formDataSlots);
  if (!layout || !layout->name.empty() || stored.size() <= slots) return;
  forEachCheckedSlot(slotChecks(e, *layout), stored.size(), slots, [&](const SlotCheck& check, int n) {
    Value& slot = stored[static_cast<size_t>(n - 1)];
    if (!mayHold(check, slot)) slot = Value(std::string(check.kind == SlotKind::Caption ? check.caption : ""));
  });
}

}  // namespace taxslip::editions
