// File: editions/common/stored_form/stored_form.cpp
//
// Reading and writing the stored form, and the employee switch.
#include "editions/common/stored_form/stored_form.h"

#include <optional>
#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/page_handlers.h"
#include "editions/common/stored_form/seen_forms.h"
#include "editions/common/stored_form/set_aside.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_layout.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/form_window.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/control.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Array;
using host::Value;

namespace {

constexpr const char* kMemoField = "TAXSLIP";

// PRACOW opened and selected for the life of the object; closed however the
// scope is left, so a runtime error of the codec leaves no table open.
class EmployeeTable {
 public:
  EmployeeTable() { host::OTWORZZBIOR("PRACOW"); area_ = &host::selected(); }
  ~EmployeeTable() { host::ZAMKNIJZBIOR(); }
  EmployeeTable(const EmployeeTable&) = delete;
  EmployeeTable& operator=(const EmployeeTable&) = delete;
  host::WorkArea& area() { return *area_; }
  // Goes to record n; false when n names no record (the table stands at its end).
  bool goToRecord(double n) {
    area_->goTo(n);
    return area_->isOpen() && !area_->eof();
  }

 private:
  host::WorkArea* area_ = nullptr;
};

// Cleans every slot of an array in place: blank slots become "".
void clearBlankSlots(const Value& slots) {
  for (Value& slot : slots.items())
    if (isBlankSlot(slot)) slot = Value("");
}

bool sameSlots(const Value& working, const Value& readBack) {
  bool same = true;
  const bool ran = host::guarded([&] {
    for (size_t i = 1; i <= working.size(); ++i)
      if (i > readBack.size() || !(readBack.at(i) == working.at(i))) same = false;
  });
  return ran && same;
}

void appendBlank(const Value& slots) {
  for (Value& slot : slots.items())
    if (slot.isText()) slot = Value(slot.text() + " ");
}

std::string employeeName(host::WorkArea& area) {
  std::string name;
  host::guarded([&] { name = host::trim(host::trim(area.text("NAZWISKO")) + " " + host::trim(area.text("IMIE_P"))); });
  return name;
}

std::string notSavedText(const std::string& name, const std::string& cause) {
  return "Nie udało się zapisać formularza PIT-11 pracownika" + (name.empty() ? std::string() : " " + name) + ": " +
         cause + ". Wprowadzone dane nie zostały zapisane.";
}

// Why the last attempt of a save did not store the form, for the user.
constexpr const char* kLockedCause = "rekord pracownika jest zablokowany przez innego użytkownika";
constexpr const char* kDifferentCause = "formularz odczytany po zapisie różni się od zapisanego";
constexpr const char* kChangedCause =
    "inny użytkownik zapisał ten formularz po jego otwarciu; otwórz go ponownie, aby zobaczyć zmiany";
std::string otherEmployeeCause(double record) {
  return "w tabeli PRACOW pod numerem rekordu " + host::trim(host::numberToText(record)) +
         " nie ma już tego pracownika (rekord usunięto lub zmieniono po otwarciu formularza); otwórz formularz ponownie";
}
// The table's own reason (the engine's, in English) stays out of the
// Polish message; the file tells where to look.
std::string writeFailedCause(const host::WorkArea& employees) {
  return "zapis do tabeli PRACOW nie powiódł się (plik " + employees.file() + ")";
}

std::string readOnlyCause(const host::WorkArea& employees) {
  return "tabela PRACOW jest tylko do odczytu: ten program nie może zapisywać w " + employees.directory();
}

// The saves of the host that stored a form.
struct SavedForms : host::Service {
  explicit SavedForms(host::Host&) {}
  uint64_t count = 0;
};

std::string noEmployeeText(double record) {
  return "Nie zapisano formularza PIT-11: nie ma pracownika o numerze rekordu " + host::trim(host::numberToText(record)) +
         ".";
}

void retitle(const char* title) {
  if (auto window = host::current().OknoFormularza.as<host::OKNOFORMULARZA>()) window->SetTitle(title);
}

// What this process put into the record in an attempt that stored a form:
// the bytes it wrote and the bytes it read back under the same lock. The two
// differ when the read-back is at fault or the memo was altered.
struct OwnWrite {
  std::string written;
  std::string readBack;
};

// Whether `stored`, the record's memo under the lock, is what this process
// left there: before any write of this save what it last saw of the form,
// after one what it wrote or read back then. Anything else was stored by
// another writer since.
bool storedIsOurs(EmployeeTable& table, double record, const std::optional<OwnWrite>& previous,
                  const std::string& stored) {
  if (!previous) return seenForms().unchanged(table.area().file(), record, stored);
  return stored == previous->written || stored == previous->readBack;
}

// Sets `stored` aside as the form of `employee`, the employee of the record
// `employees` stands on as read.
host::Status setAsideFormOf(const host::WorkArea& employees, const std::optional<OpenedEmployee>& employee,
                            const std::string& stored) {
  if (!employee) return host::Status(host::StatusCode::Damaged, "nie da się odczytać rekordu pracownika");
  return setAsideStoredForm(employees, *employee, stored);
}

// Why, under the record lock, nothing may be stored into record `record`
// whose memo is `stored`; "" when the save may go on. The record must hold
// the employee whose form was opened there (a record before it or the
// record itself removed would put another employee there), its form must
// be what this process left there (`ours`: another writer's save stays), and
// an unreadable form of it must be set aside, which is tried again here.
std::string refusalOf(host::WorkArea& employees, double record, const std::string& stored, bool ours,
                      SaveReport& report) {
  SeenForms& seen = seenForms();
  const std::string& file = employees.file();
  if (const OpenedEmployee* opened = seen.openedEmployee(file, record)) {
    const auto now = employeeAt(employees);
    if (!now || !(*now == *opened)) return otherEmployeeCause(record);
  }
  if (!ours) {
    report.changedElsewhere = true;
    return kChangedCause;
  }
  if (const std::string why = seen.whyNotSetAside(file, record); !why.empty()) {
    const host::Status kept = setAsideFormOf(employees, employeeAt(employees), stored);
    if (!kept) return notSetAsideCause(kept.message());
    seen.notSetAside(file, record, "");
  }
  return "";
}

// One attempt: under the record lock, checks that the stored form is still
// what this process left there (see storedIsOurs), stores `encoded` and
// reads it back. Answers the bytes read back; nothing when no write was
// stored (the cause says why).
std::optional<std::string> storeOnce(EmployeeTable& table, double record, const std::optional<OwnWrite>& previous,
                                     const std::string& encoded, SaveReport& report) {
  std::optional<std::string> readBack;
  host::guarded([&] {
    table.area().goTo(record);
    if (!host::RECLOCK()) {  // refused: nothing stored in this attempt
      report.cause = kLockedCause;
      return;
    }
    const std::string stored = table.area().memo(kMemoField);
    const bool ours = storedIsOurs(table, record, previous, stored);
    if (std::string why = refusalOf(table.area(), record, stored, ours, report); !why.empty()) {
      report.cause = std::move(why);
      report.refused = true;
    } else if (!table.area().writeMemo(kMemoField, encoded)) {
      report.cause = writeFailedCause(table.area());  // a refused write stores nothing either
    } else {
      readBack = table.area().memo(kMemoField);
    }
    host::RECUNLOCK();
  });
  return readBack;
}

// The attempts of a save: store, read back, compare; see writeForm.
SaveReport storeWithReadBack(const Edition& e, EmployeeTable& table, double record, const Value& working) {
  const StoragePolicy& policy = storageOf(e);
  SaveReport report;
  int compared = policy.comparedWrites;
  std::optional<OwnWrite> previous;  // the last attempt that stored a form
  bool done = false;
  while (!done) {
    const std::string encoded = encodeStoredForm(e, working.items());
    ++report.attempts;
    report.cause = kDifferentCause;
    std::optional<std::string> stored = storeOnce(table, record, previous, encoded, report);
    if (report.refused) break;  // what is stored stays as it is
    const bool wrote = stored.has_value();
    if (wrote) previous = OwnWrite{encoded, *stored};
    // A read-back that decodes to no form (or is damaged) is a failed
    // attempt, counted against the compared ones so that the loop still ends.
    if (!stored) stored = table.area().memo(kMemoField);
    auto decoded = policy.codec.decode(*stored, e.codecKey);
    Value readBack;
    if (decoded && decoded.value()) readBack = Value::array(std::move(*decoded.value()));
    if (!readBack.isNothing()) clearBlankSlots(readBack);
    const bool same = !readBack.isNothing() && sameSlots(working, readBack);
    if (same) {
      report.saved = true;
      report.cause.clear();
      // Only a read-back that holds what was written is the stored form as
      // this process knows it; one that differs may be a faulty read.
      if (wrote) seenForms().remember(table.area().file(), record, previous->readBack);
    }
    done = true;
    if (compared > 0) {
      --compared;
      done = same;
    }
    if (!done) appendBlank(working);
  }
  // Written but never read back as written: the record may hold that write
  // (the reads were at fault) or what it held before; a later save takes
  // either as this process's own.
  if (!report.saved && previous) seenForms().alsoWritten(table.area().file(), record, previous->written);
  return report;
}

// Why a stored form that e does not read as its own opened empty, for the user.
struct UnreadableForm {
  Unreadable kind;
  std::string why;
};

// Why e cannot read `stored` as decoded; nullopt when it reads it, or when
// there is nothing to read (an empty memo).
std::optional<UnreadableForm> whyUnreadable(const Edition& e, std::string_view stored,
                                            const host::Result<std::optional<Array>>& decoded) {
  if (!decoded) return UnreadableForm{Unreadable::Damaged, "nie da się go odczytać: " + decoded.status().message()};
  if (!decoded.value()) {
    if (stored.empty()) return std::nullopt;
    return UnreadableForm{Unreadable::OtherEdition, "zapisano go w innym formacie"};
  }
  if (std::string why = otherLayoutReason(e, *decoded.value()); !why.empty())
    return UnreadableForm{Unreadable::OtherEdition, std::move(why)};
  return std::nullopt;
}

// The slots of a stored form as the pages get them: each blank slot "", each
// other one trimmed where the policy trims.
void asRead(const StoragePolicy& policy, const Value& slots) {
  for (Value& slot : slots.items()) {
    if (isBlankSlot(slot))
      slot = Value("");
    else if (policy.trimsSlots)
      slot = Value(host::trim(slot.text()));
  }
}

// A save into a table this process can only read: nothing to store when
// `working` holds what the stored form reads as; refused otherwise.
SaveReport keepReadOnly(const Edition& e, EmployeeTable& table, const Value& working) {
  const StoragePolicy& policy = storageOf(e);
  SaveReport report;
  const std::string bytes = table.area().memo(kMemoField);
  auto decoded = policy.codec.decode(bytes, e.codecKey);
  Array slots;  // as readRecord reads them
  if (!whyUnreadable(e, bytes, decoded) && decoded && decoded.value()) slots = std::move(*decoded.value());
  fitToOwnLayout(e, slots);
  slots.resize(static_cast<size_t>(e.formDataSlots), Value(std::string()));
  const Value stored = Value::array(std::move(slots));
  asRead(policy, stored);
  report.saved = working.size() == stored.size() && sameSlots(working, stored);
  if (!report.saved) report.cause = readOnlyCause(table.area());
  return report;
}

// Whose stored form the last read could not read.
struct LastRead : host::Service {
  explicit LastRead(host::Host&) {}
  std::string unreadable;
};

}  // namespace

