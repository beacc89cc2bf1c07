// File: entry/entry.cpp
//
// The module entry. Window entries are found by name in the exported-function
// table, so each edition registers its own; an edition that is not in the
// table is reported to the user as not available.
#include "entry/entry.h"

#include <string>

#include "entry/edition_choice.h"
#include "host/exports/exports.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip {

namespace {

constexpr const char* kRetiredYearNotice =
    "Formularz PIT-11 dla lat do 2008 roku jest już niedostępny. Zostanie otwarta nowsza wersja formularza.";

// A missing argument (nothing) takes its default; anything passed stays as it is.
host::Value orDefault(const host::Value& passed, host::Value fallback) {
  return passed.isNothing() ? std::move(fallback) : passed;
}

}  // namespace

host::Value UruchomPit11(host::Args& args) {
  host::Host& h = host::current();
  const host::Value parent = orDefault(args[1], h.GOkno);
  const host::Value month = orDefault(args[2], h.MiesiacKsiegowy);
  const host::Value record = orDefault(args[3], 1);
  const host::Value preview = orDefault(args[4], false);

  // Only a host that is not itself showing a form hands the preview flag on.
  if (!h.JestFormularz.isTrue()) h.FormTylkoPodglad = preview;

  const host::Value year = h.RokKsiegowy;
  if (isRetiredYear(year)) host::POWIADOMIENIE(kRetiredYearNotice);

  const bool is2014 = year.isNumber() && year.number() == 2014;
  const std::string_view entry = windowEntryForYear(year, is2014 ? h.today() : host::Date());
  if (entry.empty()) return false;

  if (!host::exports().has(entry)) {
    host::NIEPOWODZENIE("Ta wersja formularza PIT-11 nie jest jeszcze dostępna (" + std::string(entry) + ").");
    return false;
  }
  host::Args entryArgs{parent, month, record};
  return host::exports().call(entry, entryArgs);
}

}  // namespace taxslip
