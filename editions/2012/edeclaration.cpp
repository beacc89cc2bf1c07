// File: editions/2012/edeclaration.cpp
//
// Edition 2012's two e-declaration classes over the declaration by page
// field, with its table (edeclaration_tables.h).
#include "editions/2012/edeclaration.h"

#include "editions/2012/edeclaration_tables.h"

namespace taxslip::e2012 {

TAXSLIP_FIELD_DECLARATION_CLASSES(2012, kDeclaration)

}  // namespace taxslip::e2012