std::string lastUnreadableEmployee() { return host::current().service<LastRead>().unreadable; }

void readRecord(const Edition& e) {
  host::Host& h = host::current();
  std::string& lastUnreadable = h.service<LastRead>().unreadable;
  lastUnreadable.clear();
  if (isPreview()) return;
  const StoragePolicy& policy = storageOf(e);
  std::string unreadable;  // told to the user once the table is closed again
  {
    EmployeeTable table;
    const bool ok = host::guarded([&] {
      if (!table.goToRecord(h.TaxslipPracownik)) {
        h.FormData = Value::array();
        return;
      }
      const std::string stored = table.area().memo(kMemoField);
      const std::string& file = table.area().file();
      const std::optional<OpenedEmployee> employee = employeeAt(table.area());
      seenForms().remember(file, h.TaxslipPracownik, stored);
      if (employee) seenForms().opened(file, h.TaxslipPracownik, *employee);
      auto decoded = policy.codec.decode(stored, e.codecKey);
      const auto why = whyUnreadable(e, stored, decoded);
      if (!why && decoded && decoded.value()) {
        fitToOwnLayout(e, *decoded.value());
        h.FormData = Value::array(std::move(*decoded.value()));
        return;
      }
      h.FormData = Value::array();
      // The next save would write over what cannot be read: keep it first.
      if (!why) return;
      lastUnreadable = employee ? employee->name() : std::string();
      const host::Status kept = setAsideFormOf(table.area(), employee, stored);
      // Until it is set aside, no save may write over it.
      if (!kept) seenForms().notSetAside(file, h.TaxslipPracownik, kept.message());
      unreadable = unreadableFormText(lastUnreadable, why->kind, why->why, kept);
    });
    if (!ok) h.FormData = Value::array();
  }
  if (!unreadable.empty()) host::NIEPOWODZENIE(unreadable);
  host::FORMDATARESIZE(static_cast<size_t>(e.formDataSlots));
  asRead(policy, h.FormData);
}

