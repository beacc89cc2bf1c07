// File: editions/common/collective_forms/edeclaration_build.cpp
//
// The build of the shared e-declaration: the header, the taxpayer
// identifier's extra elements, the declaration's Stworz with the payer and
// the collective run, its namespaces, Podmiot2 and system code.
#include "editions/common/collective_forms/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/exported_names.h"
#include "editions/common/stored_form/stored_form.h"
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

host::FORMMAPA& formBoxMap(const EDeclarationTables& edition) {
  auto boxes = host::current().FMapa.as<host::FORMMAPA>();
  if (!boxes) throw host::RuntimeError(std::string(edition.errorSource) + ": FMapa holds no box map");
  return *boxes;
}

void requireFormPlaces(const EDeclarationTables& edition) {
  if (edition.places->year.box != 0) formBoxMap(edition);
}

std::vector<std::string> formNamespaces(const EDeclarationTables& edition, bool collective) {
  std::vector<std::string> out;
  for (const NamespaceDecl& p : edition.namespaces)
    if (p.attribute == "xmlns") out.emplace_back(collective ? p.collectivePath : p.singlePath);
  for (std::string_view s :
       collective ? edition.earlierCollectiveNamespaces : edition.earlierSingleNamespaces)
    out.emplace_back(s);
  return out;
}

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> CollectiveFormHeader::Stworz(bool lZbiorcza) {
  requireFormPlaces(edition_);
  const DeclarationPlaces& at = *edition_.places;
  setHeaderFromForm(*this,
                    {.formCode = lZbiorcza ? edition_.collectiveFormCode : edition_.formCode,
                     .systemCode = edition_.systemCode,
                     .schemaVersion = lZbiorcza ? edition_.collectiveSchemaVersion : edition_.singleSchemaVersion,
                     .variant = edition_.variant,
                     .purposePosition = edition_.purposePosition},
                    at);
  cKodUrzedu = lZbiorcza ? "0000" : EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the taxpayer's identifier ---------------------------------------------

bool CollectiveFormIdentifier::writesForeignIdentity() const {
  if (edition_.foreignIdForLimitedObligation) return ForeignIdentityIdentifier::writesForeignIdentity();
  return edition_.blanksAreEmpty ? !host::trim(cZagranicznyNrID_Wartosc).empty() : !cZagranicznyNrID_Wartosc.empty();
}

// --- the declaration ----------------------------------------------------------

namespace {

size_t lengthOf(const Value& list) { return list.isArray() ? list.size() : 0; }

}  // namespace

CollectiveFormDeclaration::CollectiveFormDeclaration(const EDeclarationTables& edition) : edition_(edition) {
  lDataFormularzaBezKresek = edition.pageDatesWithoutDashes;
}

std::shared_ptr<EDeklaracja> CollectiveFormDeclaration::Stworz() {
  host::Host& h = host::current();
  aUwagi.clear();
  requireFormPlaces(edition_);
  lUrzadSkarbowyZFirmyLubWlasciciela = false;
  lMoznaPodpisacDanymi = placeNumber(edition_.places->payerKind) == 2;
  lMoznaPodpisacDanymiWOgole = true;
  if (!oNaglowek) oNaglowek = newHeader()->Stworz(lZbiorcza);
  cPouczenie = "1";
  cElementPouczenia = std::string(edition_.noteElement);
  cOswiadczenie.clear();
  makePayer(*this, edition_);

  // A taxpayer of an earlier single build on this object is not part of a
  // collective one (whose positions carry their own), nor of a new single
  // one, which makes its own.
  oPodatnik.reset();
  if (!lZbiorcza) {
    StworzPozycjeDotPracownikaZFormularza(*this);
  } else {
    const std::string switchEntry = exportedName(edition_.label, Exported::SwitchEmployee);
    const double openRecord = h.TaxslipPracownik;
    Value saveFirst;  // nothing: the first switch saves the form open before the run
    dropFinishedBuild();
    for (size_t i = 1; i <= lengthOf(h.aPit11WieluPracownikow); ++i) {
      const Value record = h.aPit11WieluPracownikow.get(i);
      host::exports().call(switchEntry, {record, saveFirst});
      saveFirst = false;
      // A stored form that could not be read opened empty (and the user was
      // told): declaring it would declare nobody, so it gets no position and
      // the remarks name the employee left out.
      if (const std::string unread = lastUnreadableEmployee(); !unread.empty()) {
        aUwagi.push_back("Pominięto pracownika " + unread +
                         ": jego zapisanego formularza nie można odczytać, e-deklaracja nie zawiera jego pozycji");
        continue;
      }
      auto position = DodajPozycjeZbiorcza();
      StworzPozycjeDotPracownikaZFormularza(*position);
      ZamknijPozycjeZbiorcza();
    }
    // Back to the employee open before, without saving the last chosen
    // one's form as it was read (a form stored by another edition would
    // come back empty); after a run over nobody the open form is saved here.
    host::exports().call(switchEntry, {openRecord, saveFirst});
  }

  if (!h.FOrdZu.isNothing() && host::CZYCOSJESTORDZUV3())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV3>(Value(), Value(), std::string(edition_.ordZuSchemaVersion)));
  return EDeklaracja::Stworz();
}

XmlElementRef CollectiveFormDeclaration::StworzXML() {
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& base = host::current().settings.namespaceBase;
  for (const NamespaceDecl& p : edition_.namespaces)
    root->setAtribute(p.attribute, base + std::string(lZbiorcza ? p.collectivePath : p.singlePath));
  return root;
}

Value CollectiveFormDeclaration::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  return writePodmiot2XML(*this, parent);
}

std::string CollectiveFormDeclaration::PobierzKodSystemowy() {
  std::string code = EDeklaracja::PobierzKodSystemowy();
  return lZbiorcza ? std::string(edition_.collectiveSystemCode) : code;
}

}  // namespace taxslip::editions
