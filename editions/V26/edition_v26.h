// File: editions/V26/edition_v26.h
//
// The tables of edition V26 (accounting year 2020): pages, FormData slots,
// box map, derived boxes of pages 2 and 3, codec key and the exported names
// of its buttons' actions.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v26 {

const editions::Edition& edition();

}  // namespace taxslip::v26
