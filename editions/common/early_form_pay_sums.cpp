// File: editions/common/early_form_pay_sums.cpp
//
// The tables of editions 2009 and 2011 for the summing rules by income kind.
#include "editions/common/early_form_pay_sums.h"

namespace taxslip::editions::early {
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

constexpr FieldRange kZeroed[] = {{2, 1, 46}};

constexpr FieldPlacement kPlacement[] = {
    // page field  row              column
    fromRow(2, 1,  kRowEmployment, kRevenue),
    fromRow(2, 2,  kRowEmployment, kCosts),
    fromRow(2, 5,  kRowEmployment, kAdvance),
    fromRow(2, 21, kRowContracts,  kRevenue),
    fromRow(2, 22, kRowContracts,  kCosts),
    fromRow(2, 24, kRowContracts,  kAdvance),
    fromRow(2, 25, kRowS,          kRevenue),
    fromRow(2, 26, kRowS,          kCosts),
    fromRow(2, 28, kRowS,          kAdvance),
    fromRow(2, 29, kRowA,          kRevenue),
    fromRow(2, 30, kRowA,          kCosts),
    fromRow(2, 32, kRowA,          kAdvance),
    fromRow(2, 33, kRowW,          kRevenue),
    fromRow(2, 34, kRowW,          kCosts),
    fromRow(2, 36, kRowW,          kAdvance),
    fromRows(2, 37, kRowI, kRowO,  kRevenue),
    fromRows(2, 40, kRowI, kRowO,  kAdvance),
    fromSocial(2, 41),
    fromHealth(2, 43),
};

}  // namespace

const IncomeKindScheme kPaySums{
    .rules = kRules,
    .zeroed = kZeroed,
    .emptied = {},
    .placement = kPlacement,
    .revenue = PayRevenue::PayParts,
    .skipsFlatRateTax = false,
};

}  // namespace taxslip::editions::early
