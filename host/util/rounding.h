// File: host/util/rounding.h
//
// Rounding of the utility library (`ZAOKRAGLIJ`) and the amount helpers built
// on it. All rounding of amounts goes through here.
//
// Rounding is half away from zero on the number's decimal value: a double
// is taken as the shortest decimal text that reads back as the same double
// (1.005 is "1.005", not 1.00499999999999989...), and that text is rounded
// digit by digit. So 0.125 gives 0.13, -0.125 gives -0.13, 2.675 gives 2.68
// and 959.5599999 gives 959.56. No scaling by powers of ten and no cast to an
// integer is involved, so large amounts neither drift nor overflow.
#pragma once

namespace host {

// `x` rounded to `decimals` decimal places (the whole part of `decimals`
// counts; a negative count rounds to tens, hundreds, ...). Not-a-number and
// the infinities come back unchanged; a result of zero is +0, never -0.
double ZAOKRAGLIJ(double x, double decimals);

// An amount rounded to the grosz (two decimals).
double roundAmount(double x);

// The sum of two amounts, rounded to the grosz: summing pays one by one with
// this keeps every partial sum exact to two decimals (685.40 + 274.16 is
// 959.56, not 959.5600000000001).
double addAmounts(double a, double b);

}  // namespace host
