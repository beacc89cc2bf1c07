// File: editions/V24/dialog_texts.h
//
// The texts of edition V24's update dialog where they are its own (the
// captions and help of the December and merge check boxes), the trace lines
// of its dialog and fill, and how its many-employee print names one form.
// The other captions, the chooser's and the menus' are those every edition
// from V24 on shows.
#pragma once

#include <string_view>

namespace taxslip::v24 {

inline constexpr std::string_view kDecemberCaption = "uwzględnianie wypłaty za miesiąc grudzień";
inline constexpr std::string_view kDecemberHelp =
    "Pole to określa, czy uwzględniane będą wypłaty za miesiąc grudzień (jeśli występują i pracownik jest "
    "zatrudniony w ostatnim dniu roku)";
inline constexpr std::string_view kMergeCaption =
    "uwzględnianie wszystkich o tym samym NIP-ie/PESEL/imieniu, nazwisku";
inline constexpr std::string_view kMergeHelp =
    "Zaznaczenie tej opcji spowoduje uwzględnienie w PIT11 wypłat wszystkich pracowników o tym samym NIP-e lub "
    "numerze PESEL lub jeśli nie jest to możliwe po NIP/PESEL, po imieniu i nazwisku";
inline constexpr std::string_view kSameNipCaption = "aktualizacja na podstawie wszystkich działalności (ten sam NIP)";
inline constexpr std::string_view kAnyNipCaption = "aktualizacja na podstawie wszystkich działalności (dowolny NIP)";
inline constexpr std::string_view kAllBusinessesHelp =
    "Zaznacz tę opcję, jeśli chcesz wypełnić PIT-11 na podstawie wszystkich działalności";

// The dialog's "OK" traces this head and the chosen item's number; the fill
// over a list traces the second and the list's length.
inline constexpr std::string_view kOkTraceHead = "Aktualizuj ";
inline constexpr std::string_view kTraceMany = "Pit11v24Aktualizacja wielu ";

}  // namespace taxslip::v24
