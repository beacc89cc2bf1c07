// File: editions/V27/payroll_sums.h
//
// Edition V27's summing of the fill from payroll: the shared rules of
// editions/common/collective_forms/fill_sums.h driven by V27's tables (payroll_sums.cpp):
// ten income rows, rows 8 and 9 for employment of income kinds "P" and "Ż",
// row 10 the catch-all row, the amount boxes 29 to 98 with the signer in box
// 97 cell 1.
//
//   PayrollSums sums({"Kowalski", "Jan"}, kV27Sums, year);  // once per filled employee
//   sums.startRecord(rodzPrz);                    // per employee record
//   for (pay : pays) sums.add(*pay);
//   sums.closeRecord(typUmowy, rodzPrz);
//   for (const BoxWrite& w : sums.placement(signer)) ...   // after the last record
#pragma once

#include "editions/common/collective_forms/fill_sums.h"

namespace taxslip::v27 {

using namespace editions::fill;  // the groups, measures, yearly sums and BoxWrite

// Edition V27's tables.
extern const SumsTables kV27Sums;

}  // namespace taxslip::v27
