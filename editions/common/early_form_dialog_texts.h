// File: editions/common/early_form_dialog_texts.h
//
// The texts of the update dialog of editions 2009 and 2011, which is the
// five-field dialog (employee, firm as payer, partner, December, same NIP):
// its title, captions and help texts, and the message of an empty employee
// table.
#pragma once

#include <string_view>

namespace taxslip::editions::early::dialog {

inline constexpr std::string_view kTitle = "Aktualizacja";
inline constexpr std::string_view kNoEmployees = "Nie ma wprowadzonych żadnych pracowników.";
inline constexpr std::string_view kEmployeeLabel = "Pracownik";
inline constexpr std::string_view kEmployeeHelp = "Wybierz pracownika dla którego chcesz zaktualizować dokument";
inline constexpr std::string_view kFirmCaption = "w polu B.1 i B.2 będą umieszczone dane firmy";
inline constexpr std::string_view kFirmHelp =
    "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę opcję jeśli "
    "chcesz aby w polach B były umieszczane dane firmy";
inline constexpr std::string_view kPartnerLabel = "Płatnik podatku";
inline constexpr std::string_view kPartnerHelp = "Wybierz płatnika podatku, lub zaznacz że płatnikiem jest firma";
inline constexpr std::string_view kDecemberCaption = "uwzględnianie wypłaty za miesiąc grudzień";
inline constexpr std::string_view kDecemberHelp =
    "Pole to określa, czy uwzględniane będą wypłaty za miesiąc grudzień (jeśli występują i pracownik jest "
    "zatrudniony w ostatnim dniu roku)";
inline constexpr std::string_view kSameNipCaption = "uwzględnianie wszystkich o tym samym NIP-ie";
inline constexpr std::string_view kSameNipHelp =
    "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym samym NIP-e";
inline constexpr std::string_view kOkHelp = "Naciśnij jeśli chcesz wprowadzić nowe ustawienia dokumentu";
inline constexpr std::string_view kCancelHelp = "Naciśnij jeśli chcesz anulować aktualizację dokumentu";

}  // namespace taxslip::editions::early::dialog
