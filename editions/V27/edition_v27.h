// File: editions/V27/edition_v27.h
//
// The tables of edition V27 (accounting years from 2021 on): pages, FormData
// slots, box map, derived boxes of pages 2 and 3, codec key and the exported
// names of its buttons' actions.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::v27 {

const editions::Edition& edition();

}  // namespace taxslip::v27
