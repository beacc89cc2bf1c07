// File: tests/editions/V27/v27_fixture.cpp
#include "tests/editions/V27/v27_fixture.h"

#include <unistd.h>

#include "host/table/writer.h"

namespace host {
// Prepares a temporary office for each test, points the host's variables at it and registers the
// exported functions; it also prints values readably in failures. A test first calls
// makeEmployees, which creates the PRACOW table, then open, and only then the edit helpers, which
// need the form window. The memo helpers go around the form: they open PRACOW, move to a record,
// read or write TAXSLIP and close the area again.
void PrintTo(const Value& v, std::ostream* os) {
  switch (v.kind()) {
    case Kind::Nothing: *os << "nothing"; break;
    case Kind::Logical: *os << (v.logical() ? ".T." : ".F."); break;
    case Kind::Number: *os << v.number(); break;
    case Kind::Text: *os << '"' << v.text() << '"'; break;
    case Kind::Array: *os << "array of " << v.size(); break;
    default: *os << kindLetter(v.kind()); break;
  }
}
}  // namespace host

namespace v27_test {

// The position in the list becomes the record number, so open(3) shows Gamma Gerard. An empty
// Date() as the last value means no leaving date.
std::vector<Employee> searchEmployees() {
  return {
      {"Alfa", "Adam", Date::of(2015, 1, 1), Date::of(2020, 12, 31)},
      {"Beta", "Barbara", Date::of(2022, 1, 10), Date()},
      {"Gamma", "Gerard", Date::of(2018, 1, 1), Date::of(2021, 3, 15)},
      {"Delta", "Dorota", Date::of(2019, 5, 1), Date()},
  };
}

V27Test::V27Test() {
  office = std::filesystem::temp_directory_path() /
           ("taxslip-v27-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A run that broke off may have left a folder of the same name; its tables must not reach this
  // test.
  std::filesystem::remove_all(office);
  std::filesystem::create_directories(office / "FIRMA" / "2021");
  Host& h = scope.host();
  h.KatalogBiura = office.string();
  h.KatalogKorzenia = (office / "FIRMA").string() + "/";
  h.KatalogDanych = (office / "FIRMA" / "2021").string() + "/";
  h.RokKsiegowy = 2021;
  h.GOkno = Value(std::make_shared<MainWindow>());
  // The buttons are kept in the fixture as well as in the host, so a test can look at them without
  // casting a Value.
  akt = std::make_shared<FormButton>("Aktualizuj");
  edecl = std::make_shared<FormButton>("E-deklaracja");
  druk = std::make_shared<FormButton>("Drukuj");
  h.FormPrzyciskAkt = Value(akt);
  h.FormPrzyciskEDeklaracja = Value(edecl);
  h.FormPrzyciskDruk = Value(druk);
  taxslip::registerV27Exports(exports());
}

V27Test::~V27Test() {
  // The tables are closed before their folder is deleted, so no work area outlives its files.
  tables().closeAll();
  std::filesystem::remove_all(office);
}

void V27Test::makeEmployees(const std::vector<Employee>& employees) {
  auto w = TableWriter::create(host().KatalogDanych, "PRACOW");
  ASSERT_TRUE(w.isOk()) << w.status().message();
  double id = 0;
  for (const Employee& e : employees) {
    // The ID starts at 1 and grows with each append, so it equals the record number in this new
    // table. A failed assertion returns from this helper only; the calling test goes on unless it
    // checks for that.
    ASSERT_TRUE(w->append({{"ID", ++id},
                           {"NAZWISKO", e.surname},
                           {"IMIE_P", e.firstName},
                           {"DATA_ZA", e.hired},
                           {"DATA_ZW", e.left}})
                    .isOk());
  }
  ASSERT_TRUE(w->finish().isOk());
}

bool V27Test::open(Value record, Value preview) {
  return exports().call("URUCHOMPIT11V27", {Value(), Value(), record, preview}).isTrue();
}

void V27Test::edit(int p, int field, std::string_view text) {
  // Stops here when no form is open, since the next line uses the window's pointer.
  ASSERT_TRUE(window());
  Status s = window()->editField(p, field, text);
  ASSERT_TRUE(s.isOk()) << s.message();
}

void V27Test::editBox(int box, int cell, std::string_view text) {
  ASSERT_TRUE(window());
  Status s = window()->editBox(box, cell, text);
  ASSERT_TRUE(s.isOk()) << s.message();
}

std::string V27Test::memo(double record) {
  WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
  t.goTo(record);
  std::string bytes = t.memo("TAXSLIP");
  tables().close(t);
  return bytes;
}

Array V27Test::storedSlots(double record) {
  auto decoded = decodeFormData(memo(record), "PIT11", "27");
  // Bytes that fail to decode and a memo that holds no form both give an empty array, so
  // storedSlot then answers nothing, not "".
  if (!decoded.isOk() || !decoded->has_value()) return {};
  return **decoded;
}

void V27Test::store(double record, const Array& slots) { storeRaw(record, encodeFormData(slots, "PIT11", "27")); }

void V27Test::storeRaw(double record, const std::string& bytes) {
  WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
  t.goTo(record);
  Status s = t.writeMemo("TAXSLIP", bytes);
  // Closed before the assertion, which returns at once on failure and would leave the area open.
  tables().close(t);
  ASSERT_TRUE(s.isOk()) << s.message();
}

std::vector<std::string> V27Test::failures() const {
  std::vector<std::string> out;
  // Messages gather from the start of the test, opening the form included, so a test that counts
  // them per row clears the list first. The cast is needed because these methods are const; the
  // list is only read.
  for (const auto& m : const_cast<HostScope&>(scope).host().recordingUi().messages)
    if (m.kind == MessageKind::Failure) out.push_back(m.text);
  return out;
}

std::vector<std::string> V27Test::notices() const {
  std::vector<std::string> out;
  for (const auto& m : const_cast<HostScope&>(scope).host().recordingUi().messages)
    if (m.kind == MessageKind::Information) out.push_back(m.text);
  return out;
}

}  // namespace v27_test
