// File: editions/2015B/edition_tables.h
//
// Edition 2015B (accounting year 2015) as data, where it differs from the
// other three-page form 2016 (editions/common/three_page_forms/form.h): its label and Pit5Wersja,
// the templates "PIT11-22-1" to "PIT11-22-3", the ORD-ZU attachment in slots
// 95 to 109, the update dialog of five fields (a firm-data box, the
// same-person box by NIP or PESEL unticked), and the fill that walks the
// employee table once per record, takes December by the pay's month, leaves
// the kind of tax obligation and keeps the stored foreign number, and keeps
// no choice for the dialog.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/exported_names.h"
#include "editions/common/field_number_forms/five_field_dialog.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/three_page_forms/form.h"
#include "editions/common/update_dialog_texts.h"

namespace taxslip::e2015b {

namespace three_page = editions::three_page;

inline constexpr std::string_view kLabel = "2015B";
inline constexpr double kPit5Wersja = 2015;
inline constexpr std::array<std::string_view, 3> kTemplates = {"PIT11-22-1", "PIT11-22-2", "PIT11-22-3"};
inline constexpr int kOrdZuSlotBase = 94;  // attachment field n in slot 94 + n

// Employment revenue is the basic pay, other pay and refunds; no pay is
// passed over for its tax rate; all employment pay is one sum; "I" takes
// the contract pay alone.
inline constexpr editions::fill::IncomeKindScheme kPaySums{
    .rules = editions::fill::kIncomeKindRules2015,
    .zeroed = three_page::kZeroedBeforeGathering,
    .emptied = {},
    .placement = three_page::kPlacement,
    .revenue = editions::fill::PayRevenue::PayPartsAndRefunds,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = false,
};

// The five-field dialog of 2015.
inline constexpr editions::UpdateDialogTexts kDialogTexts =
    editions::fiveFieldDialogTexts(editions::kFiveFieldCaptions2015);

inline constexpr editions::one_employee::OneEmployeeUpdate kUpdate{
    .dialog = editions::fiveFieldDialog(editions::kFiveFieldCaptions2015),
    .fill = three_page::fillTable({
        .writesObligationKind = false,
        .foreignFromRecord = false,
        .writesDialogDefaults = false,
        .walk = editions::one_employee::PayrollWalk::EmployeeTable,
        .byPlaceholders = false,
        .sums = &kPaySums,
        .closing = editions::one_employee::ClosingCopy::Page2FromFormData,
    }),
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2015b
