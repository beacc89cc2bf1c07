// File: editions/common/box_map_forms/page1_boxes.h
//
// The box map rows of page 1, which editions V25, V26 and V27 bind alike
// (boxes 1 to 28; boxes 2 and 3 and page-1 fields 5 to 7 are bound to
// nothing), and the join of them with an edition's own rows of the pages
// after it:
//
//   constexpr auto kBoxMap = v25_v27::withPage1Boxes(std::array<BoxBinding, 4>{{...}});
#pragma once

#include <array>
#include <cstddef>

#include "editions/common/edition.h"
#include "editions/common/joined_rows.h"

namespace taxslip::editions::v25_v27 {

inline constexpr std::array<BoxBinding, 7> kPage1Boxes = {{
    // boxes   page first  cells
    {1,   1,   1,   1,     4},   // payer's identifier: choice, NIP, PESEL, reference number
    {4,   9,   1,   8,     0},
    {10,  10,  1,   14,    2},   // natural-person payer: name, date of birth
    {11,  11,  1,   16,    0},
    {12,  12,  1,   17,    3},   // taxpayer's identifier: choice, NIP, PESEL
    {13,  27,  1,   20,    0},
    {28,  28,  1,   35,    4},   // one choice of four
}};

// The page-1 rows first, then `rest` in its order.
template <std::size_t N>
constexpr std::array<BoxBinding, kPage1Boxes.size() + N> withPage1Boxes(const std::array<BoxBinding, N>& rest) {
  return joinRows(kPage1Boxes, rest);
}

}  // namespace taxslip::editions::v25_v27
