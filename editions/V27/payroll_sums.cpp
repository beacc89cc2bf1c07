// File: editions/V27/payroll_sums.cpp
//
// Edition V27's tables for the shared summing rules (editions/common/
// editions/common/collective_forms/fill_sums.h): the income-row rules and the placement of rows and yearly
// sums into boxes 29 to 98.
#include "editions/V27/payroll_sums.h"

namespace taxslip::v27 {
namespace {

using namespace editions::fill;  // the groups, takes and placement helpers

constexpr IncomeRule kIncomeRules[] = {
    // contracts  kinds    first take                                                  second take
    {"P", " ",    {1,  Take::All,       bit(kEmployment)},                             {2, Take::All, bit(kEntitledEmployment)}},
    {"P", "PŻ",   {8,  Take::All,       bit(kEmployment)},                             {9, Take::All, bit(kEntitledEmployment)}},
    {"",  "E",    {3,  Take::Collapsed, bit(kMandate) | bit(kSpecificWork)},           {0, Take::None, 0}},
    {"",  "LOSK", {4,  Take::Collapsed, bit(kSpecificWork) | bit(kMandate) | bit(kEntitledMandate)}, {0, Take::None, 0}},
    {"D", "BDW",  {4,  Take::Collapsed, bit(kSpecificWork)},                           {0, Take::None, 0}},
    {"Z", "BZW",  {5,  Take::Collapsed, bit(kMandate)},                                {6, Take::Collapsed, bit(kEntitledMandate)}},
    {"",  "A",    {7,  Take::Question,  kAllGroups},                                   {0, Take::None, 0}},
    {"",  "",     {10, Take::CatchAll,  kAllGroups},                                   {0, Take::None, 0}},
};

// Boxes 81 to 88 are not placed; box 97 cell 1 (the signer) is the caller's.
constexpr Placement kPlacement[] = {
    rc(29, 1, 1), rc(30, 1, 3), zero(31), zero(32), rc(33, 1, 5), rc(34, 1, 2), rc(35, 1, 4),
    rc(36, 2, 1), rc(37, 2, 3), zero(38), zero(39), rc(40, 2, 5), rc(41, 2, 2), rc(42, 2, 4),
    rc(43, 3, 1), zero(44), zero(45), rc(46, 3, 5),
    rc(47, 4, 1), rc(48, 4, 3), zero(49), rc(50, 4, 5),
    rc(51, 5, 1), rc(52, 5, 3), zero(53), rc(54, 5, 5),
    rc(55, 6, 1), rc(56, 6, 3), zero(57), rc(58, 6, 5),
    rc(59, 7, 1), zero(60), rc(61, 7, 5), rc(62, 7, 2), rc(63, 7, 4),
    rc(64, 8, 1), zero(65), rc(66, 8, 5),
    rc(67, 9, 1), zero(68), rc(69, 9, 5),
    rc(70, 10, 1), rc(71, 10, 3), zero(72), zero(73), rc(74, 10, 5),
    sum(75, kSocial), sum(76, kSocialTaxedShare), sum(77, kSocialExempt),
    sum(78, kHealth), sum(79, kHealthTaxedShare), sum(80, kHealthExempt),
    zero(89), zero(90), zero(91),
    {92, 0, Source::ExemptTotal, 0, 0, ""},
    sum(93, kExemptEmployment), sum(94, kExemptMandate), sum(95, kExemptEmploymentPZ),
    text(96, 0, "2"),
    text(97, 2, ""),
    text(98, 1, ""), text(98, 2, ""),
};

}  // namespace

const SumsTables kV27Sums{kIncomeRules, kPlacement, 10, true, 97};

}  // namespace taxslip::v27
