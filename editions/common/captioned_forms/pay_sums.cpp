// File: editions/common/captioned_forms/pay_sums.cpp
//
// The tables of editions 2009 and 2011 for the summing rules by income kind.
#include "editions/common/captioned_forms/pay_sums.h"

#include "editions/common/field_number_forms/pay_placement_2009_to_2012.h"

namespace taxslip::editions::captioned {
namespace {

using namespace fill;

// A blank code takes the employment pay, with or without the 50% costs, into
// the one employment row; "I" takes only its contract pay.
constexpr IncomeKindRule kRules[] = {
    // codes        contained  first                               second
    {" ",          false, {kRowEmployment, RowTake::Wages},       {kRowEmployment, RowTake::Wages50}},
    {"L-B-D-Z-K",  true,  {kRowContracts, RowTake::Contracts},    {kRowNone, RowTake::None}},
    {"S",          false, {kRowS, RowTake::Contracts},            {kRowNone, RowTake::None}},
    {"O",          false, {kRowO, RowTake::Contracts},            {kRowNone, RowTake::None}},
    {"A",          false, {kRowA, RowTake::Contracts},            {kRowNone, RowTake::None}},
    {"W",          false, {kRowW, RowTake::Contracts},            {kRowNone, RowTake::None}},
    {"I",          false, {kRowI, RowTake::Contracts},            {kRowNone, RowTake::None}},
};

}  // namespace

const IncomeKindScheme kPaySums{
    .rules = kRules,
    .zeroed = kPayZeroed2009To2012,
    .emptied = {},
    .placement = kPayPlacement2009To2012,
    .revenue = PayRevenue::PayParts,
    .skipsFlatRateTax = false,
};

}  // namespace taxslip::editions::captioned
