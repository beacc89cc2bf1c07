// File: editions/V24/edeclaration.cpp
//
// Edition V24's e-declaration as data (edeclaration_tables.h): codes, schema
// versions, variant and namespaces; the page fields it reads; the payer
// prefixed "etd:" whatever its kind; the taxpayer's kind of tax obligation
// and foreign identity trimmed, the foreign identity written for a limited
// obligation; a foreign address in its own class; dates as DDMMYYYY; the
// preview's cost choice by the exact text of P_28; and its three classes
// over the shared e-declaration.
#include "editions/V24/edeclaration.h"

#include "editions/V24/edeclaration_tables.h"

namespace taxslip::v24 {

const editions::EDeclarationTables kEDeclaration{
    .label = kLabel,
    .formCode = kFormCode,
    .collectiveFormCode = kCollectiveFormCode,
    .systemCode = kSystemCode,
    .collectiveSystemCode = kCollectiveSystemCode,
    .singleSchemaVersion = kSchemaVersion,
    .collectiveSchemaVersion = kCollectiveSchemaVersion,
    .variant = kVariant,
    .ordZuSchemaVersion = kOrdZuSchemaVersion,
    .personPayer = kPayerPrefixes,
    .firmPayer = kPayerPrefixes,
    .namespaces = kNamespaces,
    .places = &kPlaces,
    .purposePosition = "P_6",
    .taxpayerPositions = kTaxpayerPositions,
    .positions = {},
    .fieldPositions = kPositions,
    .positionGroups = kPositionGroups,
    .errorSource = "EDeklaracjaPit11v24",
    .blanksAreEmpty = true,
    .preview = {.costChoice = editions::CostChoiceReading::ExactText},
    .obligationAndForeignIdTrimmed = true,
    .foreignIdForLimitedObligation = true,
    .foreignAddressClass = true,
    .pageDatesWithoutDashes = true,
    .clearsOtherPayerKind = false,
};

TAXSLIP_COLLECTIVE_FORM_DECLARATION_CLASSES(v24, V24, kEDeclaration)

}  // namespace taxslip::v24
