// File: editions/common/collective_forms/payroll_walk.h
//
// The part of the fill from payroll that editions V24 to V27 walk alike:
// the walk over the person's employee records (the payroll library's employee enumerator,
// with or without merging the person's other records) and, per record, over
// the twelve months of the accounting year under either pay rule, handing
// each payroll record to the edition's sums.
//
//   gatherPayroll(c, kept, sums);   // sums: the edition's RecordSums
#pragma once

#include "editions/common/fill/fill_identity.h"
#include "editions/common/fill/fill_choice.h"
#include "host/payroll/placa.h"
#include "host/table/work_area.h"

namespace taxslip::editions::fill {

// What the walk hands the pay of one accepted employee record to: the
// record opens (its fields current), each of its payroll records, the
// record closes (the current table's record again, as the enumerator left
// it).
class RecordSums {
 public:
  virtual ~RecordSums() = default;
  virtual void startRecord(host::WorkArea& record) = 0;
  virtual void add(const host::PLACA& pay) = 0;
  virtual void closeRecord(host::WorkArea& record) = 0;
};

// Walks the employee records of the open employee's person: with merging,
// every record the enumerator yields; without, those of the same TYP_UMOWY
// and DATA_ZA. Each accepted record is traced (" + <year> id:<ID>
// p:<first name> <surname>") and its months 1 to 12 gathered (December
// skipped for an employee still employed at the year's end unless the
// December flag is set): by the month entered (pay rule above 1) the
// month's pay of the record of the accounting year, by the payroll rules
// the months that may still be paid out in that month, each asked of the
// record of that month's year.
void gatherPayroll(const FillChoice& c, const KeptEmployee& kept, RecordSums& sums);

}  // namespace taxslip::editions::fill
