// File: editions/common/collective_forms/edeclaration.h
//
// The e-declaration that editions V24 to V27 share, driven by an edition's
// tables (edeclaration_tables.h): the declaration (PIT-11 for the open
// employee, PIT-11Z for the employees in aPit11WieluPracownikow when
// `lZbiorcza` is true), its header and the taxpayer's identifier with the
// kind of tax obligation and the foreign identity number. Everything is read
// from the form open in the window at the places the edition's table names
// (edeclaration_places.h): boxes of the box map in FMapa (box n is position
// P_n) for V25 to V27, page fields for V24.
//
// Each edition derives its three classes from these (with its own class
// names, whose class objects derive directly from the form library's
// EDEKLARACJA, EDEKLARACJANAGLOWEK and EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ);
// its declaration derives from CollectiveFormDeclarationOf<its header, its
// identifier>, which makes those. The methods are split over: the build
// (collective_forms/edeclaration_build.cpp), one taxpayer's positions
// (collective_forms/edeclaration_positions.cpp), the display name and window rows
// (edeclaration_display.cpp) and the preview of a signed declaration
// (collective_forms/edeclaration_preview.cpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/foreign_identity.h"
#include "host/edecl/edeklaracja.h"
#include "host/edecl/registry.h"
#include "host/form/box_map.h"

namespace taxslip::editions {

class CollectiveFormHeader : public host::EDeklaracjaNaglowek {
 public:
  explicit CollectiveFormHeader(const EDeclarationTables& edition) : edition_(edition) {}
  using host::EDeklaracjaNaglowek::Stworz;
  // Form code, system code, "PIT", "Z" and schema version; the variant; the
  // purpose from box 7 (position P_7); the year from box 4, trimmed; no
  // period; the office code prepared from box 6, "0000" for a collective
  // declaration. Then the base's Stworz; answers the header.
  std::shared_ptr<host::EDeklaracjaNaglowek> Stworz(bool lZbiorcza);

 private:
  const EDeclarationTables& edition_;
};

class CollectiveFormIdentifier : public ForeignIdentityIdentifier {
 public:
  explicit CollectiveFormIdentifier(const EDeclarationTables& edition) : edition_(edition) {}

 protected:
  // The foreign children are written only when the foreign number is not
  // empty (with the edition's blanksAreEmpty, a text of blanks is empty
  // too) or, with the edition's foreignIdForLimitedObligation, when the kind
  // of tax obligation reads as 2. The obligation kind is not written here
  // (it is a position).
  bool writesForeignIdentity() const override;

 private:
  const EDeclarationTables& edition_;
};

class CollectiveFormDeclaration : public host::EDeklaracja {
 public:
  // The edition's page dates (DDMMYYYY or DD-MM-YYYY) for PrzywrocDate.
  explicit CollectiveFormDeclaration(const EDeclarationTables& edition);
  const EDeclarationTables& edition() const { return edition_; }

  // Header (made once per object), payer, taxpayer or collective positions,
  // ORD-ZU attachment, then the base's Stworz. A collective build switches
  // the open employee through the edition's PIT11<label>PRZECZYTAJ: the
  // first switch saves the form open before, later ones do not, and the last
  // one opens again the employee open before the run without saving (after
  // a run over nobody it saves the open form first).
  std::shared_ptr<host::EDeklaracja> Stworz() override;
  // The base's root with the edition's namespaces, in the table's order.
  host::XmlElementRef StworzXML() override;
  // Writes a single declaration's taxpayer as Podmiot2; sets the prefixes
  // of the collective positions' taxpayers. Answers (and keeps in
  // oXMLDeklaracja) what the base answers.
  host::Value StworzPoPodmiocieXML(const host::XmlElementRef& parent = nullptr) override;
  // The edition's collective system code when lZbiorcza, else the base's.
  std::string PobierzKodSystemowy() override;

  // "PIT-11 dla NIP Surname Name", "PIT-11Z", " korekta" for purpose 2;
  // "Nieokreślony" without a header or its form code.
  std::string PobierzKodNazwe() override;
  host::Value WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& rows) override;
  bool MoznaObejrzecFormularz() override { return true; }
  // Closes the open form, keeps the declaration, the reference number and the
  // signer in the host variables, opens the edition's window read-only and
  // refills it. Answers nothing.
  host::Value ObejrzyjFormularz(const host::Value& numerReferencyjny, const host::Value& v1, const host::Value& v2,
                                const host::Value& v3) override;
  // Writes the places of the open form from the declaration (refillPreview,
  // preview_refill.h; a missing box map first reported under the edition's
  // errorSource); a collective position number out of range falls back to
  // the declaration's own taxpayer, which it may lack. Answers the
  // declaration.
  host::Value WypelnijFormularzPodgladu();

