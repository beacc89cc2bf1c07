// File: editions/common/field_number_forms/positions_2015.h
//
// The amount positions of the e-declarations of editions 2015A and 2015B:
// both add the same rows, with the same kinds, flags and groups, and 2015B
// numbers each position 4 above 2015A (2015A's P_24 to P_72 are 2015B's
// P_28 to P_76). The rows are kept once here in 2015A's numbering; an
// edition says where its positions lie (the cost-kind choice's four cells,
// and the runs of page fields its amount positions are read from) and gets
// its `FieldPosition` and `PositionGroup` tables for addFieldPositions.
//
//   constexpr auto kPositions = editions::amountPositions2015(kLayout);
//   constexpr auto kGroups = editions::amountPositionGroups2015(kLayout);
#pragma once

#include <array>
#include <cstddef>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_positions.h"

namespace taxslip::editions {

// One amount position: its number in 2015A, the operation, whether it passes
// the flag true, its group (1-based; the last group is added always).
struct AmountPositionRow {
  int code;
  PositionKind kind;
  bool flag;
  int group;
};

inline constexpr int kAmountGroups2015 = 13;  // 1 to 12 by their amounts, 13 always

// In the order they are added. The first is the cost-kind choice (the first
// of its four cells that reads as a number other than 0, 1 to 4, else 0); it
// belongs to group 1 without deciding it.
inline constexpr AmountPositionRow kAmountPositions2015[] = {
    {24, PositionKind::Choice, false, 1},  {25, PositionKind::Amount, true, 1},
    {26, PositionKind::Amount, false, 1}, {27, PositionKind::Amount, true, 1},
    {28, PositionKind::Amount, false, 1}, {29, PositionKind::WholeAmount, true, 1},
    {30, PositionKind::Amount, false, 1}, {31, PositionKind::Amount, false, 1},
    {32, PositionKind::Amount, true, 2},  {33, PositionKind::Amount, true, 2},
    {34, PositionKind::WholeAmount, true, 2},
    {35, PositionKind::Amount, true, 3},  {36, PositionKind::Amount, true, 3},
    {37, PositionKind::Amount, false, 3}, {38, PositionKind::WholeAmount, true, 3},
    {39, PositionKind::Amount, true, 4},  {40, PositionKind::Amount, true, 4},
    {41, PositionKind::WholeAmount, true, 4},
    {42, PositionKind::Amount, true, 5},  {43, PositionKind::Amount, true, 5},
    {44, PositionKind::WholeAmount, true, 5},
    {45, PositionKind::Amount, true, 6},  {46, PositionKind::Amount, false, 6},
    {47, PositionKind::Amount, true, 6},  {48, PositionKind::WholeAmount, true, 6},
    {49, PositionKind::Amount, true, 7},  {50, PositionKind::Amount, false, 7},
    {51, PositionKind::Amount, true, 7},  {52, PositionKind::WholeAmount, true, 7},
    {53, PositionKind::Amount, true, 8},  {54, PositionKind::Amount, false, 8},
    {55, PositionKind::WholeAmount, true, 8},  {56, PositionKind::Amount, true, 8},
    {57, PositionKind::Amount, true, 8},
    {58, PositionKind::Amount, true, 9},  {59, PositionKind::Amount, false, 9},
    {60, PositionKind::Amount, true, 9},  {61, PositionKind::WholeAmount, true, 9},
    {62, PositionKind::Amount, true, 10}, {63, PositionKind::Amount, true, 10},
    {64, PositionKind::Amount, false, 10}, {65, PositionKind::WholeAmount, true, 10},
    {66, PositionKind::Amount, true, 11}, {67, PositionKind::Amount, false, 11},
    {68, PositionKind::Amount, true, 12}, {69, PositionKind::Amount, false, 12},
    {70, PositionKind::Amount, false, 13}, {71, PositionKind::Amount, false, 13},
    {72, PositionKind::YesNo, true, 13},
};
inline constexpr size_t kAmountPositionCount2015 = std::size(kAmountPositions2015);

// Positions firstCode on (in the edition's numbering) read from fields
// firstField..lastField of `page`, one field each.
struct PositionRun {
  int firstCode;
  int page, firstField, lastField;
};

// Where one edition's amount positions lie: its numbers are 2015A's plus
// `codeOffset`; the choice reads the four cells from `choiceField` of
// `choicePage`; every other position lies in one of `runs` (unused runs
// hold 0).
struct AmountPositionLayout {
  int codeOffset;
  int choicePage, choiceField;
  std::array<PositionRun, 2> runs;
};

namespace detail {

// The run field of the edition's position `code`: {page, field}, {0, 0} when
// no run holds it.
constexpr std::array<int, 2> fieldOfCode(const AmountPositionLayout& layout, int code) {
  for (const PositionRun& r : layout.runs)
    if (r.page != 0 && code >= r.firstCode && code - r.firstCode <= r.lastField - r.firstField)
      return {r.page, r.firstField + (code - r.firstCode)};
  return {0, 0};
}

}  // namespace detail

// The edition's positions, in the order they are added, each with the
// declaration as its target.
constexpr std::array<FieldPosition, kAmountPositionCount2015> amountPositions2015(
    const AmountPositionLayout& layout) {
  std::array<FieldPosition, kAmountPositionCount2015> out{};
  for (size_t i = 0; i < kAmountPositionCount2015; ++i) {
    const AmountPositionRow& row = kAmountPositions2015[i];
    const int code = row.code + layout.codeOffset;
    const auto place = row.kind == PositionKind::Choice ? std::array<int, 2>{layout.choicePage, layout.choiceField}
                                                        : detail::fieldOfCode(layout, code);
    out[i] = {code, place[0], place[1], row.kind, row.flag, true, row.group};
  }
  return out;
}

// The edition's groups: each of 1 to 12 is added when any of the fields of
// its amount positions (the choice's cells not among them) reads as a number
// other than 0; group 13 always.
constexpr std::array<PositionGroup, kAmountGroups2015> amountPositionGroups2015(const AmountPositionLayout& layout) {
  std::array<PositionGroup, kAmountGroups2015> out{};
  for (int g = 1; g <= kAmountGroups2015; ++g) {
    PositionGroup group{g == kAmountGroups2015 ? GroupTest::Always : GroupTest::AnyAmount, 0, 0, 0};
    for (const FieldPosition& p : amountPositions2015(layout)) {
      if (p.group != g || p.kind == PositionKind::Choice) continue;
      if (group.page == 0) group = {group.test, p.page, p.field, p.field};
      group.last = p.field;
    }
    out[static_cast<size_t>(g - 1)] = group;
  }
  return out;
}

}  // namespace taxslip::editions
