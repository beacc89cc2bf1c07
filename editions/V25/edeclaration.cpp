// File: editions/V25/edeclaration.cpp
//
// Edition V25's e-declaration as data: its codes, schema versions, variant
// and namespaces (no "xmlns:kusex" in this edition), its positions
// (edeclaration_positions.h), and its three classes over the shared
// e-declaration.
#include "editions/V25/edeclaration.h"

#include "editions/V25/edeclaration_positions.h"
#include "host/edecl/registry.h"

namespace taxslip::v25 {

namespace {

using editions::PrzestrzenNazw;

constexpr PrzestrzenNazw kPrzestrzenie[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    {"xmlns:tns", "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/"},
    {"xmlns:zr",  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/"},
};

constexpr editions::EDeclarationEdition kV25{
    .label = "V25",
    .kodFormularza = "PIT-11",
    .kodFormularzaZbiorczej = "PIT-11Z",
    .kodSystemowy = "PIT-11 (25)",
    .kodSystemowyZbiorczej = "PIT-11Z (25)",
    .wersjaSchemyPojedynczej = "1-1E",
    .wersjaSchemyZbiorczej = "3-1E",
    .wariant = "25",
    .wersjaSchemyOrdZu = "4-0E",
    .przestrzenie = kPrzestrzenie,
    .pozycje = kPozycje,
    .ostatniePoleKwot = 89,
    .polePodpisu = 90,
};

}  // namespace

const editions::EDeclarationEdition& edeclarationEdition() { return kV25; }

TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11v25, "EDeklaracjaNaglowekPit11v25", ::host::EDeklaracjaNaglowek::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25, "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25",
                     ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11v25, "EDeklaracjaPit11v25", ::host::EDeklaracja::Class())

const host::ClassObject& EDEKLARACJAPIT11V25() { return EDeklaracjaPit11v25::Class(); }
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V25() { return EDeklaracjaNaglowekPit11v25::Class(); }
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25() {
  return EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25::Class();
}

EDeklaracjaNaglowekPit11v25::EDeklaracjaNaglowekPit11v25() : NaglowekPit11Rodziny(kV25) {}
EDeklaracjaPit11v25::EDeklaracjaPit11v25() : EDeklaracjaPit11Rodziny(kV25) {}

std::shared_ptr<editions::NaglowekPit11Rodziny> EDeklaracjaPit11v25::nowyNaglowek() const {
  return std::make_shared<EDeklaracjaNaglowekPit11v25>();
}
std::shared_ptr<editions::IdentyfikatorPit11Rodziny> EDeklaracjaPit11v25::nowyIdentyfikator() const {
  return std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25>();
}
const host::ClassObject& EDeklaracjaPit11v25::klasaNaglowka() const { return EDEKLARACJANAGLOWEKPIT11V25(); }

void zarejestrujWzoryPit11v25() {
  for (const char* kod : {"PIT-11", "PIT-11Z"})
    host::zarejestrujWzorEDeklaracji({kod, "25", [] { return std::make_shared<EDeklaracjaPit11v25>(); },
                                      [] { return std::make_shared<EDeklaracjaNaglowekPit11v25>(); },
                                      [] { return std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25>(); }});
}

}  // namespace taxslip::v25
