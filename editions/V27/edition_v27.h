// File: editions/V27/edition_v27.h
//
// Edition V27 (accounting years from 2021 on) as one value: pages, FormData
// slots, box map, derived boxes of pages 2 and 3, codec key, the exported
// names of its buttons' actions, the tables of its fill and of its
// e-declaration.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v27 {

const editions::Edition& edition();

}  // namespace taxslip::v27
