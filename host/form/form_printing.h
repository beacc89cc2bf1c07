// File: host/form/form_printing.h
//
// Printing the open form, and pictures of its pages.
//
// A printed form is the pages in `F`, in their order, then the ORD-ZU page in
// `FOrdZu` when one is attached: each page is drawn over its template (its
// `Tlo`, then its fields' texts as the screen shows them, zero-entry flags and
// greyed fields included) on a page of 2100 x 2950 units of a print job
// (host/print WYDRUK). A run over many employees chooses the printer once
// (WYBORDRUKARKI) and prints each form with DRUKUJFORMULARZ_SAMWYDRUK, so
// that the forms follow one another in the one PDF file chosen.
#pragma once

#include <string>

#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace host {

// The proposed name of a print of the open form: "PIT-11 " and the
// accounting year ("PIT-11 2021"); "PIT-11" when the year is not a number.
std::string USTALPROPONOWANANAZWEWYDRUKU();

// Prints the open form with the print job's own steps: the proposed name is
// offered, and the user chooses the printer unless one was chosen already
// (WYBORDRUKARKI). The argument (false as the editions pass it) chooses
// nothing more. Answers true when the form was printed; false when there is no
// page to print or the user cancelled the printer choice.
bool DRUKUJFORMULARZ(const Value& flaga = {});

// Prints the open form as the pages now show it on the printer chosen before
// with WYBORDRUKARKI, with no dialog of its own; `opis` (the text naming the
// person) becomes part of the print job's title. Answers false, printing
// nothing, when no printer was chosen or there is no page to print.
bool DRUKUJFORMULARZ_SAMWYDRUK(const Value& a1 = {}, const Value& a2 = {}, const Value& a3 = {},
                               const Value& opis = {});

// The screen picture (PNG, `widthPixels` wide, 800 giving 800 x 1123) of a
// page object (an element of `F` or FOrdZu), drawn as it is printed. Fails with
// NotFound when `page` is not a page and with Io when cairo cannot write.
Status zapiszObrazStrony(const Value& page, const std::string& path, int widthPixels = 800);

// The same for page `n` (1-based) of the open form; n = Filosc + 1 is the
// ORD-ZU page when one is attached.
Status zapiszObrazStronyFormularza(int n, const std::string& path, int widthPixels = 800);

}  // namespace host
