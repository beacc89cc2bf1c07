// File: editions/V26/edeclaration.cpp
//
// Edition V26's e-declaration as data: its codes, schema versions, variant
// and namespaces (those of V27's schemas, kNamespacesV26V27), and its three
// classes over the shared e-declaration. Its one difference in behaviour
// from edition V25: the root declares one more namespace, "xmlns:kusex",
// after "xmlns:zzu". Its positions are V25's
// (editions/common/box_map_forms/edeclaration_positions_v25_v26.h): the boxes are numbered alike.
#include "editions/V26/edeclaration.h"

#include "editions/common/box_map_forms/edeclaration_positions_v25_v26.h"

namespace taxslip::v26 {

const editions::EDeclarationTables kEDeclaration{
    .label = "V26",
    .systemCode = "PIT-11 (26)",
    .collectiveSystemCode = "PIT-11Z (26)",
    .singleSchemaVersion = "1-0E",
    .collectiveSchemaVersion = "2-0E",
    .variant = "26",
    .namespaces = editions::kNamespacesV26V27,
    .positions = editions::v25_v26::kPositions,
    .lastAmountBox = 89,
    .signerBox = 90,
};

TAXSLIP_COLLECTIVE_FORM_DECLARATION_CLASSES(v26, V26, kEDeclaration)

}  // namespace taxslip::v26
