// File: editions/V25/edeclaration.h
//
// The e-declaration classes of edition V25 (accounting year 2019): the
// declaration `EDeklaracjaPit11v25` (PIT-11 for the open employee, PIT-11Z
// for the employees in aPit11WieluPracownikow when `lZbiorcza` is true), its
// header `EDeklaracjaNaglowekPit11v25` and the taxpayer's identifier
// `EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25`. They run the shared
// e-declaration of editions/common/collective_forms/edeclaration.h with this edition's tables
// (edeclaration.cpp); their class objects derive directly from the form
// library's EDEKLARACJA, EDEKLARACJANAGLOWEK and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ.
//
//   auto d = EDEKLARACJAPIT11V25().New();   a new declaration
//   d->lZbiorcza = true;                    collective: aPit11WieluPracownikow
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include "editions/common/collective_forms/edeclaration.h"

namespace taxslip::v25 {

class EDeklaracjaNaglowekPit11v25 : public editions::CollectiveFormHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit11v25)
 public:
  EDeklaracjaNaglowekPit11v25();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25 : public editions::CollectiveFormIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25)
 public:
  EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25();
};

class EDeklaracjaPit11v25
    : public editions::CollectiveFormDeclarationOf<EDeklaracjaNaglowekPit11v25,
                                                   EDeklaracjaIdentyfikatorOsobyFizycznejPit11v25> {
  TAXSLIP_CLASS(EDeklaracjaPit11v25)
 public:
  EDeklaracjaPit11v25();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT11V25();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V25();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25();

// The edition's e-declaration tables.
extern const editions::EDeclarationTables kEDeclaration;

// Registers the classes with the signed-declaration reader for "PIT-11" and
// "PIT-11Z" in variant "25".
void registerTemplates();

}  // namespace taxslip::v25
