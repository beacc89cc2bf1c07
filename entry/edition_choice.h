// File: entry/edition_choice.h
//
// The year table: which edition's window entry opens the form for an
// accounting year.
#pragma once

#include <string_view>

#include "host/runtime/date.h"
#include "host/runtime/value.h"

namespace taxslip {

// The exported name of the window entry of the edition that serves
// `accountingYear`, or "" when no edition does (a year that is not a number,
// or a fraction such as 2013.5 between 2010 and 2016). `today` decides 2014:
// a computer whose date is still before 2014 opens edition 2013, otherwise
// edition 2015A; it is read only for that year.
std::string_view windowEntryForYear(const host::Value& accountingYear, host::Date today);

// True for the years up to 2008, which open edition 2009 after a notice.
bool isRetiredYear(const host::Value& accountingYear);

}  // namespace taxslip
