// File: editions/2016/edeclaration.h
//
// The e-declaration classes of edition 2016 (accounting years 2016 and 2017): the declaration
// `EDeklaracjaPit112016` (PIT-11 (23) for the open employee, single only),
// its header `EDeklaracjaNaglowekPit112016` and the taxpayer's identifier
// `EDeklaracjaIdentyfikatorOsobyFizycznejPit112016` with the kind of tax
// obligation and the foreign identity number. They run the declaration by
// page field of editions/common/field_number_forms/single_declaration.h with this edition's
// table (edeclaration_tables.h), the preview of a signed declaration
// included; their class objects derive directly from the form library's
// EDEKLARACJA, EDEKLARACJANAGLOWEK and EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ.
//
//   auto d = EDEKLARACJAPIT112016().New();   a new declaration
//   d->Aktywuj();                          built, written, its rows shown
#pragma once

#include "editions/common/foreign_identity.h"
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2016 {

class EDeklaracjaNaglowekPit112016 : public editions::FieldDeclarationHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112016)
 public:
  EDeklaracjaNaglowekPit112016();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit112016 : public editions::ForeignIdentityIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit112016)
};

class EDeklaracjaPit112016
    : public editions::FieldEDeclarationOf<EDeklaracjaNaglowekPit112016,
                                           EDeklaracjaIdentyfikatorOsobyFizycznejPit112016> {
  TAXSLIP_CLASS(EDeklaracjaPit112016)
 public:
  EDeklaracjaPit112016();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112016();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112016();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112016();

// Registers the classes with the signed-declaration reader for "PIT-11" in
// variant "23".
void registerTemplates();

}  // namespace taxslip::e2016
