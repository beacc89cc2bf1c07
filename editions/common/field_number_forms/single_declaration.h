// File: editions/common/field_number_forms/single_declaration.h
//
// The single e-declaration read from page fields by number: the two-page
// forms of 2012, 2013 and 2015A (PIT-11 of variants 19, 20 and 21) and the
// three-page forms of 2015B and 2016 (variants 22 and 23), read from the
// open form (F[1], F[2]) and driven by an edition's table
// `FieldDeclaration`: the header from page 1, the payer by its kind (a
// natural person or not, with or without an address), the taxpayer by its
// NIP/PESEL choice with a Polish or foreign address (and, 2015B and 2016,
// the kind of tax obligation and a foreign identity number), the positions
// of the edition's table, the ORD-ZU attachment of generation V2V2012, and
// (2015A, 2015B, 2016) the preview of a signed declaration in the edition's
// window. The table also says which page fields hold what and which
// namespace prefixes the subjects give their elements.
//
// Each edition derives its classes from these (with its own class names,
// whose class objects derive directly from the form library's EDEKLARACJA,
// EDEKLARACJANAGLOWEK and, with an identifier of its own,
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ) through
// TAXSLIP_FIELD_DECLARATION_CLASSES (and TAXSLIP_FIELD_DECLARATION_IDENTIFIER_NAMED); its
// declaration derives from FieldEDeclarationOf<its header[, its
// identifier]>.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_positions.h"
#include "editions/common/foreign_identity.h"
#include "host/edecl/edeklaracja.h"
#include "host/edecl/registry.h"

namespace taxslip::editions {

// The namespace prefixes the subjects give the elements they write.
struct DeclarationPrefixes {
  // Given to the payer's children when the document is written; nullopt:
  // the payer keeps the form library's.
  std::optional<std::string_view> payerChildren = "etd:";
  // true: a firm payer's identifier writes its own element in the form's
  // namespace (not the payer's) and its children with "etd:".
  bool firmOwnElement = false;
  std::string_view taxpayerChildren = "etd:";
  // Given to the taxpayer identifier's children; nullopt: the form
  // library's.
  std::optional<std::string_view> taxpayerIdentifierChildren = std::nullopt;
};

// The position names the taxpayer's address gives its country, street,
// house, flat, town and postal code.
struct AddressPositions {
  std::string_view country, street, house, flat, town, postalCode;
};

// The preview of these forms: the taxpayer's numeric choice as the default
// number text, the kind of tax obligation as its position's text, a foreign
// address leaving the parts only a Polish one has, the cost choice by the
// exact text of its position keeping the cells it does not name but the
// first, the ORD-ZU attachment of generation V2V2012.
inline constexpr PreviewRules kFieldDeclarationPreview{
    .choiceAsDefaultText = true,
    .obligationKindAsNumber = false,
    .foreignAddressEmptiesPolishParts = false,
    .costChoice = CostChoiceReading::ExactTextKeepingOthers,
    .ordZu = OrdZuGenerationRefill::V2V2012,
};

struct FieldDeclaration {
  std::string_view formCode, systemCode, taxCode, obligationKind, schemaVersion;
  std::string_view variant;
  std::string_view purposePosition;   // cCelZlozeniaPoz, "P_6"
  std::string_view taxpayerPosition;  // the taxpayer's cPoz, "P_10A"
  std::string_view note, statement;
  // Where the form keeps each part: the edition's places (Edition::places).
  // The payer is declared with its address where they name one.
  const DeclarationPlaces* places;
  std::span<const NamespaceDecl> namespaces;  // the single declaration's paths
  std::span<const FieldPosition> positions;
  std::span<const PositionGroup> groups;
  // true: the declaration may be signed with the payer's personal data when
  // the payer is a natural person (lMoznaPodpisacDanymi), and with personal
  // data at all (lMoznaPodpisacDanymiWOgole).
  bool signsWithPersonalData = false;
  // The preview of a signed declaration in the edition's window; "" for an
  // edition without one. The label ends the exported names the preview
  // calls (URUCHOMPIT11<label>, PIT111<label>USTAWWIDOCZNOSCWGPOLA,
  // PRZEPISZPIT11<label>ORDZU); the reference number and the signer go
  // into their places.
  std::string_view previewLabel = {};
  PreviewRules preview = kFieldDeclarationPreview;

