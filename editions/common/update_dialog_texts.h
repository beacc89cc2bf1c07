// File: editions/common/update_dialog_texts.h
//
// The texts of an edition's update dialog "Aktualizacja", as the user meets
// them: the captions and help texts of its fields, "" for a field the
// edition's dialog does not have. The library's dialog is built from them,
// and the command finds the dialog's fields by them, so that both speak of
// the same fields. Texts every edition's dialog shows alike (the employee
// and partner hints, the buttons) stay with the dialog.
#pragma once

#include <string_view>

namespace taxslip::editions {

struct UpdateDialogTexts {
  std::string_view title;          // "Aktualizacja"
  std::string_view employeeLabel;  // "Pracownik", the employee list's label
  // The employee list's first item, standing for the employees chosen in
  // the chooser ("<wielu>"); "": the list holds employees only.
  std::string_view manyItem;
  // The button that opens the many-employee chooser ("Wybierz wielu"); "":
  // the edition has no chooser and fills one employee at a time.
  std::string_view chooseMany;
  // "": whether the firm pays is the form library's payer-data field;
  // otherwise the caption and help of a plain check box.
  std::string_view payerIsFirm;
  std::string_view payerIsFirmHelp;
  std::string_view partnerLabel;  // "Płatnik podatku", the partner field's label
  std::string_view december, decemberHelp;
  std::string_view merge, mergeHelp;
  std::string_view payRule;  // the pay-rule list's label "Wypłata"; "": none
  std::string_view allSameNip, allAnyNip;  // "": no such check box
  std::string_view allBusinessesHelp;

  bool hasChooser() const { return !chooseMany.empty(); }
};

// The dialog of editions V25 to V27.
inline constexpr UpdateDialogTexts kUpdateDialogTextsV25V27{
    .title = "Aktualizacja",
    .employeeLabel = "Pracownik",
    .manyItem = "<wielu>",
    .chooseMany = "Wybierz wielu",
    .payerIsFirm = "",
    .payerIsFirmHelp = "",
    .partnerLabel = "Płatnik podatku",
    .december = "uwzględnij wypłaty za miesiąc grudzień",
    .decemberHelp = "Pole to określa, czy uwzględniane będą wypłaty za miesiąc grudzień (jeśli występują i pracownik "
                    "jest zatrudniony w ostatnim dniu roku)",
    .merge = "uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku",
    .mergeHelp = "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT-11 wypłat wszystkich pracowników o tym samym NIP "
                 "lub numerze PESEL lub jeśli nie jest to możliwe po NIP/PESEL, po imieniu i nazwisku",
    .payRule = "Wypłata",
    .allSameNip = "aktualizacja na podstawie wszystkich działalności (ten sam NIP)",
    .allAnyNip = "aktualizacja na podstawie wszystkich działalności (dowolny NIP)",
    .allBusinessesHelp = "Zaznacz tę opcję, jeśli chcesz wypełnić PIT-11 na podstawie wszystkich działalności",
};

}  // namespace taxslip::editions
