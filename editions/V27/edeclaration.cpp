// File: editions/V27/edeclaration.cpp
//
// The build of the V27 e-declaration: the class objects, the header, the
// taxpayer identifier's extra elements, the declaration's Stworz with the
// payer and the collective run, its namespaces, Podmiot2 and system code.
#include "editions/V27/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "host/edecl/ordzu.h"
#include "host/edecl/registry.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::v27 {

using host::EDeklaracja;
using host::Value;
using host::XmlElementRef;

TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11v27, "EDeklaracjaNaglowekPit11v27", ::host::EDeklaracjaNaglowek::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27, "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27",
                     ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11v27, "EDeklaracjaPit11v27", ::host::EDeklaracja::Class())

const host::ClassObject& EDEKLARACJAPIT11V27() { return EDeklaracjaPit11v27::Class(); }
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V27() { return EDeklaracjaNaglowekPit11v27::Class(); }
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27() {
  return EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27::Class();
}

host::FORMMAPA& mapaPit11v27() {
  auto mapa = host::current().FMapa.as<host::FORMMAPA>();
  if (!mapa) throw host::RuntimeError("EDeklaracjaPit11v27: FMapa holds no box map");
  return *mapa;
}

void zarejestrujWzoryPit11v27() {
  for (const char* kod : {"PIT-11", "PIT-11Z"})
    host::zarejestrujWzorEDeklaracji({kod, "27", [] { return std::make_shared<EDeklaracjaPit11v27>(); },
                                      [] { return std::make_shared<EDeklaracjaNaglowekPit11v27>(); },
                                      [] { return std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>(); }});
}

