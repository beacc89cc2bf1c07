// File: editions/2011/edeclaration.h
//
// The e-declaration classes of edition 2011: the declaration
// `EDeklaracjaPit112011` and its header `EDeklaracjaNaglowekPit112011`, which
// run the e-declaration of editions/common/captioned_forms/edeclaration.h with
// this edition's tables (form_tables.h). Their class objects derive directly
// from the form library's EDEKLARACJA and EDEKLARACJANAGLOWEK.
//
//   auto d = EDEKLARACJAPIT112011().New();   a new declaration
//   d->Aktywuj();                           built, written, its rows shown
#pragma once

#include "editions/common/captioned_forms/edeclaration.h"

namespace taxslip::e2011 {

class EDeklaracjaNaglowekPit112011 : public editions::captioned::CaptionedHeader {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit112011)
 public:
  EDeklaracjaNaglowekPit112011();
};

class EDeklaracjaPit112011 : public editions::captioned::CaptionedDeclarationOf<EDeklaracjaNaglowekPit112011> {
  TAXSLIP_CLASS(EDeklaracjaPit112011)
 public:
  EDeklaracjaPit112011();
};

// Class functions: the class objects, made once.
const host::ClassObject& EDEKLARACJAPIT112011();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT112011();

}  // namespace taxslip::e2011
