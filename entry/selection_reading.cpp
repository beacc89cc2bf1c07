// File: entry/selection_reading.cpp
//
// Reading the rows of the employee selection list
// (`CzytajZPit11WieluPracownikow`): from the positions of the previewed
// collective e-declaration, or from the employee table with the marks of the
// last choice or, when nothing was chosen yet, the preselection by pay in the
// accounting year; optionally merging the records of one person into one row.
// Also the default payroll queries of the preselection (selection_payroll.h).
#include "entry/selection_list.h"
#include "entry/selection_payroll.h"
#include "entry/selection_rows.h"
#include "host/payroll/placa.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/progress.h"
#include "host/vars/host.h"

namespace taxslip {

using namespace selection;

SelectionPayroll::SelectionPayroll(host::Host&) {
  hasPay = [](const host::Value& id, const host::Value& year, const host::Value& rules) {
    return host::PLACA::dlaPracownikaPrzynajmniejJedna(id, host::Value(), year, "PIT11", rules);
  };
  pays = [](const host::Value& id, const host::Value& year, const host::Value& rules) {
    std::vector<SelectionPay> out;
    for (const auto& pay : host::PLACA::dlaPracownika(id, host::Value(), year, "PIT11", rules)) {
      if (pay) out.push_back({pay->cRyczalt, pay->placaPodstawowa()});
    }
    return out;
  };
}

namespace {

constexpr const char* kGathering = "Zbieranie informacji o pracownikach";
// Stand-ins for "no NIP" and "no PESEL" kept in employee records.
constexpr std::string_view kNoNip = "9999999999";
constexpr std::string_view kNoPesel = "99999999999";

// Whether `list` (an array, or anything else for none) holds `n`.
bool holds(const host::Value& list, double n) {
  for (const host::Value& item : rowsOf(list)) {
    if (item == host::Value(n)) return true;
  }
  return false;
}

// A text trimmed of blanks at both ends; any other value as it is.
host::Value trimmed(const host::Value& v) { return v.isText() ? host::Value(host::trim(v.text())) : v; }

std::string withoutDashes(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != '-') out += c;
  }
  return out;
}

// One record's row as the employee table gives it (before the mark is known).
struct EmployeeRow {
  host::Value id;
  double recno = 0;
  std::string name, nip, pesel, nipKey, peselKey;
};

EmployeeRow readEmployee(host::WorkArea& employees) {
  EmployeeRow r;
  r.id = employees.field("ID");
  r.recno = static_cast<double>(employees.recNo());
  r.name = host::trim(employees.text("NAZWISKO")) + " " + host::trim(employees.text("IMIE_P"));
  const std::string nip = employees.text("NIP");
  r.nip = host::trim(nip);
  r.nipKey = host::trim(withoutDashes(nip));
  if (r.nipKey == kNoNip) r.nipKey.clear();
  r.pesel = host::trim(employees.text("PESEL"));
  r.peselKey = r.pesel == kNoPesel ? "" : r.pesel;
  return r;
}

// The earlier row of the same person: by the NIP for matching when the record
// has one, else by its PESEL for matching when it has one, else by the name;
// the first such row, or nothing.
host::Value samePerson(const host::Value& rows, const EmployeeRow& r) {
  size_t element = kName;
  std::string key = r.name;
  if (!r.nipKey.empty()) {
    element = kNipKey;
    key = r.nipKey;
  } else if (!r.peselKey.empty()) {
    element = kPeselKey;
    key = r.peselKey;
  }
  for (const host::Value& row : rowsOf(rows)) {
    if (row.get(element) == host::Value(key)) return row;
  }
  return host::Value();
}

// Preselection of a record when nothing was chosen before: an employee who
// is still employed (or any, when only those still employed are not asked
// for) with a pay in the year; contract kinds "Z" and "D" need moreover a pay
// that is never flat-rate ("N"), or flat-rate up to the limit ("A") with a
// basic pay above 200.
bool preselected(host::WorkArea& employees, const host::Value& id, const host::Value& rules,
                 const host::Value& stillEmployed) {
  host::Host& h = host::current();
  const host::Date left = employees.date("DATA_ZW");
  if (stillEmployed.isTrue() && !left.empty() && !(left > h.today())) return false;

  auto& payroll = h.service<SelectionPayroll>();
  if (!payroll.hasPay(id, h.RokKsiegowy, rules)) return false;
  const std::string contract = employees.text("TYP_UMOWY");
  if (contract != "Z" && contract != "D") return true;
  for (const SelectionPay& pay : payroll.pays(id, h.RokKsiegowy, rules)) {
    if (pay.cRyczalt == "N" || (pay.cRyczalt == "A" && pay.placaPodstawowa > 200)) return true;
  }
  return false;
}

