// File: editions/V25/edeclaration.cpp
//
// Edition V25's e-declaration as data: its codes, schema versions, variant
// and namespaces (no "xmlns:kusex" in this edition), its positions
// (edeclaration_positions.h), and its three classes over the shared
// e-declaration.
#include "editions/V25/edeclaration.h"

#include "editions/common/box_map_forms/edeclaration_positions_v25_v26.h"

namespace taxslip::v25 {

namespace {

using editions::NamespaceDecl;

constexpr NamespaceDecl kNamespaces[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    {"xmlns:tns", "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    editions::kTypesEtd,
    editions::kTypesZr,
    editions::kTypesZzu,
};

// The first published schema of PIT-11 (25), in which accepted filings were
// made before the one this edition writes.
constexpr std::string_view kEarlierSingleNamespaces[] = {"/wzor/2019/12/19/8981/"};

}  // namespace

const editions::EDeclarationTables kEDeclaration{
    .label = "V25",
    .systemCode = "PIT-11 (25)",
    .collectiveSystemCode = "PIT-11Z (25)",
    .singleSchemaVersion = "1-1E",
    .collectiveSchemaVersion = "3-1E",
    .variant = "25",
    .namespaces = kNamespaces,
    .earlierSingleNamespaces = kEarlierSingleNamespaces,
    .positions = editions::v25_v26::kPositions,
    .lastAmountBox = 89,
    .signerBox = 90,
};

TAXSLIP_COLLECTIVE_FORM_DECLARATION_CLASSES(v25, V25, kEDeclaration)

}  // namespace taxslip::v25
