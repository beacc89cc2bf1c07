// File: editions/V27/edeclaration.cpp
//
// Edition V27's e-declaration as data: its codes, schema versions, variant
// and namespaces, its positions P_5 to P_96 (edeclaration_positions.h), and
// its three classes over the shared e-declaration. What this edition does
// differently from V25 and V26, beyond its codes and positions:
// - the root declares V26's namespaces (kNamespacesV26V27), "xmlns:kusex"
//   after "xmlns:zzu";
// - the preview restores P_29 to P_96 and shows the signer in box 97;
// - a text of blanks only counts as empty in the foreign identity number,
//   the payer's NIP and the kind of tax obligation (blanksAreEmpty);
// - the preview writes the NIP/PESEL choice of box 12 as the language's
//   default number text, right-aligned in ten characters;
// - a missing box map is reported under the declaration's class name.
#include "editions/V27/edeclaration.h"

#include "editions/V27/edeclaration_positions.h"

namespace taxslip::v27 {

const editions::EDeclarationTables kEDeclaration{
    .label = "V27",
    .systemCode = "PIT-11 (27)",
    .collectiveSystemCode = "PIT-11Z (27)",
    .singleSchemaVersion = "1-0E",
    .collectiveSchemaVersion = "2-0E",
    .variant = "27",
    .namespaces = editions::kNamespacesV26V27,
    .positions = kPositions,
    .lastAmountBox = 96,
    .signerBox = 97,
    .errorSource = "EDeklaracjaPit11v27",
    .blanksAreEmpty = true,
    .preview = {.choiceAsDefaultText = true},
};

TAXSLIP_COLLECTIVE_FORM_DECLARATION_CLASSES(v27, V27, kEDeclaration)

host::FORMMAPA& boxMapV27() { return editions::formBoxMap(kEDeclaration); }

}  // namespace taxslip::v27
