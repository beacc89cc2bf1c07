// File: editions/V26/edeclaration.cpp
//
// Edition V26's e-declaration as data: its codes, schema versions, variant
// and namespaces, and its three classes over the shared e-declaration. Its
// one difference in behaviour from edition V25: the root declares one more
// namespace, "xmlns:kusex", after "xmlns:zzu". Its positions are V25's
// (editions/common/edeclaration_positions_v25_v26.h): the boxes are numbered alike.
#include "editions/V26/edeclaration.h"

#include "editions/common/edeclaration_positions_v25_v26.h"

namespace taxslip::v26 {

namespace {

using editions::NamespaceDecl;

constexpr NamespaceDecl kNamespaces[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    {"xmlns:tns", "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    editions::kTypesEtd,
    editions::kTypesZr,
    editions::kTypesZzu,
    editions::kTypesKusex,
};

}  // namespace

const editions::EDeclarationTables kEDeclaration{
    .label = "V26",
    .systemCode = "PIT-11 (26)",
    .collectiveSystemCode = "PIT-11Z (26)",
    .singleSchemaVersion = "1-0E",
    .collectiveSchemaVersion = "2-0E",
    .variant = "26",
    .namespaces = kNamespaces,
    .positions = editions::v25_v26::kPositions,
    .lastAmountBox = 89,
    .signerBox = 90,
};

TAXSLIP_FAMILY_DECLARATION_CLASSES(v26, V26, kEDeclaration)

}  // namespace taxslip::v26
