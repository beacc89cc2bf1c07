// File: editions/common/captioned_forms/dialog_texts.h
//
// The update dialog of editions 2009 and 2011: the five-field dialog of the
// one-employee fill (field_number_forms/five_field_dialog.h), 340 wide, with their captions of the
// firm box ("B.1 i B.2") and of the same-NIP box. Its OK runs the edition's
// own fill (captioned_forms/fill.h) by its exported name, so the dialog's table
// holds no fill.
#pragma once

#include "editions/common/field_number_forms/five_field_dialog.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/update_dialog_texts.h"

namespace taxslip::editions::captioned {

inline constexpr FiveFieldCaptions kDialogCaptions{
    .firm = "w polu B.1 i B.2 będą umieszczone dane firmy",
    .firmHelp = "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę "
                "opcję jeśli chcesz aby w polach B były umieszczane dane firmy",
    .samePerson = "uwzględnianie wszystkich o tym samym NIP-ie",
    .samePersonHelp = "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym "
                      "samym NIP-e",
};

inline constexpr UpdateDialogTexts kDialogTexts = fiveFieldDialogTexts(kDialogCaptions);
inline constexpr one_employee::OneEmployeeUpdate kUpdate{.dialog = fiveFieldDialog(kDialogCaptions, 340), .fill = {}};

}  // namespace taxslip::editions::captioned