// The windows and the table of one reading, closed again however the
// reading ends (a payroll table that cannot be read raises a runtime error).
struct ReadingScope {
  std::shared_ptr<host::OKNOOCZEKIWANIA> wait;
  std::shared_ptr<host::OKNOPOSTEPU> progress;
  bool tableOpen = false;
  ~ReadingScope() {
    if (tableOpen) host::ZAMKNIJZBIOR();
    if (progress) progress->destroy();
    if (wait) wait->destroy();
  }
};

host::Value previewRows() {
  const host::Host& h = host::current();
  const host::Value& chosen = h.aPit11WieluPracownikowPodglad;
  host::Value rows = host::Value::array();
  const host::Array& positions = rowsOf(h.FormPodgladZbiorczyPozycje);
  for (size_t i = 1; i <= positions.size(); ++i) {
    const host::Value& position = positions[i - 1];
    const double n = static_cast<double>(i);
    const bool mark = chosen.size() == 0 || holds(chosen, n);
    rows.items().push_back(host::Value::array({n, n, mark, position.get(1), trimmed(position.get(2)),
                                               trimmed(position.get(3)), position.get(2), position.get(3)}));
  }
  return rows;
}

host::Value employeeRows(ReadingScope& scope, const host::Value& merge, const host::Value& rules,
                         const host::Value& stillEmployed) {
  const host::Host& h = host::current();
  const host::Value& chosen = h.aPit11WieluPracownikow;
  const bool nothingChosen = chosen.size() == 0;
  host::Value rows = host::Value::array();

  host::OTWORZZBIOR("PRACOW");
  scope.tableOpen = true;
  host::WorkArea& employees = host::selected();
  scope.progress = std::make_shared<host::OKNOPOSTEPU>(static_cast<double>(employees.recCount()), kGathering);
  // A table that did not open stands at its end: it lists no one.
  if (employees.isOpen()) {
    employees.setOrder(3);
    employees.goTop();
  }
  for (; !employees.eof(); employees.skip(), scope.progress->zrob()) {
    const EmployeeRow r = readEmployee(employees);
    bool mark = holds(chosen, r.recno);
    if (nothingChosen) mark = preselected(employees, r.id, rules, stillEmployed);

    if (merge.isTrue()) {
      if (const host::Value earlier = samePerson(rows, r); earlier.isArray()) {
        if (mark) earlier.at(kMark) = true;
        continue;
      }
    }
    rows.items().push_back(host::Value::array({r.id, r.recno, mark, r.name, r.nip, r.pesel, r.nipKey, r.peselKey}));
  }
  return rows;
}

}  // namespace

void PrzegladarkaPit11WyborPracownikow::CzytajZPit11WieluPracownikow(host::Value& merge, host::Value& rules,
                                                                     host::Value& stillEmployed) {
  if (merge.isNothing()) merge = lScalaj;
  if (rules.isNothing()) rules = lZgodnieZZasadamiPlac;
  if (stillEmployed.isNothing()) stillEmployed = lTylkoNadalZatrudnieni;
  lScalaj = merge;
  lZgodnieZZasadamiPlac = rules;
  lTylkoNadalZatrudnieni = stillEmployed;

  const host::Host& h = host::current();
  const bool preview = h.FormTylkoPodglad.isTrue();
  host::Value rows;
  {
    ReadingScope scope;
    const host::Value& chosen = preview ? h.aPit11WieluPracownikowPodglad : h.aPit11WieluPracownikow;
    if (chosen.size() == 0) scope.wait = std::make_shared<host::OKNOOCZEKIWANIA>(kGathering);
    rows = preview ? previewRows() : employeeRows(scope, merge, rules, stillEmployed);
  }
  aArray = rows;
  refreshAll();
}

}  // namespace taxslip
