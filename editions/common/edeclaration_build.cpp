// File: editions/common/edeclaration_build.cpp
//
// The build of the shared e-declaration: the header, the taxpayer
// identifier's extra elements, the declaration's Stworz with the payer and
// the collective run, its namespaces, Podmiot2 and system code.
#include "editions/common/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/exported_names.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::EDeklaracja;
using host::Value;
using host::XmlElementRef;

host::FORMMAPA& mapaFormularza(const EDeclarationEdition& wydanie) {
  auto mapa = host::current().FMapa.as<host::FORMMAPA>();
  if (!mapa) throw host::RuntimeError(std::string(wydanie.zrodloBledow) + ": FMapa holds no box map");
  return *mapa;
}

void requireFormPlaces(const EDeclarationEdition& wydanie) {
  if (wydanie.places.year.box != 0) mapaFormularza(wydanie);
}

std::vector<std::string> przestrzenieFormularza(const EDeclarationEdition& wydanie, bool zbiorcza) {
  std::vector<std::string> out;
  for (const PrzestrzenNazw& p : wydanie.przestrzenie)
    if (p.atrybut == "xmlns") out.emplace_back(zbiorcza ? p.sciezkaZbiorczej : p.sciezkaPojedynczej);
  for (std::string_view s :
       zbiorcza ? wydanie.wczesniejszePrzestrzenieZbiorczej : wydanie.wczesniejszePrzestrzeniePojedynczej)
    out.emplace_back(s);
  return out;
}

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> NaglowekPit11Rodziny::Stworz(bool lZbiorcza) {
  requireFormPlaces(wydanie_);
  const DeclarationPlaces& at = wydanie_.places;
  oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>();
  oKodFormularza->Stworz(std::string(lZbiorcza ? wydanie_.kodFormularzaZbiorczej : wydanie_.kodFormularza),
                         std::string(wydanie_.kodSystemowy), "PIT", "Z",
                         std::string(lZbiorcza ? wydanie_.wersjaSchemyZbiorczej : wydanie_.wersjaSchemyPojedynczej));
  cWariantFormularza = std::string(wydanie_.wariant);
  lCelZlozeniaWymagany = true;
  cCelZlozenia = placeTextOrEmpty(at.purpose);
  cCelZlozeniaPoz = std::string(wydanie_.purposePosition);
  cRok = host::trim(placeTextOrEmpty(at.year));
  cOkresOd.clear();
  cOkresDo.clear();
  cKodUrzedu = lZbiorcza ? "0000" : EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the taxpayer's identifier ---------------------------------------------

bool IdentyfikatorPit11Rodziny::writesForeignIdentity() const {
  if (wydanie_.foreignIdForLimitedObligation) return ForeignIdentityIdentifier::writesForeignIdentity();
  return wydanie_.odstepyToPusto ? !host::trim(cZagranicznyNrID_Wartosc).empty() : !cZagranicznyNrID_Wartosc.empty();
}

// --- the declaration ----------------------------------------------------------

namespace {

size_t dlugosc(const Value& lista) { return lista.isArray() ? lista.size() : 0; }

}  // namespace

EDeklaracjaPit11Rodziny::EDeklaracjaPit11Rodziny(const EDeclarationEdition& wydanie) : wydanie_(wydanie) {
  lDataFormularzaBezKresek = wydanie.pageDatesWithoutDashes;
}

void EDeklaracjaPit11Rodziny::StworzPlatnika() { stworzPlatnika(*this, wydanie_); }

std::shared_ptr<EDeklaracja> EDeklaracjaPit11Rodziny::Stworz() {
  host::Host& h = host::current();
  aUwagi.clear();
  requireFormPlaces(wydanie_);
  lUrzadSkarbowyZFirmyLubWlasciciela = false;
  lMoznaPodpisacDanymi = placeNumber(wydanie_.places.payerKind) == 2;
  lMoznaPodpisacDanymiWOgole = true;
  if (!oNaglowek) oNaglowek = nowyNaglowek()->Stworz(lZbiorcza);
  cPouczenie = "1";
  cElementPouczenia = std::string(wydanie_.elementPouczenia);
  cOswiadczenie.clear();
  StworzPlatnika();

  // A taxpayer of an earlier single build on this object is not part of a
  // collective one (whose positions carry their own), nor of a new single
  // one, which makes its own.
  oPodatnik.reset();
  if (!lZbiorcza) {
    StworzPozycjeDotPracownikaZFormularza(*this);
  } else {
    const std::string przeczytaj = exportedName(wydanie_.label, Exported::SwitchEmployee);
    const double otwarty = h.TaxslipPracownik;
    Value zapiszNajpierw;  // nothing: the first switch saves the form open before the run
    for (size_t i = 1; i <= dlugosc(h.aPit11WieluPracownikow); ++i) {
      const Value rekord = h.aPit11WieluPracownikow.get(i);
      auto pozycja = DodajPozycjeZbiorcza();
      host::exports().call(przeczytaj, {rekord, zapiszNajpierw});
      StworzPozycjeDotPracownikaZFormularza(*pozycja);
      ZamknijPozycjeZbiorcza();
      zapiszNajpierw = false;
    }
    // Back to the employee open before, without saving the last chosen
    // one's form as it was read (a form stored by another edition would
    // come back empty); after a run over nobody the open form is saved here.
    host::exports().call(przeczytaj, {otwarty, zapiszNajpierw});
  }

  if (!h.FOrdZu.isNothing() && host::CZYCOSJESTORDZUV3())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV3>(Value(), Value(), std::string(wydanie_.wersjaSchemyOrdZu)));
  return EDeklaracja::Stworz();
}

XmlElementRef EDeklaracjaPit11Rodziny::StworzXML() {
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& baza = host::current().settings.namespaceBase;
  for (const PrzestrzenNazw& p : wydanie_.przestrzenie)
    root->setAtribute(p.atrybut, baza + std::string(lZbiorcza ? p.sciezkaZbiorczej : p.sciezkaPojedynczej));
  return root;
}

Value EDeklaracjaPit11Rodziny::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  return stworzPodmiot2XML(*this, parent);
}

std::string EDeklaracjaPit11Rodziny::PobierzKodSystemowy() {
  std::string kod = EDeklaracja::PobierzKodSystemowy();
  return lZbiorcza ? std::string(wydanie_.kodSystemowyZbiorczej) : kod;
}

}  // namespace taxslip::editions
