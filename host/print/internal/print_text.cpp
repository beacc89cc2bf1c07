// File: host/print/internal/print_text.cpp
//
// Setting text in a box with cairo's text API.
#include "host/print/internal/print_text.h"

#include <string>

#include "host/templates/drawn_text.h"

namespace host::print {

// Compares the code exactly, so a fraction such as 1.5, a negative code or NaN falls through to
// Left.
Align alignFromCode(double code) {
  if (code == 1) return Align::Right;
  if (code == 2) return Align::Centre;
  return Align::Left;
}

void drawText(cairo_t* cr, const TextBox& box, std::string_view text, double fontSize, Align align, bool bold,
              double padding) {
  if (text.empty()) return;
  const std::string utf8 = drawnText(text);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, fontSize);
  cairo_text_extents_t extents;
  // The advance and the font's ascent depend on the face and size, so both are set before
  // measuring.
  cairo_text_extents(cr, utf8.c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);

  const double inner = box.width - 2 * padding;
  double x = box.x + padding;
  if (align == Align::Right) x = box.x + box.width - padding - extents.x_advance;
  if (align == Align::Centre) x = box.x + (box.width - extents.x_advance) / 2;
  // Centres ascent plus descent in the box: top 100, height 50, ascent 28 and descent 7 give
  // baseline 135.5, with 7.5 units free above and below.
  const double baseline = box.top + (box.height + font.ascent - font.descent) / 2;

  // The test uses the padded width but the clip uses the full box, so a slight overflow may still
  // show whole inside the right padding.
  const bool overflows = extents.x_advance > inner;
  if (overflows) {
    // Too wide for its box: start at the left edge and cut at the right.
    x = box.x + padding;
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.top, box.width, box.height);
    cairo_clip(cr);
  }
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, utf8.c_str());
  // Showing text leaves a current point behind, and cairo_restore does not restore the path, so it
  // is cleared here for the next drawing.
  cairo_new_path(cr);
  if (overflows) cairo_restore(cr);
}

}  // namespace host::print
