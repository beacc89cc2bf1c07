// File: editions/2015B/edition_2015b.h
//
// Edition 2015B (accounting year 2015) as one value: three pages addressed
// by field number (no box map) with the three-page forms' page handlers, the serialised
// stored form read back after every write, the five-field dialog and the
// fill over the employee table.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2015b {

const editions::Edition& edition();

}  // namespace taxslip::e2015b
