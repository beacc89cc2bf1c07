// File: editions/V26/fill.cpp
//
// Edition V26's tables for the shared fill from payroll (fill.h): the
// income-row rules; rows and yearly sums are placed into boxes as in edition
// V25.
#include "editions/V26/fill.h"

#include "editions/common/box_map_forms/fill_placement_v25_v26.h"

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

}  // namespace

// Boxes are placed as in edition V25.
const SumsTables kV26Sums{kIncomeRules, editions::v25_v26::kFillPlacement, 8, false,
                           editions::v25_v26::kFillSignerBox};

}  // namespace taxslip::v26
