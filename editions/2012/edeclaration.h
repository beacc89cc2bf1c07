// File: editions/2012/edeclaration.h
//
// The e-declaration classes of edition 2012: the declaration
// `EDeklaracjaPit112012` (PIT-11 (19) for the open employee, single only) and
// its header `EDeklaracjaNaglowekPit112012`. They run the declaration by
// page field of editions/common/field_number_forms/single_declaration.h with this
// edition's table (edeclaration.cpp); their class objects derive directly
// from the form library's EDEKLARACJA and EDEKLARACJANAGLOWEK.
//
//   auto d = EDEKLARACJAPIT112012().New();   a new declaration
//   d->Aktywuj();                            built, written, its rows shown
#pragma once

#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2012 {

class EDeklaracjaNaglowekPit112012 : public editions::FieldDeclarationHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112012)
 public:
  EDeklaracjaNaglowekPit112012();
};

class EDeklaracjaPit112012 : public editions::FieldEDeclarationOf<EDeklaracjaNaglowekPit112012> {
  TAXSLIP_CLASS(EDeklaracjaPit112012)
 public:
  EDeklaracjaPit112012();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112012();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112012();

}  // namespace taxslip::e2012