void readEmployee(const Edition& e, const Value& n) {
  host::Host& h = host::current();
  h.TaxslipPracownik = n.numberOr(0);
  readRecord(e);
  for (int p = 1; p <= e.pageCount(); ++p)
    if (e.page(p).fields > 0) copyFormDataIntoPage(e, p);
  if (e.afterRead) {
    e.afterRead(e);
    return;
  }
  showPayerNameByKind(e);
  const DeclarationPlaces& at = formPlaces(e);
  const auto p1 = page(1);
  const Value page1(std::static_pointer_cast<host::Object>(p1));
  p1->przerysuj = false;
  host::ZMIANAFORMULARZNIPPESEL(page1, pageFieldOf(at.payerChoice), 0);
  if (host::OBSLUZDOLACZANIEORDZUV3(Value(placeNumber(at.purpose) == 2))) {
    if (auto attachment = ordZuPage()) attachment->Zmiana = ordZuChangeCallback(e);
  }
  fillOrdZuFromFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(page1, pageFieldOf(at.taxpayerChoice));
}

SaveReport writeForm(const Edition& e) {
  host::Host& h = host::current();
  SaveReport report;
  if (isPreview()) return report;
  host::guarded([&] { clearBlankSlots(h.FormData); });
  Array copy;
  for (size_t i = 1; i <= h.FormData.size(); ++i) copy.push_back(h.FormData.get(i));
  const Value working = Value::array(std::move(copy));

  std::string failure;  // told to the user once the table is closed again
  {
    EmployeeTable table;
    const double record = h.TaxslipPracownik;
    // The employee whose form this is: the one at the record when it was opened.
    const OpenedEmployee* opened = seenForms().openedEmployee(table.area().file(), record);
    if (!table.goToRecord(record)) {
      failure = opened ? notSavedText(opened->name(), otherEmployeeCause(record)) : noEmployeeText(record);
      report.refused = opened != nullptr;
    } else {
      report = table.area().readOnly() ? keepReadOnly(e, table, working) : storeWithReadBack(e, table, record, working);
      if (!report.saved) failure = notSavedText(opened ? opened->name() : employeeName(table.area()), report.cause);
    }
  }
  if (!failure.empty()) host::NIEPOWODZENIE(failure);
  if (report.saved) ++host::current().service<SavedForms>().count;
  return report;
}

uint64_t formsSaved() { return host::current().service<SavedForms>().count; }

void switchEmployee(const Edition& e, const Value& n, const Value& save) {
  host::Host& h = host::current();
  if (isPreview()) {
    if (!h.FormWypelnijPodglad.isNothing()) host::runAction(h.FormWypelnijPodglad);
    retitle(kPreviewTitle);
    return;
  }
  if (save.isNothing() || save.isTrue()) writeForm(e);
  h.TaxslipPracownik = n.numberOr(0);
  readEmployee(e, Value(h.TaxslipPracownik));
  retitle(kWindowTitle);
}

}  // namespace taxslip::editions
