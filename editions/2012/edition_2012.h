// File: editions/2012/edition_2012.h
//
// Edition 2012 as one Edition value.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2012 {

const editions::Edition& edition();

}  // namespace taxslip::e2012
