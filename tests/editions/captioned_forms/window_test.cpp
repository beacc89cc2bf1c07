// File: tests/editions/captioned_forms/window_test.cpp
//
// Editions 2009 and 2011 through the library's exported functions on the
// sample office of 2009: the stored form of 150 slots (a shorter one padded,
// a longer one cut, blanks kept) read by either edition, the read-only
// opening, and the five-field update dialog whose OK saves the open form and
// runs the edition's fill by its name.
#include <gtest/gtest.h>

#include <string>

#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/codec/value_serialisation.h"
#include "host/table/tables.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace {

using host::Array;
using host::Value;

class CaptionedWindow : public ::testing::Test, protected taxslip_test::SampleOfficeHost {
 protected:
  CaptionedWindow() : SampleOfficeHost("captioned-window", 2009, {taxslip::registerExports}) {}
  void SetUp() override { ASSERT_TRUE(made()); }

  bool open(const std::string& label, double record) {
    return host::exports().call("URUCHOMPIT11" + label, {Value(), Value(), Value(record)}).isTrue();
  }
  void store(double record, const Array& slots) { storeMemo(record, host::serializeValue(Value::array(slots))); }
  Array stored(double record) { return host::deserializeValue(storedMemo(record)).items(); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }
};

TEST_F(CaptionedWindow, TheStoredFormIsReadAsItsSlotsPaddedOrCutTo150) {
  struct Row {
    const char* what;
    const char* label;
    size_t stored;
  };
  const Row rows[] = {{"120 slots padded", "2009", 120}, {"151 slots cut", "2009", 151}, {"read by 2011", "2011", 120}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Array slots(row.stored, Value(""));
    slots[0] = Value(" ACME ");        // page-1 field 1, the payer's NIP
    slots[99] = Value("2");            // field 5 (2009) or 4 (2011), kept apart in slot 100
    slots[row.stored - 1] = Value("last");
    store(2, slots);
    ASSERT_TRUE(open(row.label, 2));
    ASSERT_EQ(host().FormData.size(), 150u);
    EXPECT_EQ(slot(1), " ACME ");
    EXPECT_EQ(slot(100), "2");
    EXPECT_EQ(slot(120), row.stored == 120 ? "last" : "");
    EXPECT_EQ(slot(121), "");
    EXPECT_EQ(slot(150), "");
    // The writer stores the 150 slots as they are.
    ASSERT_TRUE(host::exports().call("PIT11" + std::string(row.label) + "ZAPISZ").isNothing());
    const Array written = stored(2);
    ASSERT_EQ(written.size(), 150u);
    EXPECT_EQ(written[0].textOr(""), " ACME ");
  }
}

TEST_F(CaptionedWindow, AReadOnlyOpeningShows150EmptySlotsAndSavesNothing) {
  store(2, Array(150, Value("kept")));
  const std::string before = storedMemo(2);
  host().FormTylkoPodglad = true;
  host().FormData = Value::array(Array(100, Value("old")));
  ASSERT_TRUE(open("2009", 2));
  ASSERT_EQ(host().FormData.size(), 150u);
  for (size_t i = 1; i <= 150; ++i) ASSERT_EQ(slot(i), "") << "slot " << i;
  host::exports().call("PIT112009ZAPISZ");
  EXPECT_EQ(storedMemo(2), before);
}

TEST_F(CaptionedWindow, TheDialogSavesTheOpenFormAndRunsTheEditionsFill) {
  host().Pit11Firma = true;
  ASSERT_TRUE(open("2009", 1));
  const std::string shown = taxslip_test::shownLine(
      play("in form: press \"Akt\"\n"
           "in \"Aktualizacja\": untick \"uwzględnianie wypłaty za miesiąc grudzień\"\n"
           "in \"Aktualizacja\": press \"OK\"\n"),
      "Aktualizacja");
  for (const char* field : {"combo \"Pracownik\"=\"Kowalski Jan\"",
                            "check \"w polu B.1 i B.2 będą umieszczone dane firmy\"=\"yes\"",
                            "partner \"Płatnik podatku\"=\"\" (disabled)",
                            "check \"uwzględnianie wypłaty za miesiąc grudzień\"=\"yes\"",
                            "check \"uwzględnianie wszystkich o tym samym NIP-ie\"=\"no\""})
    EXPECT_NE(shown.find(field), std::string::npos) << field << " in " << shown;
  EXPECT_EQ(shown.find("Wypłata"), std::string::npos) << shown;
  const Array filled = stored(1);
  ASSERT_EQ(filled.size(), 150u);
  EXPECT_EQ(filled[1].textOr(""), "01012009");  // page-1 field 2: the period from
  EXPECT_EQ(filled[26].textOr(""), "Kowalski");  // field 30 in slot 27: the surname
  EXPECT_NE(filled[50].textOr(""), "");          // page-2 field 1: the revenue
}

}  // namespace
