// File: editions/2016/edition_tables.h
//
// Edition 2016 (accounting years 2016 and 2017) as data, where it differs
// from the other three-page form 2015B (editions/common/three_page_forms/form.h): its label and
// Pit5Wersja, the templates "PIT11-23-1" to "PIT11-23-3", the ORD-ZU
// attachment in slots 96 to 110, the update dialog of seven fields (the
// payer-data field, the pay rule and all businesses of the firm's NIP, the
// same-person box ticked), and the fill that walks the business directories
// month by month, writes the kind of tax obligation and the foreign number
// from the record, recognises the same person also by name, counts the
// nines as no number and keeps its choices for the dialog.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/exported_names.h"
#include "editions/common/field_number_forms/five_field_dialog.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/three_page_forms/form.h"
#include "editions/common/update_dialog_texts.h"

namespace taxslip::e2016 {

namespace three_page = editions::three_page;

inline constexpr std::string_view kLabel = "2016";
inline constexpr double kPit5Wersja = 2016;
inline constexpr std::array<std::string_view, 3> kTemplates = {"PIT11-23-1", "PIT11-23-2", "PIT11-23-3"};
inline constexpr int kOrdZuSlotBase = 95;  // attachment field n in slot 95 + n

// Employment revenue is the basic pay, other pay and refunds; no pay is
// passed over for its tax rate; employment pay with the 50% costs is summed
// apart; "I" takes the contract and the employment pay.
inline constexpr editions::fill::IncomeKindScheme kPaySums{
    .rules = editions::fill::kIncomeKindRules,
    .zeroed = three_page::kZeroedBeforeGathering,
    .emptied = {},
    .placement = three_page::kPlacement,
    .revenue = editions::fill::PayRevenue::PayPartsAndRefunds,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = true,
};

// The dialog's texts: the five-field dialog's December box, with the form
// library's payer-data field, the pay rule and all businesses of the firm's
// NIP, and the same person also by name.
inline constexpr editions::UpdateDialogTexts kDialogTexts{
    .title = "Aktualizacja",
    .employeeLabel = "Pracownik",
    .manyItem = "",
    .chooseMany = "",
    .payerIsFirm = "",
    .payerIsFirmHelp = "",
    .partnerLabel = "Płatnik podatku",
    .december = editions::kFiveFieldDecember,
    .decemberHelp = editions::kFiveFieldDecemberHelp,
    .merge = "uwzględnianie wszystkich o tym samym NIP-ie/PESEL/imieniu, nazwisku",
    .mergeHelp = "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym samym "
                 "NIP-e lub numerze PESEL lub jeśli nie jest to możliwe po NIP/PESEL, po imieniu i nazwisku",
    .payRule = "Wypłata",
    .allSameNip = "Aktualizacja na podstawie wszystkich działalności (ten sam NIP)",
    .allAnyNip = "",
    .allBusinessesHelp = "Zaznacz tę opcję, jeśli chcesz wypełnić PIT-11 na podstawie wszystkich działalności",
};

inline constexpr editions::one_employee::OneEmployeeUpdate kUpdate{
    .dialog = {.width = 360, .height = 280, .topRow = 240, .samePersonTickedAtOpening = true},
    .fill = three_page::fillTable({
        .writesObligationKind = true,
        .foreignFromRecord = true,
        .writesDialogDefaults = true,
        .walk = editions::one_employee::PayrollWalk::BusinessDirectories,
        .byPlaceholders = true,
        .sums = &kPaySums,
        .closing = editions::one_employee::ClosingCopy::Page2IntoFormData,
    }),
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2016
