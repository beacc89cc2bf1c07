// File: editions/2015B/edeclaration.h
//
// The e-declaration classes of edition 2015B (accounting year 2015): the declaration
// `EDeklaracjaPit112015b` (PIT-11 (22) for the open employee, single only),
// its header `EDeklaracjaNaglowekPit112015b` and the taxpayer's identifier
// `EDeklaracjaIdentyfikatorOsobyFizycznejPit112015b` with the kind of tax
// obligation and the foreign identity number. They run the declaration by
// page field of editions/common/field_number_forms/single_declaration.h with this edition's
// table (edeclaration_tables.h), the preview of a signed declaration
// included; their class objects derive directly from the form library's
// EDEKLARACJA, EDEKLARACJANAGLOWEK and EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ.
//
//   auto d = EDEKLARACJAPIT112015B().New();   a new declaration
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include "editions/common/foreign_identity.h"
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2015b {

class EDeklaracjaNaglowekPit112015b : public editions::FieldDeclarationHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112015b)
 public:
  EDeklaracjaNaglowekPit112015b();
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit112015b : public editions::ForeignIdentityIdentifier {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit112015b)
};

class EDeklaracjaPit112015b
    : public editions::FieldEDeclarationOf<EDeklaracjaNaglowekPit112015b,
                                           EDeklaracjaIdentyfikatorOsobyFizycznejPit112015b> {
  TAXSLIP_CLASS(EDeklaracjaPit112015b)
 public:
  EDeklaracjaPit112015b();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112015B();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112015B();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112015B();

// Registers the classes with the signed-declaration reader for "PIT-11" in
// variant "22".
void registerTemplates();

}  // namespace taxslip::e2015b
