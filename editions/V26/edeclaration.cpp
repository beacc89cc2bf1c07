// File: editions/V26/edeclaration.cpp
//
// Edition V26's e-declaration as data: its codes, schema versions, variant
// and namespaces, and its three classes over the shared e-declaration. Its
// one difference in behaviour from edition V25: the root declares one more
// namespace, "xmlns:kusex", after "xmlns:zzu". Its positions are V25's
// (editions/V25/edeclaration_positions.h): the boxes are numbered alike.
#include "editions/V26/edeclaration.h"

#include "editions/V25/edeclaration_positions.h"
#include "host/edecl/registry.h"

namespace taxslip::v26 {

namespace {

using editions::PrzestrzenNazw;

constexpr PrzestrzenNazw kPrzestrzenie[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    {"xmlns:tns", "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/"},
    {"xmlns:zr",  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/",
                  "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/"},
    {"xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/",
                    "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/"},
};

constexpr editions::EDeclarationEdition kV26{
    .label = "V26",
    .kodFormularza = "PIT-11",
    .kodFormularzaZbiorczej = "PIT-11Z",
    .kodSystemowy = "PIT-11 (26)",
    .kodSystemowyZbiorczej = "PIT-11Z (26)",
    .wersjaSchemyPojedynczej = "1-0E",
    .wersjaSchemyZbiorczej = "2-0E",
    .wariant = "26",
    .wersjaSchemyOrdZu = "4-0E",
    .przestrzenie = kPrzestrzenie,
    .pozycje = v25::kPozycje,
    .ostatniePoleKwot = 89,
    .polePodpisu = 90,
};

}  // namespace

const editions::EDeclarationEdition& edeclarationEdition() { return kV26; }

TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11v26, "EDeklaracjaNaglowekPit11v26", ::host::EDeklaracjaNaglowek::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26, "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26",
                     ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11v26, "EDeklaracjaPit11v26", ::host::EDeklaracja::Class())

const host::ClassObject& EDEKLARACJAPIT11V26() { return EDeklaracjaPit11v26::Class(); }
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V26() { return EDeklaracjaNaglowekPit11v26::Class(); }
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26() {
  return EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26::Class();
}

EDeklaracjaNaglowekPit11v26::EDeklaracjaNaglowekPit11v26() : NaglowekPit11Rodziny(kV26) {}
EDeklaracjaPit11v26::EDeklaracjaPit11v26() : EDeklaracjaPit11Rodziny(kV26) {}

std::shared_ptr<editions::NaglowekPit11Rodziny> EDeklaracjaPit11v26::nowyNaglowek() const {
  return std::make_shared<EDeklaracjaNaglowekPit11v26>();
}
std::shared_ptr<editions::IdentyfikatorPit11Rodziny> EDeklaracjaPit11v26::nowyIdentyfikator() const {
  return std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26>();
}
const host::ClassObject& EDeklaracjaPit11v26::klasaNaglowka() const { return EDEKLARACJANAGLOWEKPIT11V26(); }

void zarejestrujWzoryPit11v26() {
  for (const char* kod : {"PIT-11", "PIT-11Z"})
    host::zarejestrujWzorEDeklaracji({kod, "26", [] { return std::make_shared<EDeklaracjaPit11v26>(); },
                                      [] { return std::make_shared<EDeklaracjaNaglowekPit11v26>(); },
                                      [] { return std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26>(); }});
}

}  // namespace taxslip::v26