namespace {

// The schema paths under the namespace base address (HostSettings).
constexpr const char* kFormularzPojedynczy = "/wzor/2020/11/13/10091/";
constexpr const char* kFormularzZbiorczy = "/wzor/2020/11/13/10087/";
constexpr const char* kTypy = "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/";

}  // namespace

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> EDeklaracjaNaglowekPit11v27::Stworz(bool lZbiorcza) {
  host::FORMMAPA& mapa = mapaPit11v27();
  oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>();
  oKodFormularza->Stworz(lZbiorcza ? "PIT-11Z" : "PIT-11", "PIT-11 (27)", "PIT", "Z", lZbiorcza ? "2-0E" : "1-0E");
  cWariantFormularza = "27";
  lCelZlozeniaWymagany = true;
  cCelZlozenia = mapa.T(7);
  cCelZlozeniaPoz = "P_7";
  cRok = host::trim(mapa.T(4));
  cOkresOd.clear();
  cOkresDo.clear();
  cKodUrzedu = lZbiorcza ? "0000" : EDeklaracja::PrzygotujKodUrzedu(mapa.T(6));
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the taxpayer's identifier ---------------------------------------------

std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27::Init() {
  auto self = host::EDeklaracjaIdentyfikatorOsobyFizycznej::Init();
  for (std::string* m : {&cRodzajObowiazkuPodatkowego_Wartosc, &cRodzajObowiazkuPodatkowego_Poz, &cZagranicznyNrID_Wartosc,
                         &cZagranicznyNrID_Poz, &cRodzajNrID_Wartosc, &cRodzajNrID_Poz, &cKodKrajuWydaniaNrID_Wartosc,
                         &cKodKrajuWydaniaNrID_Poz})
    m->clear();
  return self;
}

XmlElementRef EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27::StworzXML(const XmlElementRef& parent,
                                                                        const std::string& przedrostekRodzica) {
  XmlElementRef e = host::EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(parent, przedrostekRodzica);
  if (!e || host::trim(cZagranicznyNrID_Wartosc).empty()) return e;
  auto dodaj = [&e](const char* nazwa, const std::string& wartosc, const std::string& poz) {
    auto c = e->addChild(nazwa, wartosc);
    if (!poz.empty()) c->setAtribute("poz", poz);
  };
  dodaj("NrId", cZagranicznyNrID_Wartosc, cZagranicznyNrID_Poz);
  dodaj("RodzajNrId", cRodzajNrID_Wartosc, cRodzajNrID_Poz);
  dodaj("KodKrajuWydania", EDeklaracja::PrzygotujKodKraju(cKodKrajuWydaniaNrID_Wartosc), cKodKrajuWydaniaNrID_Poz);
  return e;
}

void EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27::WczytajDodatkowyElement(const std::string& nazwa,
                                                                             const std::string& tresc,
                                                                             const std::string& poz) {
  if (nazwa == "NrId") cZagranicznyNrID_Wartosc = tresc, cZagranicznyNrID_Poz = poz;
  if (nazwa == "RodzajNrId") cRodzajNrID_Wartosc = tresc, cRodzajNrID_Poz = poz;
  if (nazwa == "KodKrajuWydania") cKodKrajuWydaniaNrID_Wartosc = tresc, cKodKrajuWydaniaNrID_Poz = poz;
}

// --- the declaration ----------------------------------------------------------

void EDeklaracjaPit11v27::StworzPlatnika(host::FORMMAPA& mapa) { editions::stworzPlatnika(*this, mapa); }

std::shared_ptr<EDeklaracja> EDeklaracjaPit11v27::Stworz() {
  host::Host& h = host::current();
  aUwagi.clear();
  host::FORMMAPA& mapa = mapaPit11v27();
  lUrzadSkarbowyZFirmyLubWlasciciela = false;
  lMoznaPodpisacDanymi = mapa.W(8) == 2;
  lMoznaPodpisacDanymiWOgole = true;
  if (!oNaglowek) {
    auto naglowek = std::make_shared<EDeklaracjaNaglowekPit11v27>();
    oNaglowek = naglowek->Stworz(lZbiorcza);
  }
  cPouczenie = "1";
  cOswiadczenie.clear();
  StworzPlatnika(mapa);

  // A taxpayer of an earlier single build on this object is not the
  // taxpayer of a collective one (whose positions carry their own).
  oPodatnik.reset();
  if (!lZbiorcza) {
    StworzPozycjeDotPracownikaZFormularza(*this);
  } else {
    const double otwarty = h.TaxslipPracownik;
    host::Array wybrani;
    if (h.aPit11WieluPracownikow.isArray()) wybrani = h.aPit11WieluPracownikow.items();
    bool pierwszy = true;
    for (const Value& rekord : wybrani) {
      auto pozycja = DodajPozycjeZbiorcza();
      host::exports().call("PIT11V27PRZECZYTAJ", {rekord, pierwszy ? Value() : Value(false)});
      pierwszy = false;
      StworzPozycjeDotPracownikaZFormularza(*pozycja);
      ZamknijPozycjeZbiorcza();
    }
    host::exports().call("PIT11V27PRZECZYTAJ", {otwarty});
  }

  if (!h.FOrdZu.isNothing() && host::CZYCOSJESTORDZUV3())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV3>(Value(), Value(), "4-0E"));
  return EDeklaracja::Stworz();
}

XmlElementRef EDeklaracjaPit11v27::StworzXML() {
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& baza = host::current().settings.namespaceBase;
  const std::string formularz = baza + (lZbiorcza ? kFormularzZbiorczy : kFormularzPojedynczy);
  const std::string typy = baza + kTypy;
  root->setAtribute("xmlns", formularz);
  root->setAtribute("xmlns:tns", formularz);
  root->setAtribute("xmlns:etd", typy + "DefinicjeTypy/");
  root->setAtribute("xmlns:zr", typy + "PITR/");
  root->setAtribute("xmlns:zzu", typy + "ORDZU/");
  root->setAtribute("xmlns:kusex", typy + "KodyUrzedowSkarbowychExWUS/");
  return root;
}

Value EDeklaracjaPit11v27::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  return editions::stworzPodmiot2XML(*this, parent);
}

std::string EDeklaracjaPit11v27::PobierzKodSystemowy() {
  std::string kod = EDeklaracja::PobierzKodSystemowy();
  return lZbiorcza ? "PIT-11Z (27)" : kod;
}

}  // namespace taxslip::v27
