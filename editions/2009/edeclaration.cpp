// File: editions/2009/edeclaration.cpp
//
// Edition 2009's two e-declaration classes over its tables.
#include "editions/2009/edeclaration.h"

#include "editions/2009/form_tables.h"

namespace taxslip::e2009 {

TAXSLIP_CAPTIONED_DECLARATION_CLASSES(2009, kForm)

}  // namespace taxslip::e2009
