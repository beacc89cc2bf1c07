// File: editions/common/captioned_forms/edeclaration.h
//
// The e-declaration of editions 2009 and 2011 (captioned_forms/form.h), read from the
// pages of the open form (F) as they stand: a document with no namespace of
// its own that names its schema by location on the tax authority's
// e-declaration server (HostSettings::schemaServer); the header with the
// edition's codes and either the period (2009: fields 2 and 3, at P_4 and
// P_5) or the year (2011); the payer (a natural person when the payer kind
// reads as 2, else a firm) and the taxpayer, each with a Polish or foreign
// address by the country's code; page-2 fields 1 to 47 and the four-way
// choice of page 1 as positions, row by row; the ORD-ZU attachment when the
// open one holds anything.
//
// Each edition derives its two classes (with its own class names, whose
// class objects derive directly from the form library's EDEKLARACJA and
// EDEKLARACJANAGLOWEK): its header from CaptionedHeader, its declaration from
// CaptionedDeclarationOf<its header>.
#pragma once

#include <memory>
#include <string>

#include "editions/common/captioned_forms/form.h"
#include "host/edecl/edeklaracja.h"

namespace taxslip::editions::captioned {

class CaptionedHeader : public host::EDeklaracjaNaglowek {
 public:
  explicit CaptionedHeader(const CaptionedForm& f) : form_(f) {}
  // Form code "PIT-11", the edition's system code, "PIT", "Z" (and its schema
  // version when it has one); the variant; the purpose of filing, untrimmed,
  // at the edition's position; the period prepared from the trimmed dates, or
  // the year trimmed; the office code prepared from the untrimmed office
  // field. Then the base's Stworz; answers the header.
  std::shared_ptr<host::EDeklaracjaNaglowek> Stworz() override;

 private:
  const CaptionedForm& form_;
};

class CaptionedDeclaration : public host::EDeklaracja {
 public:
  explicit CaptionedDeclaration(const CaptionedForm& f);

  // The header (made once per object), the statement, the payer and the
  // taxpayer (new on every build), the positions, the ORD-ZU attachment,
  // then the base's Stworz. Answers the declaration.
  std::shared_ptr<host::EDeklaracja> Stworz() override;
  // The base's root with "xmlns:xsi" and "xsi:noNamespaceSchemaLocation".
  host::XmlElementRef StworzXML() override;
  // The base's answer kept in oXMLDeklaracja; the taxpayer as "Podmiot2".
  host::Value StworzPoPodmiocieXML(const host::XmlElementRef& parent = nullptr) override;
  // "PIT-11", " dla " and the taxpayer's NIP when there is one, the period
  // (2009: " od ... do ..." always; 2011: each part only when not empty),
  // " korekta" for purpose 2; "Nieokreślony" before the header is made.
  std::string PobierzKodNazwe() override;
  // The period or year and office rows and the purpose rows (with the
  // edition's own header), then the payer and the taxpayer.
  host::Value WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) override;

 protected:
  virtual std::shared_ptr<host::EDeklaracjaNaglowek> newHeader() const = 0;
  virtual const host::ClassObject& headerClass() const = 0;

 private:
  const CaptionedForm& form_;
};

template <class Header>
class CaptionedDeclarationOf : public CaptionedDeclaration {
 public:
  using CaptionedDeclaration::CaptionedDeclaration;

 protected:
  std::shared_ptr<host::EDeklaracjaNaglowek> newHeader() const override { return std::make_shared<Header>(); }
  const host::ClassObject& headerClass() const override { return Header::Class(); }
};

// The statement every declaration of these editions carries.
inline constexpr const char* kStatement =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie obowiązkom "
    "płatnika.";


}  // namespace taxslip::editions::captioned

// Defines, inside an edition's namespace, the two classes declared in its
// edeclaration.h for (2009, kForm): the class objects of EDeklaracjaPit112009
// and EDeklaracjaNaglowekPit112009, their class functions
// EDEKLARACJAPIT112009 and EDEKLARACJANAGLOWEKPIT112009, and their
// constructors over the table kForm.
#define TAXSLIP_CAPTIONED_DECLARATION_CLASSES(year, form)                                                         \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekPit11##year, "EDeklaracjaNaglowekPit11" #year,                          \
                       ::host::EDeklaracjaNaglowek::Class())                                                      \
  TAXSLIP_DEFINE_CLASS(EDeklaracjaPit11##year, "EDeklaracjaPit11" #year, ::host::EDeklaracja::Class())            \
  const ::host::ClassObject& EDEKLARACJAPIT11##year() { return EDeklaracjaPit11##year::Class(); }                 \
  const ::host::ClassObject& EDEKLARACJANAGLOWEKPIT11##year() { return EDeklaracjaNaglowekPit11##year::Class(); } \
  EDeklaracjaNaglowekPit11##year::EDeklaracjaNaglowekPit11##year() : CaptionedHeader(form) {}                     \
  EDeklaracjaPit11##year::EDeklaracjaPit11##year() : CaptionedDeclarationOf(form) {}
