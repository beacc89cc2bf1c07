// File: editions/2011/edeclaration.cpp
//
// Edition 2011's two e-declaration classes over its tables.
#include "editions/2011/edeclaration.h"

#include "editions/2011/form_tables.h"

namespace taxslip::e2011 {

TAXSLIP_CAPTIONED_DECLARATION_CLASSES(2011, kForm)

}  // namespace taxslip::e2011
