// File: editions/common/fill/run_tables.h
//
// The check that a fill run makes once, before anything is filled or
// saved: every table its walks will read can be read whole. A walk passes
// over a table it cannot open, so a table missing or damaged in a year or a
// business the walk reaches would sum too little into every form without a
// word; the check stops such a run instead and names the table.
//
// What is checked:
//   - the accounting year's data directory: PRACOW, the payroll's PLACE, and
//     FIRMA when the firm pays (WSPOLNIK when a partner does); FIRMA must
//     hold the firm's record with a NIP or a name, since the form's payer is
//     written from it;
//   - by the reach of the edition's walk, the employee and payroll tables
//     (PRACOW, PLACE) of the years before that the payroll rules reach and
//     of the other businesses that the all-businesses options take in, and
//     the firm tables (FIRMA) those options read to find the businesses of
//     the same NIP; the same-NIP option needs the firm's own NIP.
// A year directory that does not exist (the office began later), and a
// business without the year or without its firm table, which the walks pass
// over, are no error; a table missing from a year directory that exists is.
#pragma once

#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "host/runtime/status.h"

namespace taxslip::editions::fill {

// How a check made again in one run reads the tables: whole each time, or
// whole only when another connection or process changed them since they
// were found readable (host::checkTableReadableAgain), as a fill of one
// employee at a time, checked for each employee, does.
enum class Recheck { Whole, WhenChanged };

// The reach of edition `e`'s fill (Edition::fillReach; WalkReach in edition.h).
WalkReach walkReachOf(const Edition& e);

// Whether every table that a run of choice `c` reads with a walk of `reach`
// can be read; the Status names the table, and for another year or business
// that business and year. Of the choice the payer, the pay rule (1 or less:
// the payroll rules; above 1: the month entered) and the all-businesses
// options decide.
host::Status checkRunTables(WalkReach reach, const FillChoice& c, Recheck recheck = Recheck::Whole);
// checkRunTables, telling the user with NIEPOWODZENIE when a table cannot be
// read, in Polish throughout (the engine's own reason stays with the
// command's Status); true when they can all be read. The employees of a
// choice refused are noted as not filled (fill/fill_outcome.h): a dialog
// opened again for each employee of a run checks again for each, so that a
// table gone during the run refuses the employees after it.
bool runTablesReadable(WalkReach reach, const FillChoice& c, Recheck recheck = Recheck::Whole);
// The same for the run of edition `e`'s fill.
bool runTablesReadable(const Edition& e, const FillChoice& c, Recheck recheck = Recheck::Whole);

}  // namespace taxslip::editions::fill
