// File: editions/common/captioned_forms/fill.h
//
// The fill from payroll of editions 2009 and 2011 (captioned_forms/form.h): one
// employee's form made the open one and read, the payer (the firm of FIRMA or
// a partner of WSPOLNIK) and the taxpayer (the employee's record of PRACOW)
// written into page 1 and into the ORD-ZU attachment page when one is open,
// the year's pay of the person summed by income kind into page 2, both pages
// stored in FormData and the form saved. Dates go into the pages as
// DDMMYYYY.
//
// The taxpayer: 2009 holds the period from the later of the employment date
// and 1 January of RokKsiegowy to the leaving date, or 31 December when the
// employee has not left or leaves after the year; 2011 holds the year of that
// start. The person's pay: the records with the employee's ID, or with the
// option every record whose NIP (trimmed) is the employee's, which for an
// empty NIP is only the employee's own record. An employee still employed at
// the end of the year without the December option loses the pays for
// December. The purpose of filing becomes "1" only when it was empty, so a
// stored correction keeps its purpose and its attachment.
#pragma once

#include <functional>
#include <string_view>

#include "editions/common/captioned_forms/form.h"
#include "editions/common/fill/fill_choice.h"
#include "host/runtime/value.h"

namespace taxslip::editions::captioned {

// The edition's reading of an employee's stored form into the pages, and its
// writer.
struct StoredFormCalls {
  std::function<void(double record)> readEmployee;
  std::function<void()> save;
};

// Fills and saves the form of c.employee(). Of the choice (fill/fill_choice.h;
// the exported fill's as FillChoice::of(args, kOneEmployeeLeftOut)) it reads the
// first five members: the employee, the payer, the December pay and, as the
// same person, every employee record with the employee's NIP. When the
// employee's record cannot be read (no such record, or a runtime error in
// the reading) nothing is filled or saved and the user is told with
// NIEPOWODZENIE (fill::unreadEmployeeText, with the record number).
void fillFromPayroll(const CaptionedForm& f, const FillChoice& c, const StoredFormCalls& calls);

}  // namespace taxslip::editions::captioned
