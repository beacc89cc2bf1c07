// File: editions/2015A/edeclaration.h
//
// The e-declaration classes of edition 2015A (accounting year 2014): the
// declaration `EDeklaracjaPit112015a` (PIT-11 of variant 21 for the open
// employee) and its header `EDeklaracjaNaglowekPit112015a`, the declaration
// by page field (editions/common/field_number_forms/single_declaration.h) with this
// edition's table, the preview of a signed declaration included; their
// class objects derive directly from the form library's EDEKLARACJA and
// EDEKLARACJANAGLOWEK.
//
//   auto d = EDEKLARACJAPIT112015A().New();   a new declaration
//   d->Aktywuj();                             built, written, its rows shown
#pragma once

#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2015a {

class EDeklaracjaNaglowekPit112015a : public editions::FieldDeclarationHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112015a)
 public:
  EDeklaracjaNaglowekPit112015a();
};

class EDeklaracjaPit112015a : public editions::FieldEDeclarationOf<EDeklaracjaNaglowekPit112015a> {
  TAXSLIP_CLASS(EDeklaracjaPit112015a)
 public:
  EDeklaracjaPit112015a();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112015A();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112015A();

// Registers the classes with the signed-declaration reader for "PIT-11" in
// variant "21".
void registerTemplates();

}  // namespace taxslip::e2015a
