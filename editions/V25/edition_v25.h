// File: editions/V25/edition_v25.h
//
// Edition V25 (accounting year 2019) as one value: pages, FormData slots,
// box map, derived boxes of pages 2 and 3, codec key, the exported names of
// its buttons' actions, the tables of its fill and of its e-declaration.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v25 {

const editions::Edition& edition();

}  // namespace taxslip::v25
