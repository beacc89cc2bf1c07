// File: editions/2015A/edeclaration.cpp
//
// Edition 2015A's two e-declaration classes over the two-page forms'
// declaration, with its table (edeclaration_tables.h).
#include "editions/2015A/edeclaration.h"

#include "editions/2015A/edeclaration_tables.h"

namespace taxslip::e2015a {

TAXSLIP_TWO_PAGE_DECLARATION_CLASSES_NAMED(2015a, 2015A, kDeclaration)

void registerTemplates() {
  editions::registerTwoPageTemplates<EDeklaracjaPit112015a, EDeklaracjaNaglowekPit112015a>(kDeclaration);
}

}  // namespace taxslip::e2015a
