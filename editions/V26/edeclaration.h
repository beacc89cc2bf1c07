// File: editions/V26/edeclaration.h
//
// The e-declaration classes of edition V26 (accounting year 2020): the
// declaration `EDeklaracjaPit11v26` (PIT-11 for the open employee, PIT-11Z
// for the employees in aPit11WieluPracownikow when `lZbiorcza` is true), its
// header `EDeklaracjaNaglowekPit11v26` and the taxpayer's identifier
// `EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26`. They run the shared
// e-declaration of editions/common/collective_forms/edeclaration.h with this edition's tables
// (edeclaration.cpp); their class objects derive directly from the form
// library's EDEKLARACJA, EDEKLARACJANAGLOWEK and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ.
//
//   auto d = EDEKLARACJAPIT11V26().New();   a new declaration
//   d->lZbiorcza = true;                    collective: aPit11WieluPracownikow
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include "editions/common/collective_forms/edeclaration.h"

namespace taxslip::v26 {

class EDeklaracjaNaglowekPit11v26 : public editions::CollectiveFormHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit11v26)
 public:
  EDeklaracjaNaglowekPit11v26();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26 : public editions::CollectiveFormIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26)
 public:
  EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26();
};

class EDeklaracjaPit11v26
    : public editions::CollectiveFormDeclarationOf<EDeklaracjaNaglowekPit11v26,
                                                   EDeklaracjaIdentyfikatorOsobyFizycznejPit11v26> {
  TAXSLIP_CLASS(EDeklaracjaPit11v26)
 public:
  EDeklaracjaPit11v26();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT11V26();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V26();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26();

// The edition's e-declaration tables.
extern const editions::EDeclarationTables kEDeclaration;

// Registers the classes with the signed-declaration reader for "PIT-11" and
// "PIT-11Z" in variant "26".
void registerTemplates();

}  // namespace taxslip::v26
