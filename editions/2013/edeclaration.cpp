// File: editions/2013/edeclaration.cpp
//
// Edition 2013's two e-declaration classes over the declaration by page
// field, with its table (edeclaration_tables.h).
#include "editions/2013/edeclaration.h"

#include "editions/2013/edeclaration_tables.h"

namespace taxslip::e2013 {

TAXSLIP_FIELD_DECLARATION_CLASSES(2013, kDeclaration)

}  // namespace taxslip::e2013