  DeclarationPrefixes prefixes = {};
  // The taxpayer's address: its container's kind ("" writes none); true: its
  // fields stand directly in the container; the position names of its
  // fields (nullptr: none); true: a foreign address in the Polish order.
  std::string_view addressKind = "RAD";
  bool addressInsideContainer = false;
  const AddressPositions* addressPositions = nullptr;
  bool foreignAddressInPolishOrder = false;
  // true: the display name ends in the taxpayer's surname and first name.
  bool displayNameWithNames = false;
  // The position of the kind of tax obligation (places->obligationKind, its text
  // trimmed, "" when it reads below 0), added first and also kept in the
  // taxpayer's identifier with the foreign number's fields and the
  // positions below; "" for a form without it.
  std::string_view obligationPosition = {};
  std::string_view foreignNumberPosition = {}, foreignKindPosition = {}, foreignCountryPosition = {};
};

class FieldDeclarationHeader : public host::EDeklaracjaNaglowek {
 public:
  explicit FieldDeclarationHeader(const FieldDeclaration& table) : table_(table) {}
  // The form code, system code, tax code, obligation kind and schema
  // version; the variant; the purpose from page-1 field 4 as it stands, at
  // the table's position; the year from field 2, trimmed; no period; the
  // office code prepared from field 3. Then the base's Stworz; answers the
  // header.
  std::shared_ptr<host::EDeklaracjaNaglowek> Stworz() override;

 private:
  const FieldDeclaration& table_;
};

class FieldEDeclaration : public host::EDeklaracja {
 public:
  // The pages hold dates as DDMMYYYY.
  explicit FieldEDeclaration(const FieldDeclaration& table) : table_(table) { lDataFormularzaBezKresek = true; }

  // The header (made once per object), the texts, the payer, the taxpayer,
  // the positions, the ORD-ZU attachment when one is open and holds data,
  // then the base's Stworz. Answers the declaration.
  std::shared_ptr<host::EDeklaracja> Stworz() override;
  // The payer's children prefixed as the table says, the base's root, then
  // the table's namespaces in order under the namespace base address.
  host::XmlElementRef StworzXML() override;
  // The base's step (kept in oXMLDeklaracja and answered), then the taxpayer
  // as "Podmiot2" under `parent`, its children and its identifier's
  // prefixed as the table says.
  host::Value StworzPoPodmiocieXML(const host::XmlElementRef& parent = nullptr) override;
  // "PIT-11", " dla " and the taxpayer's NIP (else PESEL) when it has one
  // (and, as the table says, the taxpayer's names), " korekta" for purpose
  // 2; "Nieokreślony" without a header or its form code.
  std::string PobierzKodNazwe() override;
  // Year, office and purpose under this edition's header only; then the
  // payer's and the taxpayer's rows. Answers the declaration.
  host::Value WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& wiersze) override;

  // The preview (field_number_forms/single_declaration_preview.cpp, preview_refill.h), with a preview
  // label only.
  bool MoznaObejrzecFormularz() override { return !table_.previewLabel.empty(); }
  // Closes the open form, keeps the declaration, the reference number and
  // the signer in the host variables, opens the edition's window read-only
  // and refills it; a window the host keeps editable is closed unfilled and
  // the user told. Answers nothing.
  host::Value ObejrzyjFormularz(const host::Value& numerReferencyjny, const host::Value& v1, const host::Value& v2,
                                const host::Value& v3) override;
  // Writes the pages from the declaration at the table's places, as the
  // table's preview rules say (refillPreview, preview_refill.h): the amounts
  // in the order of the table's positions, the cost choice from the
  // position of its Choice row. Answers the declaration.
  host::Value WypelnijFormularzPodgladu();

 protected:
  virtual std::shared_ptr<FieldDeclarationHeader> newHeader() const = 0;
  virtual const host::ClassObject& headerClass() const = 0;
  virtual std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> newTaxpayerIdentifier() const = 0;

 private:
  void makePayer();
  void makeTaxpayer();
  void addObligationAndForeignNumber(host::EDeklaracjaIdentyfikatorOsobyFizycznej& taxpayer);
  const FieldDeclaration& table_;
};

