// File: tests/editions/V27/v27_test.cpp
//
// Edition V27 (2021) on the family's tests: its page sizes, where the boxes
// of pages 2 and 3 lie (page 2 ends with box 83, page 3 is stored from slot
// 95 and the ORD-ZU attachment from slot 115), and its own amount boxes:
// differences and copies on page 2, sums and the limit of box 89 on page 3,
// which every page-2 edit recomputes.
#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

// Page-2 box b is page-2 field b - 28, stored in slot b + 10; page-3 box b
// is page-3 field b - 83, stored in slot b + 11.
AmountBoxes amountBoxesOfV27() {
  AmountBoxes a;
  a.formulas = {
      {"income less costs", {{29, "1000.00"}, {30, "250.00"}}, {{31, "750.00"}},
       {{31, true}, {32, true}, {33, true}, {38, false}, {40, false}}, {{39, "1000.00"}, {41, "750.00"}}},
      {"costs above income give nothing", {{29, "100"}, {30, "300"}, {34, "50"}}, {{31, ""}}, {{31, true}},
       {{41, ""}}},
      {"second row with its second part", {{36, "10"}, {37, "1"}, {41, "5"}, {42, "2"}}, {{38, "12.00"}},
       {{38, true}, {39, true}, {40, true}}, {{48, "12.00"}}},
      {"box 44 copies 43, also below zero", {{43, "-12.50"}}, {{44, "-12.50"}}, {{44, true}, {46, true}},
       {{54, "-12.50"}}},
      {"rows of one difference", {{47, "5"}, {48, "2"}, {51, "1"}, {52, "4"}, {55, "9"}},
       {{49, "3.00"}, {53, ""}, {57, "9.00"}}, {{49, true}, {50, true}, {53, true}, {57, true}, {58, true}},
       {{59, "3.00"}, {63, ""}, {67, "9.00"}}},
      {"box 60 adds 62", {{59, "1"}, {62, "2"}, {63, "0.5"}}, {{60, "2.50"}}, {{60, true}, {61, true}},
       {{70, "2.50"}}},
      {"boxes 65 and 68 never below zero", {{64, "-3"}, {67, "4"}}, {{65, ""}, {68, "4.00"}},
       {{65, true}, {66, true}, {68, true}, {69, true}}, {{75, ""}, {78, "4.00"}}},
      {"box 72", {{70, "1"}, {71, "3"}}, {{72, ""}}, {{72, true}, {73, true}, {74, true}}, {{82, ""}}},
      {"cleared sources clear the boxes and their flags",
       {{29, "1000"}, {43, "5"}, {70, "1"}, {29, ""}, {43, ""}, {70, ""}}, {{31, ""}, {44, ""}},
       {{31, false}, {33, false}, {44, false}, {74, false}}, {{41, ""}, {54, ""}}},
      {"a page-2 edit runs the page-3 sums", {{81, "100"}, {83, "20"}}, {{88, "120.00"}}, {}, {{99, "120.00"}}},
      {"box 88 sums 81, 83, 85 and 87", {{81, "100"}, {83, "20"}, {85, "1"}, {87, "2"}}, {{88, "123.00"}}, {},
       {{99, "123.00"}}},
      {"box 89 at most 3800", {{89, "5000"}}, {{89, "3800.00"}}, {}, {{100, "3800.00"}}},
      {"box 92 sums 93, 94 and 95", {{93, "1"}, {94, "2"}, {95, "3"}}, {{92, "6.00"}}, {}, {{103, "6.00"}}},
      {"box 84 is page 3's first field, slot 94 no field's", {{84, "first"}}, {}, {}, {{95, "first"}, {94, ""}}},
  };
  a.page3 = {.limitBox = 89, .sumBox = 92, .sumSlot = 103, .firstPart = 93, .secondPart = 94};
  a.page2RunsPage3 = true;
  a.sample = {
      .edits = {{43, 0, "-12.50"}, {81, 0, "100"}, {83, 0, "20"}, {89, 0, "5000"}},
      .shown = {{44, 0, "-12.50"}, {88, 0, "120.00"}, {89, 0, "3800.00"}},
      .zeroFlagged = {},
  };
  return a;
}

const EditionCase kV27{
    .label = "V27",
    .year = 2021,
    .edition = &taxslip::v27::edition,
    .registerExports = &taxslip::editions::registerEditionOf<taxslip::v27::edition>,
    .fieldCounts = {38, 55, 17, 0},
    .pit5Wersja = 27,
    .entrySlots = 151,
    .ordZuSlotBase = 114,
    .fieldlessSlot = 94,
    .foreignKey = "26",
    .highestBox = 98,
    .places =
        {
            // box cell page field slot
            {29, 0,   2,   1,    39},
            {83, 0,   2,   55,   93},
            {84, 0,   3,   1,    95},
            {88, 0,   3,   5,    0},     // derived: the formulas store it in slot 99
            {96, 0,   3,   13,   107},
            {97, 1,   3,   14,   108},
            {97, 2,   3,   15,   109},
            {98, 1,   3,   16,   110},
            {98, 2,   3,   17,   111},
        },
    .amounts = amountBoxesOfV27(),
};

TAXSLIP_EDITION_TESTS(V27, kV27);

}  // namespace
}  // namespace editions_test
