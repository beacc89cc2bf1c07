// File: editions/V24/edition_v24.h
//
// Edition V24 (accounting year 2018) as one value: three pages addressed by
// field number (no box map) with V24's page handlers, its FormData slots,
// codec key "24", the exported names of its buttons' actions.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v24 {

const editions::Edition& edition();

}  // namespace taxslip::v24
