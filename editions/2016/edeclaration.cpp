// File: editions/2016/edeclaration.cpp
//
// Edition 2016's three e-declaration classes over the declaration by page
// field, with its table (edeclaration_tables.h).
#include "editions/2016/edeclaration.h"

#include "editions/2016/edeclaration_tables.h"

namespace taxslip::e2016 {

TAXSLIP_FIELD_DECLARATION_CLASSES_NAMED(2016, 2016, kDeclaration)
TAXSLIP_FIELD_DECLARATION_IDENTIFIER_NAMED(2016, 2016, kDeclaration)

}  // namespace taxslip::e2016
