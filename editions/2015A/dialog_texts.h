// File: editions/2015A/dialog_texts.h
//
// The texts of edition 2015A's update dialog: one employee chosen from a
// drop-down list, the firm or a partner as payer, the December pay and the
// same person's other records.
#pragma once

#include <string_view>

namespace taxslip::v2015a {

// These views point at string literals, which live as long as the program, so holding one needs no
// copy.
inline constexpr std::string_view kTitle = "Aktualizacja";
inline constexpr std::string_view kEmployeeLabel = "Pracownik";
inline constexpr std::string_view kEmployeeHint = "Wybierz pracownika dla którego chcesz zaktualizować dokument";
inline constexpr std::string_view kFirmCaption = "w polu B będą umieszczone dane firmy";
// Adjacent literals join with nothing between them, so the space closing each piece but the last
// keeps "opcję" and "jeśli" apart.
inline constexpr std::string_view kFirmHint =
    "Pole to określa, czy w odpowiednie pola mają być pobierane dane firmy czy wspólnika. Zaznacz tę opcję "
    "jeśli chcesz aby w polu B były umieszczane dane firmy";
// The view's size counts bytes, not letters: in UTF-8 these 15 characters take 16 bytes, as "ł"
// needs two.
inline constexpr std::string_view kPayerLabel = "Płatnik podatku";
inline constexpr std::string_view kPartnerCaption = "PIT-11";
inline constexpr std::string_view kPartnerHint = "Wybierz płatnika podatku, lub zaznacz że płatnikiem jest firma";
inline constexpr std::string_view kDecemberCaption = "uwzględnianie wypłaty za miesiąc grudzień";
// The text promises two conditions together: December pay exists, and the employee is still
// employed on the year's last day.
inline constexpr std::string_view kDecemberHint =
    "Pole to określa, czy uwzględniane będą wypłaty za miesiąc grudzień (jeśli występują i pracownik jest "
    "zatrudniony w ostatnim dniu roku)";
inline constexpr std::string_view kMergeCaption = "uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL";
// Tells the user that sharing either number, NIP or PESEL, is enough for another record's pay to
// count.
inline constexpr std::string_view kMergeHint =
    "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym samym NIP-e lub "
    "numerze PESEL";
inline constexpr std::string_view kOkHelp = "Naciśnij jeśli chcesz wprowadzić nowe ustawienia dokumentu";
inline constexpr std::string_view kCancelHelp = "Naciśnij jeśli chcesz anulować aktualizację dokumentu";
inline constexpr std::string_view kNoEmployees = "Nie ma wprowadzonych żadnych pracowników.";
// Differs from kNoEmployees in wording and in lacking the final full stop, so the two are not
// interchangeable where text is compared.
inline constexpr std::string_view kNobodyListed = "Nie ma wprowadzonych pracowników";

}  // namespace taxslip::v2015a
