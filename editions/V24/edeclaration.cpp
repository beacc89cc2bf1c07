// File: editions/V24/edeclaration.cpp
//
// Edition V24's e-declaration as data (edeclaration_tables.h): codes, schema
// versions, variant and namespaces; the page fields it reads; the payer
// prefixed "etd:" whatever its kind; the taxpayer's kind of tax obligation
// and foreign identity trimmed, the foreign identity written for a limited
// obligation; a foreign address in its own class; dates as DDMMYYYY; and
// its three classes over the shared e-declaration.
#include "editions/V24/edeclaration.h"

#include "editions/V24/edeclaration_tables.h"

namespace taxslip::v24 {

const editions::EDeclarationEdition kEDeclaration{
    .label = kLabel,
    .kodFormularza = kFormCode,
    .kodFormularzaZbiorczej = kCollectiveFormCode,
    .kodSystemowy = kSystemCode,
    .kodSystemowyZbiorczej = kCollectiveSystemCode,
    .wersjaSchemyPojedynczej = kSchemaVersion,
    .wersjaSchemyZbiorczej = kCollectiveSchemaVersion,
    .wariant = kVariant,
    .wersjaSchemyOrdZu = kOrdZuSchemaVersion,
    .platnikOsoba = kPayerPrefixes,
    .platnikFirma = kPayerPrefixes,
    .przestrzenie = kNamespaces,
    .places = kPlaces,
    .purposePosition = "P_6",
    .taxpayerPositions = kTaxpayerPositions,
    .pozycje = {},
    .fieldPositions = kPositions,
    .positionGroups = kPositionGroups,
    .zrodloBledow = "EDeklaracjaPit11v24",
    .odstepyToPusto = true,
    .obligationAndForeignIdTrimmed = true,
    .foreignIdForLimitedObligation = true,
    .foreignAddressClass = true,
    .pageDatesWithoutDashes = true,
    .previewClearsOtherPayerKind = false,
};

TAXSLIP_EDEKLARACJA_PIT11_WYDANIA(v24, V24, kEDeclaration)

}  // namespace taxslip::v24
