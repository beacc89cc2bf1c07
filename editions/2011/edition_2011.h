// File: editions/2011/edition_2011.h
//
// Edition 2011 as one `Edition` value (edition_2011.cpp), registered by
// editions/common/edition_registration.h.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2011 {

const editions::Edition& edition();

}  // namespace taxslip::e2011
