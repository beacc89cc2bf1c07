// File: editions/V25/edeclaration.cpp
//
// Edition V25's e-declaration as data: its codes, schema versions, variant
// and namespaces (no "xmlns:kusex" in this edition), its positions
// (edeclaration_positions.h), and its three classes over the shared
// e-declaration.
#include "editions/V25/edeclaration.h"

#include "editions/common/edeclaration_positions_v25_v26.h"

namespace taxslip::v25 {

namespace {

using editions::PrzestrzenNazw;

constexpr PrzestrzenNazw kPrzestrzenie[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    {"xmlns:tns", "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    editions::kTypyEtd,
    editions::kTypyZr,
    editions::kTypyZzu,
};

// The first published schema of PIT-11 (25), in which accepted filings were
// made before the one this edition writes.
constexpr std::string_view kWczesniejszePojedynczej[] = {"/wzor/2019/12/19/8981/"};

}  // namespace

const editions::EDeclarationEdition kEDeclaration{
    .label = "V25",
    .kodSystemowy = "PIT-11 (25)",
    .kodSystemowyZbiorczej = "PIT-11Z (25)",
    .wersjaSchemyPojedynczej = "1-1E",
    .wersjaSchemyZbiorczej = "3-1E",
    .wariant = "25",
    .przestrzenie = kPrzestrzenie,
    .wczesniejszePrzestrzeniePojedynczej = kWczesniejszePojedynczej,
    .pozycje = editions::v25_v26::kPozycje,
    .ostatniePoleKwot = 89,
    .polePodpisu = 90,
};

TAXSLIP_EDEKLARACJA_PIT11_WYDANIA(v25, V25, kEDeclaration)

}  // namespace taxslip::v25