  // The taxpayer and positions of the form now open, on `oCel` (the
  // declaration or the current collective position). Answers the declaration.
  host::Value StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel);

 protected:
  // The edition's own header and taxpayer identifier classes.
  virtual std::shared_ptr<CollectiveFormHeader> newHeader() const = 0;
  virtual std::shared_ptr<CollectiveFormIdentifier> newIdentifier() const = 0;
  virtual const host::ClassObject& headerClass() const = 0;

 private:
  const EDeclarationTables& edition_;
};

// The declaration of one edition: it makes the edition's header and
// identifier classes (default-constructible, each with its class object as
// Class()).
template <class Header, class Identifier>
class CollectiveFormDeclarationOf : public CollectiveFormDeclaration {
 public:
  using CollectiveFormDeclaration::CollectiveFormDeclaration;

 protected:
  std::shared_ptr<CollectiveFormHeader> newHeader() const override { return std::make_shared<Header>(); }
  std::shared_ptr<CollectiveFormIdentifier> newIdentifier() const override {
    return std::make_shared<Identifier>();
  }
  const host::ClassObject& headerClass() const override { return Header::Class(); }
};

// Registers an edition's three classes with the signed-declaration reader
// for its two form codes ("PIT-11", "PIT-11Z") in its variant, each with its
// published form namespaces.
// The form namespaces (paths) a signed declaration of the edition may be in:
// that of "xmlns", then the earlier published ones.
std::vector<std::string> formNamespaces(const EDeclarationTables& edition, bool collective);

template <class Declaration, class Header, class Identifier>
void registerCollectiveFormTemplates(const EDeclarationTables& edition) {
  for (bool collective : {false, true})
    host::registerDeclarationTemplate(
        {std::string(collective ? edition.collectiveFormCode : edition.formCode), std::string(edition.variant),
         [] { return std::make_shared<Declaration>(); }, [] { return std::make_shared<Header>(); },
         [] { return std::make_shared<Identifier>(); }, formNamespaces(edition, collective)});
}

// Defines, inside an edition's namespace, what every edition defines alike
// for its three e-declaration classes, declared in its edeclaration.h: for
// (v25, V25, kV25) the class objects of EDeklaracjaPit11v25,
// EDeklaracjaNaglowekPit11v25 and
// EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25 (under these names, derived
// directly from the form library's EDEKLARACJA, EDEKLARACJANAGLOWEK and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ), their class functions
// EDEKLARACJAPIT11V25, EDEKLARACJANAGLOWEKPIT11V25 and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25, their constructors over
// the table kV25, and
// registerTemplates().
#define TAXSLIP_COLLECTIVE_FORM_DECLARATION_CLASSES(v, V, table)                                                 \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11##v, "EDeklaracjaNaglowekPit11" #v,                               \
                       ::host::EDeklaracjaNaglowek::Class())                                                     \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v,                                           \
                       "EDeklaracjaIdentyfikatorOsobyFizycznejPit11" #v,                                         \
                       ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())                                  \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11##v, "EDeklaracjaPit11" #v, ::host::EDeklaracja::Class())                 \
  const ::host::ClassObject& EDEKLARACJAPIT11##V() { return EDeklaracjaPit11##v::Class(); }                      \
  const ::host::ClassObject& EDEKLARACJANAGLOWEKPIT11##V() { return EDeklaracjaNaglowekPit11##v::Class(); }      \
  const ::host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11##V() {                                  \
    return EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v::Class();                                              \
  }                                                                                                              \
  EDeklaracjaNaglowekPit11##v::EDeklaracjaNaglowekPit11##v() : CollectiveFormHeader(table) {}                    \
  EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v::EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v()               \
      : CollectiveFormIdentifier(table) {}                                                                       \
  EDeklaracjaPit11##v::EDeklaracjaPit11##v() : CollectiveFormDeclarationOf(table) {}                             \
  void registerTemplates() {                                                                                     \
    ::taxslip::editions::registerCollectiveFormTemplates<EDeklaracjaPit11##v, EDeklaracjaNaglowekPit11##v,       \
                                                         EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v>(table); \
  }

// The box map in FMapa; a RuntimeError starting with the edition's
// errorSource when FMapa holds none.
host::FORMMAPA& formBoxMap(const EDeclarationTables& edition);
// The same check for an edition whose places are boxes; nothing for one that
// reads page fields.
void requireFormPlaces(const EDeclarationTables& edition);

}  // namespace taxslip::editions
