// File: editions/2013/edeclaration.h
//
// The e-declaration classes of edition 2013: the declaration
// `EDeklaracjaPit112013` (PIT-11 (20) for the open employee, single only) and
// its header `EDeklaracjaNaglowekPit112013`. They run the declaration by
// page field of editions/common/field_number_forms/single_declaration.h with this
// edition's table (edeclaration.cpp); their class objects derive directly
// from the form library's EDEKLARACJA and EDEKLARACJANAGLOWEK.
//
//   auto d = EDEKLARACJAPIT112013().New();   a new declaration
//   d->Aktywuj();                            built, written, its rows shown
#pragma once

#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2013 {

class EDeklaracjaNaglowekPit112013 : public editions::FieldDeclarationHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112013)
 public:
  EDeklaracjaNaglowekPit112013();
};

class EDeklaracjaPit112013 : public editions::FieldEDeclarationOf<EDeklaracjaNaglowekPit112013> {
  TAXSLIP_CLASS(EDeklaracjaPit112013)
 public:
  EDeklaracjaPit112013();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112013();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112013();

}  // namespace taxslip::e2013
