// File: editions/2015A/edition_2015a.h
//
// Edition 2015A (accounting year 2014) as one value: two pages addressed by
// field number (no box map) with 2015A's page handlers, its FormData slots,
// the exported names of its buttons' actions; no printing.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2015a {

const editions::Edition& edition();

}  // namespace taxslip::e2015a
