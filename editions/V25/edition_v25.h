// File: editions/V25/edition_v25.h
//
// The tables of edition V25 (accounting year 2019): pages, FormData slots,
// box map, derived boxes of pages 2 and 3, codec key and the exported names
// of its buttons' actions.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v25 {

const editions::Edition& edition();

}  // namespace taxslip::v25
