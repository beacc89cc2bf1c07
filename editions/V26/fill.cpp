// File: editions/V26/fill.cpp
//
// Edition V26's tables for the shared fill from payroll (fill.h): the
// income-row rules and the placement of rows and yearly sums into boxes, and
// the edition's functions the fill calls.
#include "editions/V26/fill.h"

#include "editions/V26/edition_v26.h"
#include "editions/V26/v26.h"
#include "editions/common/fill_sums.h"

namespace taxslip::v26 {
namespace {

using namespace editions::fill;  // the groups, takes and placement helpers of the summing rules

// Edition V27's rules without the one for employment of income kinds "P" and
// "Ż"; the catch-all row is row 8.
constexpr IncomeRule kIncomeRules[] = {
    // contracts  kinds    first take                                                  second take
    {"P", " ",    {1, Take::All,       bit(kEmployment)},                              {2, Take::All, bit(kEntitledEmployment)}},
    {"",  "E",    {3, Take::Collapsed, bit(kMandate) | bit(kSpecificWork)},            {0, Take::None, 0}},
    {"",  "LOSK", {4, Take::Collapsed, bit(kSpecificWork) | bit(kMandate) | bit(kEntitledMandate)}, {0, Take::None, 0}},
    {"D", "BDW",  {4, Take::Collapsed, bit(kSpecificWork)},                            {0, Take::None, 0}},
    {"Z", "BZW",  {5, Take::Collapsed, bit(kMandate)},                                 {6, Take::Collapsed, bit(kEntitledMandate)}},
    {"",  "A",    {7, Take::Question,  kAllGroups},                                    {0, Take::None, 0}},
    {"",  "",     {8, Take::CatchAll,  kAllGroups},                                    {0, Take::None, 0}},
};

// Boxes 75 to 82 are not placed; box 90 cell 1 (the signer) is the caller's.
// Box 86 is the exempt employment plus the exempt mandate income (this
// edition keeps no separate exempt income of kinds "P" and "Ż").
constexpr Placement kPlacement[] = {
    rc(29, 1, 1), rc(30, 1, 3), zero(31), zero(32), rc(33, 1, 5), rc(34, 1, 2), rc(35, 1, 4),
    rc(36, 2, 1), rc(37, 2, 3), zero(38), zero(39), rc(40, 2, 5), rc(41, 2, 2), rc(42, 2, 4),
    rc(43, 3, 1), zero(44), zero(45), rc(46, 3, 5),
    rc(47, 4, 1), rc(48, 4, 3), zero(49), rc(50, 4, 5),
    rc(51, 5, 1), rc(52, 5, 3), zero(53), rc(54, 5, 5),
    rc(55, 6, 1), rc(56, 6, 3), zero(57), rc(58, 6, 5),
    rc(59, 7, 1), zero(60), rc(61, 7, 5), rc(62, 7, 2), rc(63, 7, 4),
    rc(64, 8, 1), rc(65, 8, 3), zero(66), zero(67), rc(68, 8, 5),
    sum(69, kSocial), sum(70, kSocialTaxedShare), sum(71, kSocialExempt),
    sum(72, kHealth), sum(73, kHealthTaxedShare), sum(74, kHealthExempt),
    zero(83), zero(84), zero(85),
    {86, 0, Source::ExemptTotal, 0, 0, ""},
    sum(87, kExemptEmployment), sum(88, kExemptMandate),
    text(89, 0, "2"),
    text(90, 2, ""),
    text(91, 1, ""), text(91, 2, ""),
};

constexpr SumsEdition kSums{kIncomeRules, kPlacement, 8, false, 90};

const PayrollFill kFill{
    .edition = v26::edition,
    .sums = kSums,
    .lastClearedBox = 88,
    .traceMany = v26::kTraceMany,
    .read = PIT11V26CZYTAJ,
    .showPayer = PIT111V26USTAWWIDOCZNOSCWGPOLA,
    .page2Changed = ZMIANAPIT112V26,
    .save = PIT11V26ZAPISZ,
    .fillOne = PIT11V26AKTUALIZACJA,
};

}  // namespace

void PIT11V26AKTUALIZACJA(const FillArguments& a) { editions::fill::fillFromPayroll(kFill, a); }

void PIT11V26AKTUALIZACJA(host::Args& args) { PIT11V26AKTUALIZACJA(FillArguments::of(args)); }

}  // namespace taxslip::v26
