// File: editions/2015B/edeclaration.cpp
//
// Edition 2015B's three e-declaration classes over the declaration by page
// field, with its table (edeclaration_tables.h).
#include "editions/2015B/edeclaration.h"

#include "editions/2015B/edeclaration_tables.h"

namespace taxslip::e2015b {

TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED(2015b, 2015B, kDeclaration)
TAXSLIP_FIELD_DECLARATION_IDENTIFIER_NAMED(2015b, 2015B, kDeclaration)

}  // namespace taxslip::e2015b
