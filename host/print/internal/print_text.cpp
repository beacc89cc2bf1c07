// File: host/print/internal/print_text.cpp
//
// Setting text in a box with cairo's text API.
#include "host/print/internal/print_text.h"

#include <string>

namespace host::print {

namespace {

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is not one
// (a stray or missing continuation byte, an overlong form, a surrogate, a code
// point beyond U+10FFFF).
size_t sequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = sequenceLength(text, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

Align alignFromCode(double code) {
  if (code == 1) return Align::Right;
  if (code == 2) return Align::Centre;
  return Align::Left;
}

void drawText(cairo_t* cr, const TextBox& box, std::string_view text, double fontSize, Align align, bool bold,
              double padding) {
  if (text.empty()) return;
  const std::string utf8 = printableText(text);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, fontSize);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);

  const double inner = box.width - 2 * padding;
  double x = box.x + padding;
  if (align == Align::Right) x = box.x + box.width - padding - extents.x_advance;
  if (align == Align::Centre) x = box.x + (box.width - extents.x_advance) / 2;
  const double baseline = box.top + (box.height + font.ascent - font.descent) / 2;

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
  cairo_new_path(cr);
  if (overflows) cairo_restore(cr);
}

}  // namespace host::print
