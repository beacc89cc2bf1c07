// File: editions/2015A/edeclaration_tables.h
//
// Edition 2015A's e-declaration as data: PIT-11 of variant 21 ("PIT-11
// (21)", schema version "1-0E"), the four namespaces of its root, the texts
// it states, and where its amount positions lie: the cost-kind choice P_24
// from the cells of page-1 fields 36 to 39, page-1 fields 40 to 49 as P_25
// to P_34 and page-2 fields 1 to 38 as P_35 to P_72, as the two-page forms
// with amounts lay them out (editions/common/two_page_forms/amounts.h).
#pragma once

#include <string_view>

#include "editions/2015A/form_tables.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_number_forms/single_declaration.h"
#include "editions/common/two_page_forms/amounts.h"

namespace taxslip::e2015a {

using editions::NamespaceDecl;

inline constexpr std::string_view kFormCode = "PIT-11";
inline constexpr std::string_view kSystemCode = "PIT-11 (21)";
inline constexpr std::string_view kFormKind = "PIT";  // the header's tax code and obligation kind
inline constexpr std::string_view kFormSubkind = "Z";
inline constexpr std::string_view kSchemaVersion = "1-0E";
inline constexpr std::string_view kVariant = "21";
inline constexpr std::string_view kPurposePosition = "P_6";

// The root's namespaces, in the order they are set, under the namespace base
// address (a single declaration only).
inline constexpr NamespaceDecl kNamespaces[] = {
    {"xmlns", "/wzor/2014/12/08/1887/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

inline constexpr std::string_view kNote =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

inline constexpr const auto& kPositions = editions::kTwoPagePositions;
inline constexpr const auto& kPositionGroups = editions::kTwoPagePositionGroups;

inline constexpr editions::FieldDeclaration kDeclaration{
    .formCode = kFormCode,
    .systemCode = kSystemCode,
    .taxCode = kFormKind,
    .obligationKind = kFormSubkind,
    .schemaVersion = kSchemaVersion,
    .variant = kVariant,
    .purposePosition = kPurposePosition,
    .taxpayerPosition = "",
    .note = kNote,
    .statement = "",
    .places = &kPlaces,  // a payer without an address
    .namespaces = kNamespaces,
    .positions = kPositions,
    .groups = kPositionGroups,
    .signsWithPersonalData = true,
    .previewLabel = kLabel,
};

}  // namespace taxslip::e2015a
