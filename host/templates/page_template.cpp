// File: host/templates/page_template.cpp
//
// Field kinds: their display kind `typ` and their spelling in field tables.
#include "host/templates/page_template.h"

#include <array>
#include <utility>

namespace host {

namespace {
// One table serves both directions between a field kind and its spelling, so a round trip gives
// the same kind back, while typOf separately maps a kind to its display number. A new kind needs a
// row here, and a case in typOf unless it displays as 0.
constexpr std::array<std::pair<FieldKind, std::string_view>, 7> kKindNames{{
    {FieldKind::Entry, "entry"},
    {FieldKind::Date, "date"},
    {FieldKind::Mark, "mark"},
    {FieldKind::Amount, "amount"},
    {FieldKind::Caption, "caption"},
    {FieldKind::Hidden, "hidden"},
    {FieldKind::Grey, "grey"},
}};
}  // namespace

int typOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Date: return 4;
    case FieldKind::Caption: return -1;
    case FieldKind::Hidden: return -2;
    // Entry, Mark, Amount and Grey share 0, so the kind cannot be recovered from typ alone.
    default: return 0;
  }
}

std::optional<FieldKind> fieldKindFromName(std::string_view name) {
  for (const auto& [kind, spelled] : kKindNames)
    if (spelled == name) return kind;
  return std::nullopt;
}

std::string_view fieldKindName(FieldKind kind) {
  for (const auto& [k, spelled] : kKindNames)
    if (k == kind) return spelled;
  return "entry";
}

}  // namespace host
