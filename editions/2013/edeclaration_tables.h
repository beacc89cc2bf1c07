// File: editions/2013/edeclaration_tables.h
//
// Edition 2013's e-declaration as data: PIT-11 (20), variant "20", the
// namespaces of its root (with the "zr" types), the texts, the payer as a
// subject without an address, the taxpayer at "P_10A", and positions P_24
// to P_72 read from the page fields as the two-page forms with amounts lay
// them out: P_24 from the cost-kind cells of page 1, P_25 to P_34 from
// page-1 fields 40 to 49, P_35 to P_72 from page-2 fields 1 to 38, each
// group of positions added whole when its test holds.
#pragma once

#include <string_view>

#include "editions/2013/form_tables.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2013 {

using editions::NamespaceDecl;

inline constexpr std::string_view kNote =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
inline constexpr std::string_view kStatement = "";

// The root's namespaces, in the order they are set, under the namespace
// base address; a single declaration only.
inline constexpr NamespaceDecl kNamespaces[] = {
    // attribute     path
    {"xmlns",     "/wzor/2013/10/11/1327/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zr",  "/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

// Positions P_24 to P_72 and their groups lie as on every two-page form with
// amounts (editions/common/two_page_forms/amounts.h).
inline constexpr const auto& kPositions = editions::kTwoPagePositions;
inline constexpr const auto& kPositionGroups = editions::kTwoPagePositionGroups;

// The whole declaration as the declaration by page field takes it.
inline constexpr editions::FieldDeclaration kDeclaration{
    .formCode = "PIT-11",
    .systemCode = "PIT-11 (20)",
    .taxCode = "PIT",
    .obligationKind = "Z",
    .schemaVersion = "1-0E",
    .variant = "20",
    .purposePosition = "P_6",
    .taxpayerPosition = "P_10A",
    .note = kNote,
    .statement = kStatement,
    .places = &kPlaces,  // a payer without an address
    .namespaces = kNamespaces,
    .positions = kPositions,
    .groups = kPositionGroups,
};

}  // namespace taxslip::e2013
