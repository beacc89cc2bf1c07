// File: editions/2016/edition_2016.h
//
// Edition 2016 (accounting years 2016 and 2017) as one value: three pages
// addressed by field number (no box map) with the three-page forms' page handlers, the
// serialised stored form read back after every write, the seven-field
// dialog and the fill over the business directories.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2016 {

const editions::Edition& edition();

}  // namespace taxslip::e2016
