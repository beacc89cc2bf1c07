// File: editions/common/captioned_forms/form.h
//
// `CaptionedForm`, the tables of the two oldest editions of the form (2009 and
// 2011), which share every algorithm: two pages addressed by field number,
// page 1 packed into FormData slots 1 to 43 with four fields kept apart in
// slots 100 to 103, page 2 in slots 51 to 99, the ORD-ZU attachment in slots
// 104 to 113 and 118 to 122, dates held as DDMMYYYY. The two differ in their
// page 1 (2011 has one year field where 2009 has the period from and to, so
// every later field is one lower), its captions, the header's codes and the
// numbering of the e-declaration's positions. Each keeps one constexpr
// CaptionedForm in its own directory (editions/2009/form_tables.h, ...).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "editions/common/field_number_forms/amount_page_2009_to_2012.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/field_positions.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::editions::captioned {

// Fields firstField..lastField of a page lie in FormData from slot
// firstSlot on, one slot each.
struct FieldSlots {
  int firstField, lastField, firstSlot;
};

// A fixed caption written into a page-1 field whenever the form is read.
struct Caption {
  int field;
  std::string_view text;
};

// The display kind (typ) of a payer-block field for a firm payer and for a
// natural person.
struct PayerKinds {
  int field;
  int firm, person;
};

// What the edition's page 1 holds where 2009 holds the period.
enum class PeriodField { FromTo, Year };

// The header and root of the e-declaration.
struct DeclarationCodes {
  std::string_view systemCode;     // "PIT-11 (17)"
  std::string_view schemaVersion;  // "" passes none
  std::string_view variant;        // "17"
  std::string_view purposePosition;  // "P_7"
  std::string_view periodFromPosition, periodToPosition;  // "" for a year
  std::string_view schemaPath;     // under the tax authority's e-declaration server
  int positionBase;                // page-2 field n is position n + base; the choice is base
};

struct CaptionedForm {
  std::string_view label;  // "2009"
  PeriodField period;
  int page1Fields, page2Fields;
  std::span<const FieldSlots> page1Slots;
  const DeclarationPlaces* places;  // page 1's parts as places
  std::span<const Caption> captions;
  std::span<const PayerKinds> payerKinds;  // set by the reading, the page-1 handler and the fill
  DeclarationCodes declaration;
};

// The captions both editions write into their payer block.
inline constexpr std::string_view kIdentificationCaption = "B.1. DANE IDENTYFIKACYJNE";
inline constexpr std::string_view kAddressCaption = "B.2. ADRES SIEDZIBY */ ADRES ZAMIESZKANIA **";
inline constexpr std::string_view kPersonOnlyCaption = "   ";

// What both editions hold alike.
inline constexpr int kFormDataSlots = 150;
inline constexpr int kEntrySlots = 100;  // the window entry makes and empties this many
inline constexpr int kPage2SlotBase = 50;  // page-2 field n in slot 50 + n

// The ORD-ZU attachment's fields 1 to 15 in FormData.
inline constexpr FieldSlots kOrdZuSlots[] = {
    // fields  first slot
    {1,  1,  104},
    {3,  6,  105},
    {11, 15, 109},
    {2,  2,  118},
    {7,  10, 119},
};

// Page 2's derived fields, zero-entry flags and groups of positions, which
// edition 2012 shares.
using page2_2009_to_2012::kPage2Rules;
using page2_2009_to_2012::kPage2ZeroRows;
using page2_2009_to_2012::kPositionGroups;

// Page-2 fields 1 to 47 as positions: the kind, whether the flag true is
// passed, and the group. The advances go in whole zloty, field 47 as a
// yes/no choice.
struct Page2Position {
  PositionKind kind;
  bool flag;
  int group;
};
inline constexpr int kPositionFields = 47;
inline constexpr std::array<Page2Position, kPositionFields> kPage2Positions = [] {
  using enum PositionKind;
  std::array<Page2Position, kPositionFields> p{};
  constexpr int kFlagged[] = {1, 3, 5, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 23,
                              24, 25, 27, 28, 29, 31, 32, 33, 35, 36, 37, 38, 40, 41, 43, 47};
  constexpr int kWholeZloty[] = {5, 10, 14, 17, 20, 24, 28, 32, 36, 40};
  constexpr int kGroupEnds[] = {7, 10, 14, 17, 20, 24, 28, 32, 36, 40, 42, 44, 47};
  int group = 1;
  for (int f = 1; f <= kPositionFields; ++f) {
    Page2Position& pos = p[static_cast<size_t>(f - 1)];
    pos.kind = Amount;
    for (int w : kWholeZloty)
      if (w == f) pos.kind = WholeAmount;
    if (f == kPositionFields) pos.kind = YesNo;
    for (int g : kFlagged)
      if (g == f) pos.flag = true;
    pos.group = group;
    if (f == kGroupEnds[group - 1]) ++group;
  }
  return p;
}();

// The positions in the order they are added: page-2 field n as P_(n + base),
// the choice of page-1 marks `choiceField`.. as P_base right after the first
// of them. None passes a target.
inline constexpr int kPositionCount = kPositionFields + 1;
constexpr std::array<FieldPosition, kPositionCount> positionsFrom(int base, int choiceField) {
  std::array<FieldPosition, kPositionCount> out{};
  size_t i = 0;
  for (int f = 1; f <= kPositionFields; ++f) {
    const Page2Position& pos = kPage2Positions[static_cast<size_t>(f - 1)];
    out[i++] = {f + base, 2, f, pos.kind, pos.flag, false, pos.group};
    if (f == 1) out[i++] = {base, 1, choiceField, PositionKind::Choice, false, false, pos.group};
  }
  return out;
}

// The slot of field `field` by `slots`; 0 when it lies in none.
constexpr int slotOf(std::span<const FieldSlots> slots, int field) {
  for (const FieldSlots& s : slots)
    if (field >= s.firstField && field <= s.lastField) return s.firstSlot + (field - s.firstField);
  return 0;
}

}  // namespace taxslip::editions::captioned
