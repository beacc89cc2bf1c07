// File: editions/V26/edition_v26.h
//
// Edition V26 (accounting year 2020) as one value: pages, FormData slots,
// box map, derived boxes of pages 2 and 3, codec key, the exported names of
// its buttons' actions, the tables of its fill and of its e-declaration.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v26 {

const editions::Edition& edition();

}  // namespace taxslip::v26
