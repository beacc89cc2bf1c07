// File: editions/V27/edeclaration.h
//
// The e-declaration classes of edition V27 (accounting years from 2021 on):
// the declaration `EDeklaracjaPit11v27` (PIT-11 for the open employee,
// PIT-11Z for the employees in aPit11WieluPracownikow when `lZbiorcza` is
// true), its header `EDeklaracjaNaglowekPit11v27` and the taxpayer's
// identifier `EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27` with the
// foreign identity number. They run the shared e-declaration of
// editions/common/collective_forms/edeclaration.h with this edition's tables
// (edeclaration.cpp, edeclaration_positions.h); their class objects derive
// directly from the form library's EDEKLARACJA, EDEKLARACJANAGLOWEK and
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ. This edition's entries do not
// create the declaration yet: they show kNoSchemasMessage (neither builds a
// declaration, opens the chooser, changes aPit11WieluPracownikow or touches
// the open form); the classes are complete all the same.
//
//   auto d = EDEKLARACJAPIT11V27().New();   a new declaration
//   d->lZbiorcza = true;                    collective: aPit11WieluPracownikow
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include <string_view>

#include "editions/common/collective_forms/edeclaration.h"

namespace taxslip::v27 {

class EDeklaracjaNaglowekPit11v27 : public editions::CollectiveFormHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit11v27)
 public:
  EDeklaracjaNaglowekPit11v27();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27 : public editions::CollectiveFormIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27)
 public:
  EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27();
};

class EDeklaracjaPit11v27
    : public editions::CollectiveFormDeclarationOf<EDeklaracjaNaglowekPit11v27,
                                                   EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27> {
  TAXSLIP_CLASS(EDeklaracjaPit11v27)
 public:
  EDeklaracjaPit11v27();
};

// Class functions (EDEKLARACJAPIT11V27 ...): the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT11V27();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V27();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27();

// The edition's e-declaration tables.
extern const editions::EDeclarationTables kEDeclaration;

// What the e-declaration button's entries tell the user instead of writing a
// declaration.
inline constexpr std::string_view kNoSchemasMessage =
    "W chwili przygotowywania tej wersji programu nie były dostępne nowe wersje schem dla e-deklaracji."
    "\r\n\r\n"
    "E-deklaracja dla tego formularza będzie dostępna wkrótce";

// The box map in FMapa; a RuntimeError when FMapa holds none.
host::FORMMAPA& boxMapV27();

// Registers the classes with the signed-declaration reader for "PIT-11" and
// "PIT-11Z" in variant "27".
void registerTemplates();

}  // namespace taxslip::v27
