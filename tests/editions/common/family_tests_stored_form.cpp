// File: tests/editions/common/family_tests_stored_form.cpp
//
// The stored form of every edition that runs on editions/common: reading the
// memo into FormData and the pages (trimmed, cleaned, a short form kept and
// padded, a long one cut, another edition's ignored), saving with its
// read-back retries and the failure told to the user, the employee switch,
// records that name no employee or no longer the employee opened, and
// unreadable forms set aside or, when they cannot be, never written over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "host/form/codec/value_serialisation.h"
#include "host/runtime/text.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

TEST_P(FormSide, ReadingTrimsAndCleansEverySlot) {
  ASSERT_TRUE(openThird());
  const size_t fieldless = edition().fieldlessSlot;
  Array slots(151, Value(""));
  slots[0] = Value("  2  ");     // box 1 cell 1
  slots[22] = Value(" Nowak ");  // box 16
  slots[38] = Value(12.5);       // a number reads as ""
  slots[39] = Value(std::string("\0x", 2));
  slots[fieldless - 1] = Value(" kept ");
  slots[150] = Value("last ");
  store(4, slots);
  call(Exported::ReadEmployee, {4});
  EXPECT_EQ(host().TaxslipPracownik, 4);
  EXPECT_EQ(slot(1), "2");
  EXPECT_EQ(slot(23), "Nowak");
  EXPECT_EQ(page(1)->Pole[23]->tresc, "Nowak");
  EXPECT_EQ(slot(39), "");
  EXPECT_EQ(slot(40), "");
  EXPECT_EQ(slot(fieldless), "kept");
  EXPECT_EQ(slot(151), "last");
}

