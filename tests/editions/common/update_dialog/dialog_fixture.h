// File: tests/editions/common/update_dialog/dialog_fixture.h
//
// The rows of editions V25, V26 and V27 for the update dialog, chooser and
// printing tests, and their fixture: the sample office in the edition's
// year with the whole library's exported functions, the form opened through
// the host's entry, and the employees' records and stored forms read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editions/common/exported_names.h"
#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/log/diagnostics.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace update_dialog_test {

using host::Value;
using taxslip::editions::Exported;
using taxslip_test::shownLine;

struct EditionRow {
  const char* label;      // the exported names end in it
  int year;               // the accounting year that opens this edition
  const char* codecKey;   // the key the stored form is kept under
  const char* okTrace;    // the dialog's own trace line at "OK" with "<wielu>" chosen, or ""
  const char* manyTrace;  // the fill's trace of a list run, before the list's size
  // Zielińska Marta, who is paid the same every month: her record and box 29
  // after a fill with December taken in.
  double zielinska;
  const char* zielinskaBox29;
};

inline const EditionRow kRows[] = {
    {"V25", 2019, "25", "Aktualizuj 1", "Pit11v25Aktualizacja wielu ", 19, "59784.00"},
    {"V26", 2020, "26", "", "Pit11v26Aktualizacja wielu ", 20, "60935.50"},
    {"V27", 2021, "27", "", "Pit11v27Aktualizacja wielu ", 21, "62207.50"},
};

inline void PrintTo(const EditionRow& row, std::ostream* os) { *os << row.label; }
inline std::string rowName(const ::testing::TestParamInfo<EditionRow>& info) { return info.param.label; }

// Page 1 is numbered and stored alike in every edition: the slots of box 7
// (the declaration's purpose) and box 16 (the surname).
constexpr size_t kBox7Slot = 11;
constexpr size_t kSurnameSlot = 23;
constexpr int kPagesPerForm = 4;

// Script lines by which the user marks the first two rows of the chooser
// titled `title` and no other ("Z/O zmień" marks every row while one is
// unmarked, else clears them), then presses "OK".
inline std::string markFirstTwo(const std::string& title) {
  const std::string in = "in \"" + title + "\": ";
  return in + "set list row 1 column 1 = no\n" + in + "press \"Z/O zmień\"\n" + in + "press \"Z/O zmień\"\n" + in +
         "set list row 1 column 1 = yes\n" + in + "set list row 2 column 1 = yes\n" + in + "press \"OK\"\n";
}

class DialogTest : public ::testing::TestWithParam<EditionRow>, protected taxslip_test::SampleOfficeHost {
 protected:
  DialogTest() : SampleOfficeHost("dialog", GetParam().year, {taxslip::registerExports}) {}
  void SetUp() override { ASSERT_TRUE(made()); }

  std::string name(taxslip::editions::Exported function) const {
    return taxslip::editions::exportedName(GetParam().label, function);
  }
  // Opens the form of `r` through the host's entry.
  void open(double r) {
    record = r;
    surname = text(r, "NAZWISKO");
    ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), r}).isTrue());
    ASSERT_EQ(scope->TaxslipPracownik, r);
  }
  // The first employee still employed at the end of the year, opened.
  void openStillEmployed() {
    host::WorkArea& t = host::tables().open(scope->KatalogDanych, "PRACOW");
    double first = 0;
    for (t.goTop(); !t.eof() && !first; t.skip())
      if (t.date("DATA_ZW").empty()) first = static_cast<double>(t.recNo());
    host::tables().close(t);
    ASSERT_GT(first, 0);
    open(first);
  }
  // A field of PRACOW record `r`, trimmed.
  std::string text(double r, const char* field) {
    host::WorkArea& t = host::tables().open(scope->KatalogDanych, "PRACOW");
    t.goTo(r);
    const std::string out = host::trim(t.text(field));
    host::tables().close(t);
    return out;
  }
  // The open form's box map.
  std::shared_ptr<host::FORMMAPA> map() { return scope->FMapa.as<host::FORMMAPA>(); }
  host::Array storedSlots(double r) { return OfficeHost::storedSlots(r, GetParam().codecKey); }
  std::string storedSlot(double r, size_t slot) {
    const host::Array slots = storedSlots(r);
    return slot <= slots.size() ? slots[slot - 1].textOr("<not text>") : "<none>";
  }
  // Whether the stored form of `r` holds `text` in some slot.
  bool storedHolds(double r, const std::string& wanted) {
    const host::Array slots = storedSlots(r);
    for (const Value& v : slots)
      if (v.textOr("") == wanted) return true;
    return false;
  }
  // Diagnostyka's lines since `from`.
  static std::vector<std::string> tracedSince(size_t from) {
    const std::vector<std::string>& all = host::Diagnostyka()->traced();
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  }

  const std::string pdf = (office / "druk.pdf").string();
  double record = 0;
  std::string surname;
};

}  // namespace update_dialog_test
