// File: editions/2013/edition_2013.h
//
// Edition 2013 as one Edition value.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2013 {

const editions::Edition& edition();

}  // namespace taxslip::e2013
