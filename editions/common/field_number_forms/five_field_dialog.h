// File: editions/common/field_number_forms/five_field_dialog.h
//
// The five-field update dialog of the editions before 2016 (the employee,
// the firm as payer, the partner, the December pay, the same person's other
// records), 360 by 210, its rows 30 apart from y = 170 (one_employee::DialogTable),
// and its captions (UpdateDialogTexts), which the library's dialog shows and
// the command finds its fields by: the editions differ only in the captions
// and help of the two check boxes of the payer and of the same person.
#pragma once

#include <string_view>

#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/update_dialog_texts.h"

namespace taxslip::editions {

struct FiveFieldCaptions {
  std::string_view firm, firmHelp;
  std::string_view samePerson, samePersonHelp;
};

inline constexpr std::string_view kFiveFieldDecember = "uwzględnianie wypłaty za miesiąc grudzień";
inline constexpr std::string_view kFiveFieldDecemberHelp =
    "Pole to określa, czy uwzględniane będą wypłaty za miesiąc grudzień (jeśli występują i pracownik jest "
    "zatrudniony w ostatnim dniu roku)";

// The check boxes of editions 2013, 2015A and 2015B.
inline constexpr FiveFieldCaptions kFiveFieldCaptions2015{
    .firm = "w polu B będą umieszczone dane firmy",
    .firmHelp = "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę "
                "opcję jeśli chcesz aby w polu B były umieszczane dane firmy",
    .samePerson = "uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL",
    .samePersonHelp = "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym "
                      "samym NIP-e lub numerze PESEL",
};

// The dialog's window and rows; its captions are the edition's dialog texts
// (fiveFieldDialogTexts), which the dialog reads, the same table for every
// set of captions.
// `width`: 360, or 340 for editions 2009 and 2011 (their lists narrower).
constexpr one_employee::DialogTable fiveFieldDialog(const FiveFieldCaptions&, double width = 360) {
  return {.width = width, .height = 210, .topRow = 170, .samePersonTickedAtOpening = false};
}

constexpr UpdateDialogTexts fiveFieldDialogTexts(const FiveFieldCaptions& c) {
  return {
      .title = "Aktualizacja",
      .employeeLabel = "Pracownik",
      .manyItem = "",
      .chooseMany = "",
      .payerIsFirm = c.firm,
      .payerIsFirmHelp = c.firmHelp,
      .partnerLabel = "Płatnik podatku",
      .december = kFiveFieldDecember,
      .decemberHelp = kFiveFieldDecemberHelp,
      .merge = c.samePerson,
      .mergeHelp = c.samePersonHelp,
      .payRule = "",
      .allSameNip = "",
      .allAnyNip = "",
      .allBusinessesHelp = "",
  };
}

}  // namespace taxslip::editions
