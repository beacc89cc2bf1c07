// File: editions/V27/edeclaration.cpp
//
// Edition V27's e-declaration as data: its codes, schema versions, variant
// and namespaces, its positions P_5 to P_96 (edeclaration_positions.h), and
// its three classes over the shared e-declaration. What this edition does
// differently from V25 and V26, beyond its codes and positions:
// - the root declares "xmlns:kusex" after "xmlns:zzu", as V26's does;
// - the preview restores P_29 to P_96 and shows the signer in box 97;
// - a text of blanks only counts as empty in the foreign identity number,
//   the payer's NIP and the kind of tax obligation (odstepyToPusto);
// - the preview writes the NIP/PESEL choice of box 12 as the language's
//   default number text, right-aligned in ten characters;
// - a missing box map is reported under the declaration's class name.
#include "editions/V27/edeclaration.h"

#include "editions/V27/edeclaration_positions.h"

namespace taxslip::v27 {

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
    .label = "V27",
    .kodSystemowy = "PIT-11 (27)",
    .kodSystemowyZbiorczej = "PIT-11Z (27)",
    .wersjaSchemyPojedynczej = "1-0E",
    .wersjaSchemyZbiorczej = "2-0E",
    .wariant = "27",
    .przestrzenie = kPrzestrzenie,
    .pozycje = kPozycje,
    .ostatniePoleKwot = 96,
    .polePodpisu = 97,
    .zrodloBledow = "EDeklaracjaPit11v27",
    .odstepyToPusto = true,
    .wyborJakoTekstDomyslny = true,
};

TAXSLIP_EDEKLARACJA_PIT11_WYDANIA(v27, V27, kEDeclaration)

host::FORMMAPA& mapaPit11v27() { return editions::mapaFormularza(kEDeclaration); }

}  // namespace taxslip::v27
