// File: tests/entry/selection_fixture.cpp
#include "tests/entry/selection_fixture.h"

#include <unistd.h>

#include "host/table/tables.h"
#include "host/table/writer.h"

namespace taxslip::testing {

// Builds the temporary office for the selection list tests and answers the list's payroll
// questions from a map. The constructor creates the directories, points the host variables at them
// and installs the recording driver and the two payroll functions; a test then fills pays_, writes
// the employee table, makes a list and reads it. The table has to be written before a reading
// outside preview, and the destructor undoes the set-up in a fixed order.
int WindowRecorder::count(host::UiEvent::Kind kind) const {
  int n = 0;
  for (const auto& e : events) n += e.kind == kind ? 1 : 0;
  return n;
}

SelectionTest::SelectionTest() {
  // The process number and the test name keep tests that run at the same time in separate
  // directories.
  office_ = std::filesystem::temp_directory_path() /
            ("taxslip-selection-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // An earlier run that was cut short may have left files under the same name.
  std::filesystem::remove_all(office_);
  std::filesystem::create_directories(office_ / "FIRMA" / "2021");
  scope_->KatalogBiura = office_.string();
  scope_->KatalogKorzenia = (office_ / "FIRMA").string() + "/";
  scope_->KatalogDanych = (office_ / "FIRMA" / "2021").string() + "/";
  scope_->RokKsiegowy = 2021;
  scope_->aPit11WieluPracownikow = host::Value::array();
  scope_->aPit11WieluPracownikowPodglad = host::Value::array();
  scope_->setToday(host::Date::of(2021, 12, 15));
  scope_->setUi(&ui_);

  auto& payroll = scope_->service<SelectionPayroll>();
  payroll.hasPay = [this](const host::Value& id, const host::Value& year, const host::Value& rules) {
    ++hasPayCalls_;
    yearSeen_ = year;
    rulesSeen_ = rules;
    // An ID that is not a number is looked up as -1, which finds nothing as long as no test uses
    // that key.
    auto it = pays_.find(id.numberOr(-1));
    return it != pays_.end() && !it->second.empty();
  };
  payroll.pays = [this](const host::Value& id, const host::Value&, const host::Value&) {
    ++paysCalls_;
    auto it = pays_.find(id.numberOr(-1));
    return it == pays_.end() ? std::vector<SelectionPay>{} : it->second;
  };
}

SelectionTest::~SelectionTest() {
  // Tables are closed before their files are deleted. The driver is detached because ui_ is
  // declared after scope_ and so is destroyed first.
  host::tables().closeAll();
  scope_->setUi(nullptr);
  std::filesystem::remove_all(office_);
}

void SelectionTest::writeEmployees(const std::vector<Employee>& employees) {
  auto w = host::TableWriter::create(scope_->KatalogDanych, "PRACOW");
  ASSERT_TRUE(w.isOk()) << w.status().message();
  for (const Employee& e : employees) {
    ASSERT_TRUE(w->append({{"ID", e.id},
                           {"NAZWISKO", e.surname},
                           {"IMIE_P", e.firstName},
                           {"NIP", e.nip},
                           {"PESEL", e.pesel},
                           {"TYP_UMOWY", e.contract},
                           {"DATA_ZW", e.left}})
                    .isOk());
  }
  ASSERT_TRUE(w->finish().isOk());
}

std::shared_ptr<PrzegladarkaPit11WyborPracownikow> SelectionTest::makeList() {
  return PrzegladarkaPit11WyborPracownikow::New(parent_, {10, 40}, {400, 200});
}

void SelectionTest::read(PrzegladarkaPit11WyborPracownikow& list, host::Value merge, host::Value rules,
                         host::Value stillEmployed) {
  // The flags are copies here, so whatever the list writes back into them is lost to the caller.
  list.CzytajZPit11WieluPracownikow(merge, rules, stillEmployed);
}

std::vector<host::Value> SelectionTest::column(const PrzegladarkaPit11WyborPracownikow& list, size_t element) {
  std::vector<host::Value> out;
  // Host arrays count from 1, the returned vector from 0.
  for (size_t r = 1; r <= list.aArray.size(); ++r) out.push_back(list.aArray.get(r).get(element));
  return out;
}

std::vector<double> SelectionTest::markedKeys(const PrzegladarkaPit11WyborPracownikow& list) {
  std::vector<double> out;
  for (size_t r = 1; r <= list.aArray.size(); ++r) {
    const host::Value row = list.aArray.get(r);
    if (row.get(3).isTrue()) out.push_back(row.get(2).number());
  }
  return out;
}

}  // namespace taxslip::testing
