// File: editions/2015A/edeclaration_tables.h
//
// Edition 2015A's e-declaration as data: PIT-11 of variant 21 ("PIT-11
// (21)", schema version "1-0E"), the four namespaces of its root, the texts
// it states, and where its amount positions lie: the cost-kind choice P_24
// from the cells of page-1 fields 36 to 39, page-1 fields 40 to 49 as P_25
// to P_34 and page-2 fields 1 to 38 as P_35 to P_72 (the rows, kinds and
// groups are those edition 2015B shares, editions/common/positions_2015.h).
#pragma once

#include <string_view>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/positions_2015.h"

namespace taxslip::v2015a {

using editions::PrzestrzenNazw;

inline constexpr std::string_view kFormCode = "PIT-11";
inline constexpr std::string_view kSystemCode = "PIT-11 (21)";
inline constexpr std::string_view kFormKind = "PIT";  // the header's third and fourth texts
inline constexpr std::string_view kFormSubkind = "Z";
inline constexpr std::string_view kSchemaVersion = "1-0E";
inline constexpr std::string_view kVariant = "21";
inline constexpr std::string_view kPurposePosition = "P_6";

// The root's namespaces, in the order they are set, under the namespace base
// address (a single declaration only).
inline constexpr PrzestrzenNazw kNamespaces[] = {
    {"xmlns", "/wzor/2014/12/08/1887/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

// The payer's and the taxpayer's children carry this prefix; the taxpayer
// is written as this element.
inline constexpr std::string_view kChildPrefix = "etd:";
inline constexpr std::string_view kTaxpayerElement = "Podmiot2";
inline constexpr std::string_view kPayerRole = "Płatnik";
inline constexpr std::string_view kTaxpayerRole = "Podatnik";
inline constexpr std::string_view kNote =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";

inline constexpr editions::AmountPositionLayout kPositionLayout{
    .codeOffset = 0,
    .choicePage = 1,
    .choiceField = 36,
    .runs = {{{25, 1, 40, 49}, {35, 2, 1, 38}}},
};
inline constexpr auto kPositions = editions::amountPositions2015(kPositionLayout);
inline constexpr auto kPositionGroups = editions::amountPositionGroups2015(kPositionLayout);

}  // namespace taxslip::v2015a