TEST_P(FormSide, TheReaderKeepsAShortStoredFormAndCutsALongOne) {
  ASSERT_TRUE(openThird());
  auto numbered = [](size_t n) {
    Array slots;
    for (size_t i = 1; i <= n; ++i) slots.push_back(Value(" s" + std::to_string(i) + " "));
    return slots;
  };
  struct Row {
    const char* what;
    Exported reader;
    Array stored;
    std::string key;
    size_t kept;  // slots read back as stored
  };
  const Row rows[] = {
      {"exactly 151", Exported::ReadEmployee, numbered(151), "", 151},
      {"150 slots are kept and padded", Exported::ReadEmployee, numbered(150), "", 150},
      {"a few slots are kept and padded", Exported::ReadEmployee, numbered(12), "", 12},
      {"160 slots are cut to 151", Exported::ReadEmployee, numbered(160), "", 151},
      {"so also by the record's reader", Exported::ReadRecord, numbered(160), "", 151},
      {"another edition's form is not read", Exported::ReadEmployee, numbered(151), edition().foreignKey, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    store(4, row.stored, row.key);
    host().TaxslipPracownik = 4;
    call(row.reader, {4});
    ASSERT_EQ(host().FormData.size(), 151u);
    for (size_t i = 1; i <= 151; ++i)
      ASSERT_EQ(slot(i), i <= row.kept ? "s" + std::to_string(i) : "") << "slot " << i;
    if (row.reader == Exported::ReadEmployee) {  // the record's reader fills FormData only
      EXPECT_EQ(page(1)->Pole[1]->tresc, row.kept ? "s1" : "");
    }
  }
  // Only another edition's form was told (and set aside, see below).
  EXPECT_EQ(failures().size(), 1u);
  host().recordingUi().messages.clear();
  // What was kept is saved back whole, not overwritten by an empty form.
  store(4, numbered(150));
  call(Exported::SwitchEmployee, {4, false});
  call(Exported::SwitchEmployee, {3});
  const Array saved = storedSlots(4);
  ASSERT_EQ(saved.size(), 151u);
  EXPECT_EQ(saved[149], Value("s150"));
  EXPECT_EQ(saved[150], Value(""));
  EXPECT_TRUE(failures().empty());
}

TEST_P(FormSide, AnUnreadableMemoOrANonRecordOpensAnEmptyForm) {
  ASSERT_TRUE(openThird());
  store(4, Array(151, Value("x")));
  std::string damaged = storedMemo(4);
  damaged[damaged.size() / 2] ^= 0x55;
  struct Row {
    const char* what;
    double record;
    std::string memo;
  } rows[] = {{"damaged value", 4, damaged}, {"empty memo", 4, ""}, {"no record", 0, ""}, {"past the end", 9, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeMemo(4, row.memo);
    host().FormData = Value::array(Array(151, Value("old")));
    host().recordingUi().messages.clear();
    call(Exported::ReadEmployee, {row.record});
    ASSERT_EQ(host().FormData.size(), 151u);
    for (size_t i = 1; i <= 151; ++i) ASSERT_EQ(slot(i), "") << i;
    EXPECT_EQ(failures().size(), row.memo.empty() ? 0u : 1u);  // the damaged form is told
    EXPECT_TRUE(tables().openAreas().empty());
  }
}

TEST_P(FormSide, SavingComparesTheReadBackAndRetriesWithBlanks) {
  ASSERT_TRUE(openThird());
  const std::string key(edition().edition().codecKey);
  const Array longer(160, Value(""));
  struct Row {
    const char* what;
    std::function<std::string(std::string)> alter;
    bool refuseLocks;
    int attempts;
    bool told;
  };
  const Row rows[] = {
      {"matching read-back", {}, false, 1, false},
      {"read-back always differs",
       [&key](std::string bytes) {
         auto slots = decodeFormData(bytes, "PIT11", key);
         if (!slots.isOk() || !slots->has_value()) return bytes;
         Array changed = **slots;
         changed[5] = Value("altered");
         return encodeFormData(changed, "PIT11", key);
       },
       false, 11, true},
      {"shorter read-back",
       [&key](std::string bytes) {
         auto slots = decodeFormData(bytes, "PIT11", key);
         Array shorter = **slots;
         shorter.pop_back();
         return encodeFormData(shorter, "PIT11", key);
       },
       false, 11, true},
      {"longer read-back",
       [&key, &longer](std::string bytes) {
         Array more = **decodeFormData(bytes, "PIT11", key);
         more.insert(more.end(), longer.begin(), longer.end());
         return encodeFormData(more, "PIT11", key);
       },
       false, 1, false},
      {"read-back decodes to nothing", [](std::string) { return std::string(); }, false, 11, true},
      {"every lock refused: the record is left alone", {}, true, 11, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    tables().faults = TableFaults();
    storeMemo(3, "");
    call(Exported::ReadEmployee, {3});
    host().recordingUi().messages.clear();
    editBox(16, 0, "Gamma");
    int memoReads = 0;  // per attempt: the stored form under the lock, when taken, and the read-back
    tables().faults.alterMemoRead = [&memoReads, alter = row.alter](std::string_view field, std::string bytes) {
      if (upperCase(field) == "TAXSLIP") ++memoReads;
      return alter && !bytes.empty() ? alter(std::move(bytes)) : bytes;  // no form stored yet: nothing to alter
    };
    tables().faults.refuseLocks = row.refuseLocks;
    call(Exported::WriteForm);
    tables().faults = TableFaults();
    EXPECT_EQ(memoReads, row.refuseLocks ? row.attempts : 2 * row.attempts);
    EXPECT_EQ(slot(23), "Gamma");  // the blanks go to the working copy only
    if (row.told) {
      const std::string cause = row.refuseLocks ? "rekord pracownika jest zablokowany przez innego użytkownika"
                                                : "formularz odczytany po zapisie różni się od zapisanego";
      EXPECT_EQ(failures(), std::vector<std::string>{"Nie udało się zapisać formularza PIT-11 pracownika Gamma Gerard: " +
                                                     cause + ". Wprowadzone dane nie zostały zapisane."});
    } else {
      EXPECT_TRUE(failures().empty());
    }
    if (row.refuseLocks) {
      EXPECT_EQ(storedMemo(3), "");
      continue;
    }
    const std::string blanks(static_cast<size_t>(row.attempts - 1), ' ');
    EXPECT_EQ(storedSlot(3, 23), Value("Gamma" + blanks));
    EXPECT_EQ(storedSlot(3, 151), Value(blanks));
    // The reader trims the blanks away again.
    call(Exported::ReadEmployee, {3});
    EXPECT_EQ(slot(23), "Gamma");
    EXPECT_EQ(slot(151), "");
  }
}

// A stored form the edition cannot read opens empty, but the user is told and
// its bytes are set aside (once, however often it opens) before a save
// writes over them.
TEST_P(FormSide, AnUnreadableStoredFormIsToldAndSetAsideBeforeASaveWritesOverIt) {
  ASSERT_TRUE(openThird());
  Array slots(151, Value(""));
  slots[22] = Value("Delta");
  std::string damaged = encodeFormData(slots, "PIT11", edition().edition().codecKey);
  damaged[damaged.size() / 2] ^= 0x20;
  struct Row {
    const char* what;
    std::string stored;
    const char* why;
  };
  const Row rows[] = {
      {"one byte changed", damaged, "jest uszkodzony (nie da się go odczytać: zapisane dane są niepełne lub zmienione)"},
      {"another edition's key", encodeFormData(slots, "PIT11", edition().foreignKey),
       "pochodzi z innej wersji formularza (zapisano go w innym formacie)"},
      {"an older edition's encoding", serializeValue(Value::array(slots)),
       "pochodzi z innej wersji formularza (zapisano go w innym formacie)"},
      {"no form at all", "some text", "jest uszkodzony (nie da się go odczytać: nie jest to zapisany formularz żadnej wersji)"},
  };
  long keptBefore = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeMemo(4, row.stored);
    for (int opening = 1; opening <= 2; ++opening) {
      host().recordingUi().messages.clear();
      call(Exported::ReadEmployee, {4});
      EXPECT_EQ(slot(23), "");  // opens empty
      const auto told = failures();
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].rfind("Zapisany formularz PIT-11 pracownika Delta Dorota " + std::string(row.why), 0), 0u)
          << told[0];
      EXPECT_THAT(told[0], ::testing::EndsWith("i został otwarty jako pusty. Zapisane dane odłożono w tabeli ODLOZONE; "
                                               "zapis formularza ich nie zastąpi."));
    }
    editBox(16, 0, "Nowa");
    call(Exported::WriteForm);
    EXPECT_EQ(storedSlot(4, 23), Value("Nowa"));
    // The stored bytes are kept once, with whose they were.
    WorkArea& kept = tables().open(host().KatalogDanych, "ODLOZONE");
    ASSERT_TRUE(kept.isOpen()) << kept.openStatus().message();
    ASSERT_EQ(kept.recCount(), keptBefore + 1);
    kept.goTo(static_cast<double>(++keptBefore));
    EXPECT_EQ(kept.memo("DANE"), row.stored);
    EXPECT_EQ(kept.number("ID"), 4);
    EXPECT_EQ(trimRight(kept.text("NAZWISKO")) + " " + trimRight(kept.text("IMIE_P")), "Delta Dorota");
    EXPECT_EQ(kept.number("ROK"), year());
    EXPECT_EQ(characterCount(trimRight(kept.text("CZAS"))), 19u);
    tables().close(kept);
  }
  // A form it reads is not set aside.
  host().recordingUi().messages.clear();
  call(Exported::ReadEmployee, {4});
  EXPECT_TRUE(failures().empty());
}

