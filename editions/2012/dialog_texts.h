// File: editions/2012/dialog_texts.h
//
// The texts of edition 2012's update dialog where they are its own: the
// captions and help of the firm-is-the-payer and same-person check boxes
// (the firm box names both payer boxes B.1 and B.2; the same-person help is
// spelt as the edition shows it). The window, the employee list, the
// partner field, the December box and the buttons are those of the older
// editions' five-field dialog.
#pragma once

#include <string_view>

namespace taxslip::e2012 {

inline constexpr std::string_view kFirmCaption = "w polu B.1 i B.2 będą umieszczone dane firmy";
inline constexpr std::string_view kFirmHelp =
    "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę opcję "
    "jeśli chcesz aby w polach B były umieszczane dane firmy";
inline constexpr std::string_view kSamePersonCaption = "uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL";
inline constexpr std::string_view kSamePersonHelp =
    "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat szystkich pracowników o tym samym NIP-e lub "
    "numerze PESEL";

}  // namespace taxslip::e2012
