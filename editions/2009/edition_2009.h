// File: editions/2009/edition_2009.h
//
// Edition 2009 as one `Edition` value (edition_2009.cpp), registered by
// editions/common/edition_registration.h.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2009 {

const editions::Edition& edition();

}  // namespace taxslip::e2009
