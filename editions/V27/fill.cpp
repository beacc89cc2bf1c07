// File: editions/V27/fill.cpp
//
// Edition V27's fill from payroll (fill.h): the shared fill of
// editions/common/fill_run.h run with V27's tables and functions.
#include "editions/V27/fill.h"

#include "editions/V27/edition_v27.h"
#include "editions/V27/payroll_sums.h"
#include "editions/V27/v27.h"

namespace taxslip::v27 {
namespace {

using editions::fill::PayrollFill;

const PayrollFill kV27Fill{
    .edition = edition,
    .sums = kV27Sums,
    .lastClearedBox = 95,
    .traceMany = kTraceMany,
    .read = PIT11V27CZYTAJ,
    .showPayer = PIT111V27USTAWWIDOCZNOSCWGPOLA,
    .page2Changed = ZMIANAPIT112V27,
    .save = PIT11V27ZAPISZ,
    .fillOne = PIT11V27AKTUALIZACJA,
};

}  // namespace

void PIT11V27AKTUALIZACJA(const FillArguments& a) { editions::fill::fillFromPayroll(kV27Fill, a); }

void PIT11V27AKTUALIZACJA(host::Args& args) { PIT11V27AKTUALIZACJA(FillArguments::of(args)); }

}  // namespace taxslip::v27
