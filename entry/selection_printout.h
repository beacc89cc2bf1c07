// File: entry/selection_printout.h
//
// The printed list of the marked employees, "Wybrani pracownicy", behind
// `PrzegladarkaPit11WyborPracownikow::WydrukujWybranych`. The passes are
// offered apart from the making of the job so that a job started for several
// passes can be printed through them too.
#pragma once

#include "host/print/print_job.h"
#include "host/runtime/value.h"

namespace taxslip::selection {

inline constexpr const char* kPrintTitle = "Wybrani pracownicy";

// Runs every pass `job` (started already) asks for, printing the marked rows
// of `rows` (an `aArray` of the list) numbered from 1: on each page the
// heading, the column headings and as many rows as fit above the lower limit
// (at least one). The table is built on the first pass and printed whole on
// every pass. Returns at once when a pass cannot begin (`Poczatek` false).
void printMarkedRows(const host::Value& rows, host::WYDRUK& job);

}  // namespace taxslip::selection
