// File: host/templates/internal/text_drawing.h
//
// Text in a rectangle with cairo's text API (DejaVu Sans): word-wrapped to a
// number of lines and shrunk until it fits.
#pragma once

#include <cairo.h>

#include <string_view>

#include "host/templates/page_template.h"

namespace host::templates_internal {

enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 24;    // font size in page units before shrinking
  bool bold = false;
  Align align = Align::Left;
  int maxLines = 1;
  bool middle = false; // centre the lines vertically (else from the top)
};

// Draws `text` inside `box` in the current source colour, as drawn_text.h
// draws a text. The font shrinks
// (to a quarter of `size` at the least) until the wrapped text fits in
// `maxLines` lines of the box's width and the box's height; a word wider than
// the box at the smallest size is drawn clipped to the box.
void drawText(cairo_t* cr, std::string_view text, const PageRect& box, const TextStyle& style);

}  // namespace host::templates_internal
