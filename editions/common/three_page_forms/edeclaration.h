// File: editions/common/three_page_forms/edeclaration.h
//
// What the e-declarations of editions 2015B and 2016 (PIT-11 of variants 22
// and 23) share, read from the three-page forms' page 1 and page 2
// (three_page_forms/form.h): the places the declaration reads, the kind
// of tax obligation as P_10 and the foreign identity number as P_12, P_13
// and P_14A, the taxpayer's address with its position names standing in its
// container, the cost-kind choice P_28 from fields 40 to 43 and the amounts
// P_29 to P_76 from page-2 fields 1 to 48 (2015A's rows, numbered 4 higher:
// field_number_forms/positions_2015.h), the payer's name refilled with one blank between
// surname and first name. `threePageDeclaration` makes one edition's table from
// what tells their declarations apart.
#pragma once

#include <span>
#include <string_view>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_number_forms/positions_2015.h"
#include "editions/common/three_page_forms/form.h"
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::editions::three_page {

inline constexpr AddressPositions kAddressPositions{"P_18A", "P_22", "P_23", "P_24", "P_25", "P_26"};

inline constexpr AmountPositionLayout kAmountLayout{
    .codeOffset = 4,
    .choicePage = kPlaces.costChoice.page,
    .choiceField = kPlaces.costChoice.field,
    .runs = {{{29, 2, 1, page2::kYesNo}, {}}},
};
inline constexpr auto kPositions = amountPositions2015(kAmountLayout);
inline constexpr auto kPositionGroups = amountPositionGroups2015(kAmountLayout);

inline constexpr std::string_view kNote =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

// What tells one three-page form's declaration from the other's.
struct ThreePageDeclaration {
  std::string_view label;  // the edition's, which its preview's exported names end in
  std::string_view systemCode, schemaVersion, variant;
  std::span<const NamespaceDecl> namespaces;
  DeclarationPrefixes prefixes;
  std::string_view addressKind;
  bool foreignAddressInPolishOrder;
  bool displayNameWithNames;
};

constexpr FieldDeclaration threePageDeclaration(const ThreePageDeclaration& t) {
  return {
      .formCode = "PIT-11",
      .systemCode = t.systemCode,
      .taxCode = "PIT",
      .obligationKind = "Z",
      .schemaVersion = t.schemaVersion,
      .variant = t.variant,
      .purposePosition = "P_6",
      .taxpayerPosition = "",
      .note = kNote,
      .statement = "",
      .places = &kPlaces,  // a payer without an address
      .namespaces = t.namespaces,
      .positions = kPositions,
      .groups = kPositionGroups,
      .signsWithPersonalData = true,
      .previewLabel = t.label,
      .prefixes = t.prefixes,
      .addressKind = t.addressKind,
      .addressInsideContainer = true,
      .addressPositions = &kAddressPositions,
      .foreignAddressInPolishOrder = t.foreignAddressInPolishOrder,
      .displayNameWithNames = t.displayNameWithNames,
      .obligationPosition = "P_10",
      .foreignNumberPosition = "P_12",
      .foreignKindPosition = "P_13",
      .foreignCountryPosition = "P_14A",
  };
}

}  // namespace taxslip::editions::three_page
