// File: tests/editions/V26/v26_test.cpp
//
// Edition V26 (2020) on the family's tests: its page sizes, where the boxes
// of pages 2 and 3 lie (box 82 opens page 3, so page 3 is stored from slot 93
// and slot 92 belongs to no field), and its formulas, box 82 being stored by
// the page-2 handler in page 3's first slot.
#include "editions/V26/edition_v26.h"
#include "editions/common/edition_registration.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

const EditionCase kV26{
    .label = "V26",
    .year = 2020,
    .edition = &taxslip::v26::edition,
    .registerExports = &taxslip::editions::registerEditionOf<taxslip::v26::edition>,
    .fieldCounts = {38, 53, 12, 0},
    .pit5Wersja = 2019,
    .entrySlots = 150,
    .ordZuSlotBase = 110,
    .fieldlessSlot = 92,
    .foreignKey = "27",
    .highestBox = 91,
    .places =
        {
            // box cell page field slot
            {29, 0,   2,   1,    39},
            {81, 0,   2,   53,   91},
            {82, 0,   3,   1,    0},     // derived: the formulas store it in slot 93
            {83, 0,   3,   2,    94},
            {89, 0,   3,   8,    100},
            {90, 1,   3,   9,    101},
            {91, 2,   3,   12,   104},
        },
    .amounts = amountBoxesOf2019And2020(93, 94, 97),
};

TAXSLIP_EDITION_TESTS(V26, kV26);

}  // namespace
}  // namespace editions_test