// The declaration of one edition: it makes the edition's header class and
// taxpayer identifier class (each default-constructible, the header with its
// class object as Class(); by default the form library's identifier).
template <class Header, class Identifier = host::EDeklaracjaIdentyfikatorOsobyFizycznej>
class FieldEDeclarationOf : public FieldEDeclaration {
 public:
  using FieldEDeclaration::FieldEDeclaration;

 protected:
  std::shared_ptr<FieldDeclarationHeader> newHeader() const override { return std::make_shared<Header>(); }
  const host::ClassObject& headerClass() const override { return Header::Class(); }
  std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> newTaxpayerIdentifier() const override {
    return std::make_shared<Identifier>();
  }
};

// The Polish or the foreign address of the ten places `parts`, taken as they
// stand: Polish when the country's code is "PL", in a container of the
// table's kind, laid out as the table says (editions 2009 and 2011 declare
// theirs in the default layout).
std::shared_ptr<host::EDeklaracjaAdres> addressFrom(const FieldDeclaration& table, const AddressPlaces& parts);

// Registers an edition's classes (the taxpayer identifier's too, when it
// has one) with the signed-declaration reader for its form code in its
// variant, in the namespace of its "xmlns".
std::vector<std::string> formNamespaces(const FieldDeclaration& table);
template <class Declaration, class Header, class Identifier = void>
void registerFieldDeclarationTemplates(const FieldDeclaration& table) {
  std::function<std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej>()> identifier;
  if constexpr (!std::is_void_v<Identifier>) identifier = [] { return std::make_shared<Identifier>(); };
  host::registerDeclarationTemplate({std::string(table.formCode), std::string(table.variant),
                                     [] { return std::make_shared<Declaration>(); },
                                     [] { return std::make_shared<Header>(); }, identifier, formNamespaces(table)});
}

// Defines, inside an edition's namespace, the edition's two classes
// declared in its edeclaration.h: for (2013, table) the class objects of
// EDeklaracjaPit112013 and EDeklaracjaNaglowekPit112013 (under these names,
// derived directly from the form library's EDEKLARACJA and
// EDEKLARACJANAGLOWEK), their class functions EDEKLARACJAPIT112013 and
// EDEKLARACJANAGLOWEKPIT112013, and their constructors over the table.
// With a label of letters, the class names take it as `v` ("2015a") and the
// class functions as `V` ("2015A").
#define TAXSLIP_FIELD_DECLARATION_CLASSES(year, table) TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED(year, year, table)
#define TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED(v, V, table)                                                \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11##v, "EDeklaracjaNaglowekPit11" #v,                          \
                       ::host::EDeklaracjaNaglowek::Class())                                                \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11##v, "EDeklaracjaPit11" #v, ::host::EDeklaracja::Class())            \
  const ::host::ClassObject& EDEKLARACJAPIT11##V() { return EDeklaracjaPit11##v::Class(); }                 \
  const ::host::ClassObject& EDEKLARACJANAGLOWEKPIT11##V() { return EDeklaracjaNaglowekPit11##v::Class(); } \
  EDeklaracjaNaglowekPit11##v::EDeklaracjaNaglowekPit11##v() : FieldDeclarationHeader(table) {}             \
  EDeklaracjaPit11##v::EDeklaracjaPit11##v() : FieldEDeclarationOf(table) {}

// Defines, beside TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED, the edition's taxpayer
// identifier class EDeklaracjaIdentyfikatorOsobyFizycznejPit11<v>, derived
// directly from the form library's EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ,
// its class function EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11<V>, and the
// edition's registerTemplates(), which registers the three classes over the
// table.
#define TAXSLIP_FIELD_DECLARATION_IDENTIFIER_NAMED(v, V, table)                                                    \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v,                                             \
                       "EDeklaracjaIdentyfikatorOsobyFizycznejPit11" #v,                                           \
                       ::host::EDeklaracjaIdentyfikatorOsobyFizycznej::Class())                                    \
  const ::host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11##V() {                                    \
    return EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v::Class();                                                \
  }                                                                                                                \
  void registerTemplates() {                                                                                       \
    ::taxslip::editions::registerFieldDeclarationTemplates<EDeklaracjaPit11##v, EDeklaracjaNaglowekPit11##v,       \
                                                           EDeklaracjaIdentyfikatorOsobyFizycznejPit11##v>(table); \
  }

}  // namespace taxslip::editions
