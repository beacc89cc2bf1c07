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

using editions::PrzestrzenNazw;

constexpr PrzestrzenNazw kPrzestrzenie[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    {"xmlns:tns", "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    editions::kTypyEtd,
    editions::kTypyZr,
    editions::kTypyZzu,
    editions::kTypyKusex,
};

}  // namespace

const editions::EDeclarationEdition kEDeclaration{
    .label = "V26",
    .kodSystemowy = "PIT-11 (26)",
    .kodSystemowyZbiorczej = "PIT-11Z (26)",
    .wersjaSchemyPojedynczej = "1-0E",
    .wersjaSchemyZbiorczej = "2-0E",
    .wariant = "26",
    .przestrzenie = kPrzestrzenie,
    .pozycje = editions::v25_v26::kPozycje,
    .ostatniePoleKwot = 89,
    .polePodpisu = 90,
};

TAXSLIP_EDEKLARACJA_PIT11_WYDANIA(v26, V26, kEDeclaration)

}  // namespace taxslip::v26
