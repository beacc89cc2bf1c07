// File: tests/editions/V25/v25_test.cpp
//
// Edition V25 (2019) on the family's tests: its page sizes, where the boxes
// of pages 2 and 3 lie (box 82 ends page 2 in slot 92, page 3 starts with
// box 83 in slot 93), its slots of no field and its formulas.
#include "editions/V25/edition_v25.h"
#include "editions/common/edition_registration.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

const EditionCase kV25{
    .label = "V25",
    .year = 2019,
    .edition = &taxslip::v25::edition,
    .registerExports = &taxslip::editions::registerEditionOf<taxslip::v25::edition>,
    .fieldCounts = {38, 54, 11, 0},
    .pit5Wersja = 2019,
    .entrySlots = 150,
    .ordZuSlotBase = 110,
    .fieldlessSlot = 104,
    .foreignKey = "27",
    .highestBox = 91,
    .places =
        {
            // box cell page field slot
            {29, 0,   2,   1,    39},
            {81, 0,   2,   53,   91},
            {82, 0,   2,   54,   0},     // derived: the formulas store it in slot 92
            {83, 0,   3,   1,    93},
            {89, 0,   3,   7,    99},
            {90, 1,   3,   8,    100},
            {91, 2,   3,   11,   103},
        },
    .amounts = amountBoxesOf2019And2020(92, 93, 96),
};

TAXSLIP_EDITION_TESTS(V25, kV25);

}  // namespace
}  // namespace editions_test
