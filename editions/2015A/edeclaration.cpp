// File: editions/2015A/edeclaration.cpp
//
// Edition 2015A's two e-declaration classes over the declaration by page
// field, with its table (edeclaration_tables.h).
#include "editions/2015A/edeclaration.h"

#include "editions/2015A/edeclaration_tables.h"

namespace taxslip::e2015a {

TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED(2015a, 2015A, kDeclaration)

void registerTemplates() {
  editions::registerFieldDeclarationTemplates<EDeklaracjaPit112015a, EDeklaracjaNaglowekPit112015a>(kDeclaration);
}

}  // namespace taxslip::e2015a
