// File: tests/editions/2013/stored_form_test.cpp
//
// The stored forms of editions 2013 and 2012 through their exported reader
// and writer: one memo of 160 slots read by both (2013 trims, 2012 keeps the
// blanks; a number and a text opening with code 0 read empty; slot 151 kept,
// the rest cut; the slots where either has no field empty or blank), the
// shorter or unreadable memos that read as an empty form, and a save under a
// refused lock, whose read-back must not pass for the new text because the
// old one begins with it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/form/codec/value_serialisation.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "tests/support/sample_office_host.h"

namespace {

using host::Array;
using host::Value;

void registerBoth(host::ExportTable& t) {
  taxslip::editions::registerEdition(t, taxslip::e2013::edition());
  taxslip::editions::registerEdition(t, taxslip::e2012::edition());
}

class TwoPageStoredForm : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  TwoPageStoredForm() : OfficeHost("stored2013", "ALFA", 2013, {registerBoth}) {
    auto pracow = host::TableWriter::create(yearDir(2013), "PRACOW");
    EXPECT_TRUE(pracow->append({{"ID", 1.0}, {"NAZWISKO", "Kowalska-Nowak"}}).isOk());
    EXPECT_TRUE(pracow->finish().isOk());
    host().TaxslipPracownik = 1;
  }

  void storeRaw(const std::string& bytes) { storeMemo(1, bytes); }
  std::string memo() { return storedMemo(1); }
  void call(const std::string& name) { host::exports().call(name, {}); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }
  size_t failures() {
    size_t n = 0;
    for (const auto& m : host().recordingUi().messages) n += m.kind == host::MessageKind::Failure;
    return n;
  }
};

TEST_F(TwoPageStoredForm, OneLongMemoReadByBothEditions) {
  Array stored(160, Value(std::string("7")));  // a number fits every slot of a field but a date's
  // Either edition has no field in slots 40 to 50, 91 to 103 and 119 to 151.
  for (auto [first, last] : {std::pair{40, 50}, std::pair{91, 103}, std::pair{119, 151}})
    for (int n = first; n <= last; ++n) stored[static_cast<size_t>(n - 1)] = Value("");
  stored[8] = stored[24] = Value("05111982");
  stored[0] = Value("  12.50  ");
  stored[1] = Value(12.5);
  stored[2] = Value(std::string("\0x", 2));
  stored[150] = Value("  ");
  stored[151] = Value("slot 152");
  storeRaw(host::serializeValue(Value::array(stored)));
  struct Row {
    const char* label;
    const char* first;
    const char* last;  // slot 151
  };
  for (const Row& row : {Row{"2013", "12.50", ""}, Row{"2012", "  12.50  ", "  "}}) {
    SCOPED_TRACE(row.label);
    call("PIT11" + std::string(row.label) + "PRZECZYTAJZRECORDU");
    ASSERT_EQ(host().FormData.size(), 151u);
    EXPECT_EQ(failures(), 0u);
    EXPECT_EQ(slot(1), row.first);
    EXPECT_EQ(slot(2), "");
    EXPECT_EQ(slot(3), "");
    EXPECT_EQ(slot(151), row.last);
  }
}

TEST_F(TwoPageStoredForm, AShortOrUnreadableMemoReadsAsAnEmptyForm) {
  std::string damaged = host::serializeValue(Value::array(Array(151, Value(std::string("x")))));
  damaged[damaged.size() / 2] ^= 0x20;
  const std::string memos[] = {host::serializeValue(Value::array(Array(150, Value(std::string("x"))))), "",
                               damaged};
  for (const char* label : {"2013", "2012"}) {
    for (const std::string& bytes : memos) {
      SCOPED_TRACE(std::string(label) + " memo of " + std::to_string(bytes.size()) + " bytes");
      storeRaw(bytes);
      call("PIT11" + std::string(label) + "PRZECZYTAJZRECORDU");
      ASSERT_EQ(host().FormData.size(), 151u);
      for (size_t i = 1; i <= 151; ++i) ASSERT_EQ(slot(i), "") << "slot " << i;
    }
  }
}

TEST_F(TwoPageStoredForm, ARefusedLockIsToldEvenWhenTheOldTextBeginsWithTheNew) {
  Array old(151, Value(std::string()));
  old[22] = Value("Kowalska-Nowak");
  for (const char* label : {"2013", "2012"}) {
    SCOPED_TRACE(label);
    storeRaw(host::serializeValue(Value::array(old)));
    const std::string before = memo();
    Array shortened = old;
    shortened[22] = Value("Kowalska");
    host().FormData = Value::array(shortened);
    host().recordingUi().messages.clear();
    host::tables().faults.refuseLocks = true;
    call("PIT11" + std::string(label) + "ZAPISZ");
    host::tables().faults = host::TableFaults();
    EXPECT_EQ(memo(), before);
    EXPECT_EQ(failures(), 1u);
  }
}

}  // namespace
