// File: host/print/internal/print_text.h
//
// Text on a printed page: one font (DejaVu Sans, which has every Polish
// letter), set in a box with an alignment and cut at the box's edges.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace host::print {

// Alignment codes of the printing library: 0 left, 1 right, 2 centred; any
// other code aligns left.
enum class Align { Left = 0, Right = 1, Centre = 2 };
Align alignFromCode(double code);

struct TextBox {
  double x;       // left edge, page units
  double top;     // top edge in cairo's y (downward)
  double width;
  double height;
};

// Sets `text` (as drawn_text.h draws it) in `box`, vertically centred, at `fontSize` units, with
// `padding` units kept free at the left and right edges. Text wider than the
// box is cut at its edges. An empty text draws nothing.
void drawText(cairo_t* cr, const TextBox& box, std::string_view text, double fontSize, Align align,
              bool bold = false, double padding = 0);

}  // namespace host::print
