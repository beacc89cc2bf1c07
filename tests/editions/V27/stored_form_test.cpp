// File: tests/editions/V27/stored_form_test.cpp
//
// The stored form of V27: reading the memo into FormData and the pages,
// saving with its read-back retries, the employee switch, and records that
// name no employee.
#include <gtest/gtest.h>

#include "host/runtime/text.h"
#include "tests/editions/V27/v27_fixture.h"

namespace v27_test {
namespace {

// Follows a form between the TAXSLIP memo of a PRACOW record, the 151 slots of FormData and the
// pages. Reading decodes the memo and cleans the slots, and a memo that cannot be used gives an
// empty form. Saving encodes a working copy, writes it, reads it back and tries again when the two
// differ. The tests steer this through tables().faults, which can alter what a memo read returns
// or refuse locks, and then look at the stored bytes with the fixture's helpers.
class StoredFormTest : public V27Test {
 protected:
  void SetUp() override {
    makeEmployees(searchEmployees());
    ASSERT_TRUE(open(3));
  }
  void call(const char* name, std::vector<Value> args = {}) { exports().call(name, std::move(args)); }
  // Counts the read-backs of the memo (one per stored attempt).
  int* countMemoReads(std::function<std::string(std::string)> alter = {}) {
    tables().faults.alterMemoRead = [this, alter](std::string_view field, std::string bytes) {
      if (upperCase(field) == "TAXSLIP") ++memoReads;
      return alter ? alter(std::move(bytes)) : bytes;
    };
    return &memoReads;
  }
  int memoReads = 0;
};

TEST_F(StoredFormTest, ReadingTrimsAndCleansEverySlot) {
  Array slots(151, Value(""));
  slots[0] = Value("  2  ");          // box 1 cell 1
  slots[22] = Value(" Nowak ");       // box 16
  slots[38] = Value(12.5);            // a number reads as ""
  // The length is given because the text begins with a zero byte; a plain literal would end there
  // and test just an empty string. The slot reads as "".
  slots[39] = Value(std::string("\0x", 2));
  slots[93] = Value(" kept ");        // slot 94, no page's
  slots[150] = Value("last ");
  store(4, slots);
  call("PIT11V27CZYTAJ", {4});
  EXPECT_EQ(host().TaxslipPracownik, 4);
  EXPECT_EQ(slot(1), "2");
  EXPECT_EQ(slot(23), "Nowak");
  EXPECT_EQ(page(1)->Pole[23]->tresc, "Nowak");
  EXPECT_EQ(slot(39), "");
  EXPECT_EQ(slot(40), "");
  EXPECT_EQ(slot(94), "kept");
  EXPECT_EQ(slot(151), "last");

  // A stored value of more slots keeps its first 151.
  store(4, Array(160, Value("x")));
  call("PIT11V27PRZECZYTAJZRECORDU");
  EXPECT_EQ(host().FormData.size(), 151u);
}

TEST_F(StoredFormTest, AnUnreadableMemoOrANonRecordOpensAnEmptyForm) {
  store(4, Array(151, Value("x")));
  std::string damaged = memo(4);
  // Flips bits in one byte in the middle, which leaves a memo of the right length that no longer
  // decodes.
  damaged[damaged.size() / 2] ^= 0x55;
  struct Row {
    const char* what;
    double record;
    std::string memo;
  } rows[] = {{"damaged value", 4, damaged}, {"empty memo", 4, ""}, {"no record", 0, ""}, {"past the end", 9, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeRaw(4, row.memo);
    // Old text in every slot shows that the failed read empties FormData instead of leaving the
    // previous employee's data there.
    host().FormData = Value::array(Array(151, Value("old")));
    call("PIT11V27CZYTAJ", {row.record});
    ASSERT_EQ(host().FormData.size(), 151u);
    for (size_t i = 1; i <= 151; ++i) ASSERT_EQ(slot(i), "") << i;
    EXPECT_TRUE(failures().empty());
    EXPECT_TRUE(tables().openAreas().empty());
  }
}

// Each retry adds one blank to every slot of the working copy, up to 11 attempts. After the last
// one slot 23 is stored as "Gamma" with 10 blanks and slot 151 as 10 blanks alone. A read-back
// with fewer slots counts as different, but extra slots at the end do not, so the longer one
// passes at the first attempt.
TEST_F(StoredFormTest, SavingComparesTheReadBackAndRetriesWithBlanks) {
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
       [](std::string bytes) {
         auto slots = decodeFormData(bytes, "PIT11", "27");
         if (!slots.isOk() || !slots->has_value()) return bytes;
         Array changed = **slots;
         // One changed slot, number 6, is enough to make the comparison fail.
         changed[5] = Value("altered");
         return encodeFormData(changed, "PIT11", "27");
       },
       false, 11, true},
      {"shorter read-back",
       [](std::string bytes) {
         auto slots = decodeFormData(bytes, "PIT11", "27");
         Array shorter = **slots;
         shorter.pop_back();
         return encodeFormData(shorter, "PIT11", "27");
       },
       false, 11, true},
      {"longer read-back",
       [&longer](std::string bytes) {
         Array more = **decodeFormData(bytes, "PIT11", "27");
         more.insert(more.end(), longer.begin(), longer.end());
         return encodeFormData(more, "PIT11", "27");
       },
       false, 1, false},
      {"read-back decodes to nothing", [](std::string) { return std::string(); }, false, 11, true},
      {"every lock refused", {}, true, 11, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Removes the previous row's hook and lock refusal; otherwise storeRaw and the edit would run
    // under them.
    tables().faults = TableFaults();
    storeRaw(3, "");
    host().recordingUi().messages.clear();
    editBox(16, 0, "Gamma");
    memoReads = 0;
    countMemoReads(row.alter);
    tables().faults.refuseLocks = row.refuseLocks;
    call("PIT11V27ZAPISZ");
    // The faults go before the checks, so that memo and storedSlot see what is really stored and
    // not the altered bytes.
    tables().faults = TableFaults();
    EXPECT_EQ(memoReads, row.attempts);
    EXPECT_EQ(slot(23), "Gamma");  // the blanks go to the working copy only
    if (row.told) {
      EXPECT_EQ(failures(), std::vector<std::string>{
                                "Nie udało się zapisać formularza PIT-11 pracownika Gamma Gerard. "
                                "Wprowadzone dane nie zostały zapisane."});
    } else {
      EXPECT_TRUE(failures().empty());
    }
    // Without a lock nothing is written, yet the read-backs still number 11; the memo stays empty
    // and there are no blanks to look for.
    if (row.refuseLocks) {
      EXPECT_EQ(memo(3), "");
      continue;
    }
    const std::string blanks(static_cast<size_t>(row.attempts - 1), ' ');
    EXPECT_EQ(storedSlot(3, 23), Value("Gamma" + blanks));
    EXPECT_EQ(storedSlot(3, 151), Value(blanks));
    // The reader trims the blanks away again.
    call("PIT11V27CZYTAJ", {3});
    EXPECT_EQ(slot(23), "Gamma");
    EXPECT_EQ(slot(151), "");
  }
}

TEST_F(StoredFormTest, SavingCleansFormDataAndKeepsSlotsOfNoPage) {
  host().FormData.at(94) = Value(" ninety-four ");
  // A number is no valid slot content: saving turns it into "" in FormData itself, while the
  // blanks around slot 94's text are stored and go only on reading.
  host().FormData.at(113) = Value(7);
  host().FormData.at(140) = Value("x");
  call("PIT11V27ZAPISZ");
  EXPECT_EQ(host().FormData.at(113), Value(""));  // cleaned in FormData itself
  EXPECT_EQ(storedSlot(3, 94), Value(" ninety-four "));
  call("PIT11V27CZYTAJ", {3});
  EXPECT_EQ(slot(94), "ninety-four");
  EXPECT_EQ(slot(140), "x");
}

TEST_F(StoredFormTest, ARecordNamingNoEmployeeIsNeverWritten) {
  const long before = [] {
    WorkArea& t = tables().open(current().KatalogDanych, "PRACOW");
    long n = t.recCount();
    tables().close(t);
    return n;
  }();
  // No record, one past the four employees, and a fraction between two records: each gives exactly
  // one message.
  for (double record : {0.0, 9.0, 2.5}) {
    SCOPED_TRACE(record);
    host().recordingUi().messages.clear();
    host().TaxslipPracownik = record;
    call("PIT11V27ZAPISZ");
    ASSERT_EQ(failures().size(), 1u);
    EXPECT_TRUE(isPartOf("nie ma pracownika o numerze rekordu", failures()[0])) << failures()[0];
  }
  // The count shows that no record was appended, and the empty memos below that none of the four
  // was written instead.
  WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
  EXPECT_EQ(t.recCount(), before);
  tables().close(t);
  for (double r = 1; r <= 4; ++r) EXPECT_EQ(memo(r), "");
}

// Only a missing flag or a logical true saves the employee being left. The number 1 is not taken
// as true, so it does not save.
TEST_F(StoredFormTest, TheSwitchSavesOnlyWhenAskedTo) {
  struct Row {
    Value saveFlag;
    bool saves;
  } rows[] = {{Value(), true}, {true, true}, {false, false}, {1, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.saves);
    // Emptied for each row, so a "Gerard" saved by an earlier row cannot pass for this one's. With
    // no save slot 24 does not exist, hence the expected nothing.
    storeRaw(3, "");
    call("PIT11V27CZYTAJ", {3});
    editBox(17, 0, "Gerard");
    call("PIT11V27PRZECZYTAJ", {4, row.saveFlag});
    EXPECT_EQ(host().TaxslipPracownik, 4);
    EXPECT_EQ(slot(24), "");
    EXPECT_EQ(window()->windowTitle(), "PIT-11");
    EXPECT_EQ(storedSlot(3, 24), row.saves ? Value("Gerard") : Value());
    // Goes back without saving, so record 4's memo stays empty and the next row finds slot 24
    // empty after its switch.
    call("PIT11V27PRZECZYTAJ", {3, false});
  }
}

}  // namespace
}  // namespace v27_test
