// File: editions/2012/dialog_texts.h
//
// The check boxes of edition 2012's five-field update dialog, where they are
// its own: the firm box names both payer boxes B.1 and B.2, and the
// same-person help is spelt as the edition shows it.
#pragma once

#include "editions/common/field_number_forms/five_field_dialog.h"

namespace taxslip::e2012 {

inline constexpr editions::FiveFieldCaptions kDialogCaptions{
    .firm = "w polu B.1 i B.2 będą umieszczone dane firmy",
    .firmHelp = "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę "
                "opcję jeśli chcesz aby w polach B były umieszczane dane firmy",
    .samePerson = "uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL",
    .samePersonHelp = "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat szystkich pracowników o tym "
                      "samym NIP-e lub numerze PESEL",
};

}  // namespace taxslip::e2012
