// File: host/util/dates.h
//
// The utility library's calendar operations: the first and last day of a
// year, the last day of a month, and the year, month and day of a date held
// in a `Value` (as table fields and host variables hold them).
//
// A year or month arrives as a number of the host's language (a double; the
// host variable `RokKsiegowy` may even hold 2013.5): its whole part counts,
// the fraction is dropped. A year outside 1..9999 or a month outside 1..12
// gives the empty date, as the language answers for a date that cannot be.
#pragma once

#include "host/runtime/date.h"
#include "host/runtime/value.h"

namespace host {

// 1 January of `year`.
Date PIERWSZYDZIENROKU(double year);
// 31 December of `year`.
Date OSTATNIDZIENROKU(double year);
// The last day of `month` of `year` (29 February in a leap year).
Date OSTATNIDZIENMIESIACA(double year, double month);

// The same for arguments of any kind: a number as above; anything else
// (nothing, a text, a date, ...) is a RuntimeError naming the operation.
Date PIERWSZYDZIENROKU(const Value& year);
Date OSTATNIDZIENROKU(const Value& year);
Date OSTATNIDZIENMIESIACA(const Value& year, const Value& month);

// The year, month and day of a date value; 0 for the empty date and for
// nothing (a field or variable that holds no date yet). Any other kind is a
// RuntimeError.
double yearOf(const Value& date);
double monthOf(const Value& date);
double dayOf(const Value& date);

}  // namespace host
