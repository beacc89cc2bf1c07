// File: editions/V24/edeclaration.h
//
// The e-declaration classes of edition V24 (accounting year 2018): the
// declaration `EDeklaracjaPit11v24` (PIT-11 for the open employee, PIT-11Z
// for the employees in aPit11WieluPracownikow when `lZbiorcza` is true), its
// header `EDeklaracjaNaglowekPit11v24` and the taxpayer's identifier
// `EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24`. They run the shared
// e-declaration of editions/common/collective_forms/edeclaration.h over this edition's page
// fields and tables (edeclaration_tables.h); their class objects derive
// directly from the form library's EDEKLARACJA, EDEKLARACJANAGLOWEK and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ.
#pragma once

#include "editions/common/collective_forms/edeclaration.h"

namespace taxslip::v24 {

class EDeklaracjaNaglowekPit11v24 : public editions::CollectiveFormHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit11v24)
 public:
  EDeklaracjaNaglowekPit11v24();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24 : public editions::CollectiveFormIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24)
 public:
  EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24();
};

class EDeklaracjaPit11v24
    : public editions::CollectiveFormDeclarationOf<EDeklaracjaNaglowekPit11v24,
                                                   EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24> {
  TAXSLIP_CLASS(EDeklaracjaPit11v24)
 public:
  EDeklaracjaPit11v24();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT11V24();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V24();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V24();

// The edition's e-declaration tables.
extern const editions::EDeclarationTables kEDeclaration;

// Registers the classes with the signed-declaration reader for "PIT-11" and
// "PIT-11Z" in variant "24".
void registerTemplates();

}  // namespace taxslip::v24
