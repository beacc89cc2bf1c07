// File: editions/common/field_number_forms/page_field_rules.cpp
//
// The derived fields and zero-entry flags of one page (field_number_forms/page_field_rules.h).
#include "editions/common/field_number_forms/page_field_rules.h"

#include <algorithm>

namespace taxslip::editions {
namespace {

// Rules write straight into the page in list order, so a target filled by one rule can feed a
// later one, while the zero-entry flags are set by a separate call from the values the fields hold
// then.
template <size_t N>
double sumOf(const host::FORMULARZ& page, const std::array<int, N>& fields) {
  double sum = 0;
  for (int f : fields)
    if (f != 0) sum += page.W(f);
  return sum;
}

}  // namespace

void applyFieldRules(host::FORMULARZ& page, std::span<const FieldRule> rules) {
  for (const FieldRule& rule : rules) {
    switch (rule.kind) {
      case FieldRuleKind::Difference:
        // With plus fields reading 100 and 50 and a minus field reading 180, the difference is -30
        // and the target gets 0.
        page.P(rule.target, std::max(sumOf(page, rule.plus) - sumOf(page, rule.minus), 0.0));
        break;
      case FieldRuleKind::Sum:
        page.P(rule.target, sumOf(page, rule.plus));
        break;
      case FieldRuleKind::CapAtField:
        page.ogr(rule.target, page.W(rule.plus[0]));
        break;
    }
  }
}

void setZeroEntryFlags(host::FORMULARZ& page, std::span<const FieldZeroRow> rows) {
  for (const FieldZeroRow& row : rows) {
    // Restarted for each row, so sources that now read 0 also clear a flag set earlier.
    bool any = false;
    for (int f : row.sources)
      if (f != 0 && page.W(f) != 0) any = true;
    for (int f : row.fields)
      if (f != 0) page.Pole[f]->zerowpis = any;
  }
}

}  // namespace taxslip::editions
