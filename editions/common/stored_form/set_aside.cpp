// File: editions/common/stored_form/set_aside.cpp
//
// Setting unreadable stored forms aside, and the messages about them.
#include "editions/common/stored_form/set_aside.h"

#include <ctime>
#include <filesystem>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Status;
using host::StatusCode;
using host::Value;

namespace {

// Local wall-clock time as text. With a four-digit year the zero-padded fields make 19 characters
// plus the terminator, so the 32-byte buffer has room to spare.
std::string nowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}

// Whether ODLOZONE of the data directory holds these bytes for this
// employee, read as a read-only office reads it.
bool alreadySetAside(const std::string& dataDirectory, double id, std::string_view bytes) {
  host::Tables& tables = host::tables();
  host::WorkArea& kept = tables.open(dataDirectory, kSetAsideTable);
  bool found = false;
  // The table is searched only when it opened. A runtime error in the search leaves `found` false,
  // so the bytes count as not kept, and the close below still runs.
  host::guarded([&] { found = kept.isOpen() && !kept.recordsWhere({{"ID", id}, {"DANE", Value(std::string(bytes))}}).empty(); });
  tables.close(kept);
  return found;
}

}  // namespace

// A read-only office only looks for an earlier copy; otherwise the row is appended unless one with
// the same ID and DANE is there. Year and time are not compared, so opening the same form again
// later adds no second row.
Status setAsideStoredForm(const host::WorkArea& employees, const OpenedEmployee& employee, std::string_view bytes) {
  host::Host& h = host::current();
  const std::string dataDirectory = h.KatalogDanych;
  // A read-only office: ODLOZONE cannot be made or written beside PRACOW.
  if (employees.readOnly()) {
    // Nothing is written here, yet ok is right: the bytes are already kept, and the user is told
    // so.
    if (alreadySetAside(dataDirectory, employee.id, bytes)) return Status::ok();
    // The code matters as well as the text: unreadableFormText picks its read-only wording by
    // Refused.
    return Status(StatusCode::Refused, "ten program nie może zapisywać w " + employees.directory());
  }
  const auto file = host::tables().tableFile(dataDirectory, kSetAsideTable);
  if (!file) return Status(StatusCode::NotFound, "katalog danych " + dataDirectory + " nie należy do biura");
  // The append takes a directory, so the file name is cut off; the full path stays in `file` for
  // the failure message.
  const std::string directory = std::filesystem::path(*file).parent_path().string();
  // Kept once for the same bytes of the same employee.
  const auto appended = host::appendUnlessHeld(directory, kSetAsideTable,
                                               {{"ID", employee.id},
                                                {"NAZWISKO", employee.surname},
                                                {"IMIE_P", employee.firstName},
                                                {"ROK", h.RokKsiegowy.numberOr(0)},
                                                {"CZAS", nowText()},
                                                {"DANE", Value(std::string(bytes))}},
                                               {"ID", "DANE"});
  // The engine's reason is English; the user's message names the table and its file.
  if (!appended)
    return Status(appended.status().code(),
                  "nie da się dopisać rekordu do tabeli " + std::string(kSetAsideTable) + " w " + *file);
  return Status::ok();
}

std::string unreadableFormText(const std::string& employee, Unreadable kind, const std::string& why,
                               const Status& setAside) {
  // Each fragment opens a bracket that `head` closes after `why`.
  const char* what = kind == Unreadable::Damaged ? " jest uszkodzony (" : " pochodzi z innej wersji formularza (";
  const std::string head =
      "Zapisany formularz PIT-11 pracownika " + employee + what + why + ") i został otwarty jako pusty.";
  if (setAside)
    return head + " Zapisane dane odłożono w tabeli " + kSetAsideTable + "; zapis formularza ich nie zastąpi.";
  if (setAside.code() == StatusCode::Refused)
    return head + " Zapisanych danych nie odłożono (" + setAside.message() + "); żaden zapis formularza ich nie zastąpi.";
  // This promise is kept elsewhere: readRecord records the failure with notSetAside, and refusalOf
  // tries again before a save may write.
  return head + " Nie udało się odłożyć zapisanych danych (" + setAside.message() +
         "), więc formularza nie można zapisać: zapis by je zastąpił.";
}

// A clause without capital or full stop, because notSavedText puts it after a colon and ends the
// sentence itself.
std::string notSetAsideCause(const std::string& why) {
  return "zapisanego formularza, którego nie da się odczytać, nie udało się odłożyć w tabeli " +
         std::string(kSetAsideTable) + " (" + why + "), a zapis by go zastąpił";
}

}  // namespace taxslip::editions
