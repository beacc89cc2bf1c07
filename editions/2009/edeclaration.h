// File: editions/2009/edeclaration.h
//
// The e-declaration classes of edition 2009: the declaration
// `EDeklaracjaPit112009` and its header `EDeklaracjaNaglowekPit112009`, which
// run the e-declaration of editions/common/captioned_forms/edeclaration.h with
// this edition's tables (form_tables.h). Their class objects derive directly
// from the form library's EDEKLARACJA and EDEKLARACJANAGLOWEK.
//
//   auto d = EDEKLARACJAPIT112009().New();   a new declaration
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include "editions/common/captioned_forms/edeclaration.h"

namespace taxslip::e2009 {

class EDeklaracjaNaglowekPit112009 : public editions::captioned::CaptionedHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112009)
 public:
  EDeklaracjaNaglowekPit112009();
};

class EDeklaracjaPit112009 : public editions::captioned::CaptionedDeclarationOf<EDeklaracjaNaglowekPit112009> {
  TAXSLIP_CLASS(EDeklaracjaPit112009)
 public:
  EDeklaracjaPit112009();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112009();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112009();

}  // namespace taxslip::e2009
