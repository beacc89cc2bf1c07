// File: editions/common/field_number_forms/page_field_rules.h
//
// The derived fields and zero-entry flags of one page, for the editions that
// address their page fields by number (V24 and the editions before it): a
// page's rules run in their order after every processed edit, each writing
// its target field from the fields it names, and its zero-entry rows set the
// flag `zerowpis` of their fields from their source fields.
//
//   applyFieldRules(*page2, v24::kPage2Rules);
//   setZeroEntryFlags(*page2, v24::kPage2ZeroRows);
#pragma once

#include <array>
#include <span>

#include "host/form/page.h"

namespace taxslip::editions {

// Field numbers 0 pad the lists.
//   Difference  target := MAX(sum of plus - sum of minus, 0)
//   Sum         target := sum of plus (not limited; a copy when plus has one field)
//   CapAtField  the amount of target is kept at most the number of field plus[0] (the page's ogr)
enum class FieldRuleKind { Difference, Sum, CapAtField };
struct FieldRule {
  FieldRuleKind kind;
  int target;
  std::array<int, 4> plus;
  std::array<int, 2> minus;
};

// The zero-entry flag of `fields` is true exactly when any of `sources`
// reads as a number other than 0.
struct FieldZeroRow {
  std::array<int, 3> fields;
  std::array<int, 4> sources;
};

// Runs `rules` on `page` in their order, each reading the fields as the
// rules before it left them; amounts are written with the page's P.
void applyFieldRules(host::FORMULARZ& page, std::span<const FieldRule> rules);

// Sets the flags of `rows` on `page`, row by row from the first.
void setZeroEntryFlags(host::FORMULARZ& page, std::span<const FieldZeroRow> rows);

}  // namespace taxslip::editions