// Runs SQL on the employee table, as another user's payroll program would
// while the form is open here.
void changeEmployees(const std::string& dataDirectory, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDirectory + "/pracow.sqlite").c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A record of PRACOW removed or changed while a form is open would put the
// save into another employee's row: the save is refused, naming the
// employee whose form it is, nothing is stored, and the window keeps the
// values. Opened again, the record's form saves.
TEST_P(FormSide, ASaveIsRefusedWhenTheRecordNoLongerHoldsTheEmployeeOpened) {
  ASSERT_TRUE(openThird());
  const std::string data = host().KatalogDanych;
  struct Row {
    const char* what;
    const char* change;
    const char* restore;  // nullptr: the record is opened again
    double record;
    const char* employee;
  };
  const Row rows[] = {
      {"the surname changed", "UPDATE PRACOW SET NAZWISKO = 'Inny' WHERE recno = 3",
       "UPDATE PRACOW SET NAZWISKO = 'Gamma' WHERE recno = 3", 3, "Gamma Gerard"},
      {"the ID changed", "UPDATE PRACOW SET ID = 99 WHERE recno = 3", "UPDATE PRACOW SET ID = 3 WHERE recno = 3", 3,
       "Gamma Gerard"},
      // Gamma Gerard moves to record 2 and Delta Dorota to record 3.
      {"a record before it removed", "DELETE FROM PRACOW WHERE recno = 2", nullptr, 3, "Gamma Gerard"},
      // Record 3, Delta Dorota's now, is the last: removed, no record is left at its number.
      {"the record itself removed", "DELETE FROM PRACOW WHERE recno = 4", nullptr, 3, "Delta Dorota"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    call(Exported::ReadEmployee, {row.record});
    editBox(16, 0, "Nowa");
    changeEmployees(data, row.change);
    std::vector<std::string> before;
    for (double r = 1; r <= 4; ++r) before.push_back(storedMemo(r));
    host().recordingUi().messages.clear();
    EXPECT_EQ(runAction(host().ZakonczIZapiszForm), Value(false));  // the window's save
    EXPECT_EQ(failures(), std::vector<std::string>{"Nie udało się zapisać formularza PIT-11 pracownika " +
                                                   std::string(row.employee) +
                                                   ": w tabeli PRACOW pod numerem rekordu 3 nie ma już tego pracownika "
                                                   "(rekord usunięto lub zmieniono po otwarciu formularza); otwórz "
                                                   "formularz ponownie. Wprowadzone dane nie zostały zapisane."});
    std::vector<std::string> after;
    for (double r = 1; r <= 4; ++r) after.push_back(storedMemo(r));
    EXPECT_EQ(after, before) << "a record was written";
    EXPECT_EQ(host().TaxslipPracownik, row.record);
    EXPECT_EQ(slot(23), "Nowa");
    if (!row.restore) continue;
    changeEmployees(data, row.restore);
    host().recordingUi().messages.clear();
    call(Exported::WriteForm);
    EXPECT_TRUE(failures().empty());
    EXPECT_EQ(storedSlot(3, 23), Value("Nowa"));
  }
}

// A stored form that cannot be read, and cannot be set aside when opened
// (ODLOZONE cannot be made: another file stands in its place), is never
// written over: the user is told so when it opens, every save is refused
// with that cause. Once the table can take it, the next save sets it aside
// and stores the form.
TEST_P(FormSide, AnUnreadableFormThatCannotBeSetAsideIsNeverWrittenOver) {
  ASSERT_TRUE(openThird());
  const std::string kept = host().KatalogDanych + "/odlozone.sqlite";
  std::ofstream(kept) << "this is not a table file, just some text long enough to be read as one";
  storeMemo(4, "some text");
  host().recordingUi().messages.clear();
  call(Exported::ReadEmployee, {4});
  ASSERT_EQ(failures().size(), 1u);
  EXPECT_THAT(failures()[0], ::testing::HasSubstr("i został otwarty jako pusty. Nie udało się odłożyć zapisanych danych ("));
  EXPECT_THAT(failures()[0], ::testing::EndsWith("), więc formularza nie można zapisać: zapis by je zastąpił."));
  editBox(16, 0, "Nowa");
  for (int save = 1; save <= 2; ++save) {
    host().recordingUi().messages.clear();
    EXPECT_EQ(runAction(host().ZakonczIZapiszForm), Value(false));
    ASSERT_EQ(failures().size(), 1u);
    EXPECT_THAT(failures()[0], ::testing::StartsWith("Nie udało się zapisać formularza PIT-11 pracownika Delta Dorota: "
                                                     "zapisanego formularza, którego nie da się odczytać, nie udało się "
                                                     "odłożyć w tabeli ODLOZONE ("));
    EXPECT_EQ(storedMemo(4), "some text");
    EXPECT_EQ(slot(23), "Nowa");
  }
  std::filesystem::remove(kept);
  host().recordingUi().messages.clear();
  call(Exported::WriteForm);
  EXPECT_TRUE(failures().empty());
  EXPECT_EQ(storedSlot(4, 23), Value("Nowa"));
  WorkArea& odlozone = tables().open(host().KatalogDanych, "ODLOZONE");
  ASSERT_EQ(odlozone.recCount(), 1);
  odlozone.goTo(1);
  EXPECT_EQ(odlozone.memo("DANE"), "some text");
  tables().close(odlozone);
}

TEST_P(FormSide, SavingCleansFormDataAndKeepsSlotsOfNoField) {
  ASSERT_TRUE(openThird());
  const size_t fieldless = edition().fieldlessSlot;
  host().FormData.at(fieldless) = Value(" fieldless ");
  host().FormData.at(130) = Value(7);
  host().FormData.at(140) = Value("x");
  call(Exported::WriteForm);
  EXPECT_EQ(host().FormData.at(130), Value(""));  // cleaned in FormData itself
  EXPECT_EQ(storedSlot(3, fieldless), Value(" fieldless "));
  call(Exported::ReadEmployee, {3});
  EXPECT_EQ(slot(fieldless), "fieldless");
  EXPECT_EQ(slot(140), "x");
}

TEST_P(FormSide, ARecordNamingNoEmployeeIsNeverWritten) {
  ASSERT_TRUE(openThird());
  const long before = [] {
    WorkArea& t = tables().open(current().KatalogDanych, "PRACOW");
    long n = t.recCount();
    tables().close(t);
    return n;
  }();
  for (double record : {0.0, 9.0, 2.5}) {
    SCOPED_TRACE(record);
    host().recordingUi().messages.clear();
    host().TaxslipPracownik = record;
    call(Exported::WriteForm);
    ASSERT_EQ(failures().size(), 1u);
    EXPECT_TRUE(isPartOf("nie ma pracownika o numerze rekordu", failures()[0])) << failures()[0];
  }
  WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
  EXPECT_EQ(t.recCount(), before);
  tables().close(t);
  for (double r = 1; r <= 4; ++r) EXPECT_EQ(storedMemo(r), "");
}

// Another writer (a second process or workstation) saved the form after it
// was read here: every save of it stores nothing and says so, and the
// window's own save, switch and close leave the user's values open. Read
// again, the form saves.
TEST_P(FormSide, ASaveAfterAnotherWritersSaveIsRefusedAndTheWindowKeepsTheValues) {
  ASSERT_TRUE(openThird());
  Array theirs(151, Value(""));
  theirs[23] = Value("Gerarda");  // box 17
  struct Row {
    const char* what;
    std::function<void()> save;
  };
  const Row rows[] = {
      {"the exported save", [this] { call(Exported::WriteForm); }},
      {"the window's save", [this] { runAction(host().ZakonczIZapiszForm); }},
      {"the window's switch", [this] { runAction(host().PrzeczytajForm, {Value(4)}); }},
      {"the window's close", [this] { window()->userClose(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeMemo(3, "");
    call(Exported::ReadEmployee, {3});
    editBox(16, 0, "Gamma");
    store(3, theirs);
    const std::string stored = storedMemo(3);
    host().recordingUi().messages.clear();
    row.save();
    EXPECT_EQ(failures(), std::vector<std::string>{"Nie udało się zapisać formularza PIT-11 pracownika Gamma Gerard: inny "
                                                   "użytkownik zapisał ten formularz po jego otwarciu; otwórz go "
                                                   "ponownie, aby zobaczyć zmiany. Wprowadzone dane nie zostały "
                                                   "zapisane."});
    EXPECT_EQ(storedMemo(3), stored);
    ASSERT_TRUE(window());
    EXPECT_EQ(host().TaxslipPracownik, 3);
    EXPECT_EQ(slot(23), "Gamma");
    EXPECT_EQ(page(1)->Pole[23]->tresc, "Gamma");
  }
  host().recordingUi().messages.clear();
  call(Exported::ReadEmployee, {3});
  EXPECT_EQ(slot(24), "Gerarda");
  editBox(16, 0, "Gamma");
  call(Exported::WriteForm);
  EXPECT_TRUE(failures().empty());
  EXPECT_EQ(storedSlot(3, 23), Value("Gamma"));
  EXPECT_EQ(storedSlot(3, 24), Value("Gerarda"));
}

// In an office this process cannot write, a save of what the stored form
// holds has nothing to store; any other save is refused, naming the cause.
TEST_P(FormSide, InAnOfficeThatCannotBeWrittenOnlyAChangedFormIsRefused) {
  ASSERT_TRUE(openThird());
  Array slots(151, Value(""));
  slots[22] = Value(" Stored ");
  store(3, slots);
  const std::string stored = storedMemo(3);
  tables().faults.unwritableOffice = true;
  call(Exported::ReadEmployee, {3});
  EXPECT_EQ(slot(23), "Stored");
  host().recordingUi().messages.clear();
  call(Exported::WriteForm);
  EXPECT_TRUE(failures().empty());
  editBox(16, 0, "Changed");
  call(Exported::WriteForm);
  ASSERT_EQ(failures().size(), 1u);
  EXPECT_EQ(failures()[0].rfind("Nie udało się zapisać formularza PIT-11 pracownika Gamma Gerard: tabela PRACOW jest "
                                "tylko do odczytu: ten program nie może zapisywać w ",
                                0),
            0u)
      << failures()[0];
  EXPECT_EQ(storedMemo(3), stored);
  tables().faults = TableFaults();
}

TEST_P(FormSide, TheSwitchSavesOnlyWhenAskedTo) {
  ASSERT_TRUE(openThird());
  struct Row {
    Value saveFlag;
    bool saves;
  } rows[] = {{Value(), true}, {true, true}, {false, false}, {1, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.saves);
    storeMemo(3, "");
    call(Exported::ReadEmployee, {3});
    editBox(17, 0, "Gerard");
    call(Exported::SwitchEmployee, {4, row.saveFlag});
    EXPECT_EQ(host().TaxslipPracownik, 4);
    EXPECT_EQ(slot(24), "");
    EXPECT_EQ(window()->windowTitle(), "PIT-11");
    EXPECT_EQ(storedSlot(3, 24), row.saves ? Value("Gerard") : Value());
    call(Exported::SwitchEmployee, {3, false});
  }
}

}  // namespace
}  // namespace editions_test
