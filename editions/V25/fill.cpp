// File: editions/V25/fill.cpp
//
// Edition V25's tables for the shared fill from payroll (fill.h): the
// income-row rules and the exemption limit of 2019.
#include "editions/V25/fill.h"

#include "editions/common/box_map_forms/fill_placement_v25_v26.h"

namespace taxslip::v25 {
namespace {

using namespace editions::fill;  // the groups, takes and rule types of the summing rules

constexpr IncomeRule kIncomeRules[] = {
    // contracts  kinds       first take                                                   second take
    {"P", " ",       {1, Take::All,        bit(kEmployment)},                              {2, Take::All, bit(kEntitledEmployment)}},
    {" ", "E",       {3, Take::IncomeOnly, bit(kMandate) | bit(kSpecificWork)},            {0, Take::None, 0}},
    {"D", "LBDSOKW", {4, Take::Collapsed,  bit(kSpecificWork)},                            {0, Take::None, 0}},
    {"Z", "LBZSOKW", {5, Take::Collapsed,  bit(kMandate)},                                 {6, Take::Collapsed, bit(kEntitledMandate)}},
    {"",  "A",       {7, Take::Question,   kAllGroups & ~bit(kEntitledMandate)},            {0, Take::None, 0}},
    {"",  "",        {8, Take::Collapsed,  kAllGroups},                                    {0, Take::None, 0}},
};

// The exemption for young persons began in August 2019: that year's limit is
// the share of the yearly one for its last five months.
constexpr YearLimit kYearLimits[] = {{2019, 35636.67}};

}  // namespace

const SumsTables kV25Sums{
    .rules = kIncomeRules,
    .placement = editions::v25_v26::kFillPlacement,
    .catchAllRow = 8,
    .separateExemptPZ = false,
    .signerBox = editions::v25_v26::kFillSignerBox,
    .refunds = false,
    .yearLimits = kYearLimits,
};

}  // namespace taxslip::v25
