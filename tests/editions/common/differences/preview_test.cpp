// File: tests/editions/common/differences/preview_test.cpp
//
// What the preview of a signed declaration does differently from one
// edition to another, one table per behaviour and one row per edition that
// has it: the cost choice from its position. Each row names where its
// edition keeps the part.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/vars/host.h"
#include "tests/editions/common/differences/preview_host.h"

namespace taxslip_test {
namespace {

using host::Value;

TEST(PreviewDifferences, CostChoiceFromItsPosition) {
  // The four cells held "x" before the refill.
  enum Reading { Number, ExactKeepingOthers, ExactClearingAll };
  struct Row {
    const char* label;
    const char* position;
    Spot first;
    Reading reading;
  };
  const Row rows[] = {
      {"V27", "P_28", box(28, 1), Number},
      {"V26", "P_28", box(28, 1), Number},
      {"V25", "P_28", box(28, 1), Number},
      {"V24", "P_28", field(1, 46), ExactClearingAll},
      {"2016", "P_28", field(1, 40), ExactKeepingOthers},
      {"2015B", "P_28", field(1, 40), ExactKeepingOthers},
      {"2015A", "P_24", field(1, 36), ExactKeepingOthers},
  };
  using Cells = std::array<const char*, 4>;
  struct Case {
    const char* text;  // nullptr: no position
    Cells number, exactKeepingOthers, exactClearingAll;
  };
  const Case cases[] = {
      {"1", {"1", "", "", ""}, {"1", "x", "x", "x"}, {"1", "", "", ""}},
      {"3", {"", "", "1", ""}, {"", "x", "1", "x"}, {"", "", "1", ""}},
      {"4", {"", "", "", "1"}, {"", "x", "x", "1"}, {"", "", "", "1"}},
      {" 3", {"", "", "1", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
      {"5", {"", "", "", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
      {nullptr, {"", "", "", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    PreviewHost h(row.label);
    auto base = h.declaration();
    ASSERT_TRUE(h.show(*base));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : std::string("no position"));
      auto d = h.declaration();
      if (c.text) d->DodajPozycje(row.position, Value(std::string(c.text)));
      h.host().FormEdeklaracjaPodgladu = Value(std::static_pointer_cast<host::Object>(d));
      for (int k = 1; k <= 4; ++k) h.put(nth(row.first, k), "x");
      h.refill();
      const Cells& want = row.reading == Number               ? c.number
                          : row.reading == ExactKeepingOthers ? c.exactKeepingOthers
                                                              : c.exactClearingAll;
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(h.text(nth(row.first, k)), want[k - 1]) << "cell " << k;
    }
  }
}

}  // namespace
}  // namespace taxslip_test
