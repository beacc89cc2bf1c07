// File: editions/common/stored_form/stored_layout.cpp
//
// The layout mark of the stored form and the evidence of another edition's
// layout (stored_form/stored_layout.h).
#include "editions/common/stored_form/stored_layout.h"

#include <algorithm>
#include <optional>

#include "editions/common/edition.h"
#include "editions/common/stored_form/storage_policy.h"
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

// Whether this edition's writer may leave `slot` in a slot of `check`.
bool mayHold(const SlotCheck& check, const Value& slot) {
  if (!slot.isText() || slot.text().empty() || slot.text()[0] == '\0') return true;  // read as ""
  const std::string text = host::trim(slot.text());
  if (text.empty()) return true;
  return check.caption.empty() ? holdsNumber(text) : text == host::trim(std::string(check.caption));
}

// The first slot of `stored` (up to `slots`) that e's writer never leaves
// as it is; 0 when there is none.
int foreignSlot(const StoredLayout& layout, const Array& stored, size_t slots) {
  const size_t last = std::min(stored.size(), slots);
  for (const SlotCheck& check : layout.checks)
    for (int n = check.firstSlot; n <= check.lastSlot && static_cast<size_t>(n) <= last; ++n)
      if (!mayHold(check, stored[static_cast<size_t>(n - 1)])) return n;
  return 0;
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
    if (layout->name.empty()) return "";  // a longer form is read as this edition's own
    if (const auto mark = markIn(stored.back())) {
      if (mark->layout == layout->name) return "";
      return "zapisała go wersja " + mark->label + ", o innym układzie pól";
    }
  }
  if (const int slot = foreignSlot(*layout, stored, slots))
    return "pozycja " + std::to_string(slot) + " zapisu nie pasuje do układu tej wersji";
  return "";
}

}  // namespace taxslip::editions
