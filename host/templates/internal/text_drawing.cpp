// File: host/templates/internal/text_drawing.cpp
//
// Wrapped, shrink-to-fit text.
#include "host/templates/internal/text_drawing.h"

#include <string>
#include <vector>

#include "host/templates/drawn_text.h"

namespace host::templates_internal {

namespace {

// Measures at the font and size now set in `cr`, so both must be set before. The advance, unlike
// the ink width, counts the space at both ends of the glyphs.
double widthOf(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  return ext.x_advance;
}

// Greedy word wrap at blanks; a word longer than the width stays whole.
std::vector<std::string> wrap(cairo_t* cr, std::string_view text, double width) {
  std::vector<std::string> lines;
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t blank = text.find(' ', pos);
    if (blank == std::string_view::npos) blank = text.size();
    const std::string word(text.substr(pos, blank - pos));
    pos = blank + 1;
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A word that opens a line is taken without measuring, so a too wide word gets a line of its
    // own and `drawText` has to check widths again.
    if (!line.empty() && widthOf(cr, candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void drawText(cairo_t* cr, std::string_view stored, const PageRect& box, const TextStyle& style) {
  if (stored.empty() || box.empty()) return;
  const std::string text = drawnText(stored);
  // Clip, font and size are undone by the restore at the end; the colour is the caller's.
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_clip(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double size = style.size;
  std::vector<std::string> lines;
  while (true) {
    cairo_set_font_size(cr, size);
    lines = wrap(cr, text, box.w);
    bool fits = static_cast<int>(lines.size()) <= style.maxLines && lines.size() * size * 1.15 <= box.h + 1;
    for (const auto& l : lines) fits = fits && widthOf(cr, l) <= box.w;
    // The first size at or below a quarter is used even when the text does not fit. From 24, the
    // steps are 21.6, 19.44 and so on, ending after fourteen at about 5.5.
    if (fits || size <= style.size / 4) break;
    size *= 0.9;
  }
  const double lineHeight = size * 1.15;
  double y = box.y + size;
  // `y` is a baseline, hence the 0.92 of the size added below the block's top. Two lines of size
  // 20 in a box 100 high take 46, start 27 down and have their first baseline at 45.4.
  if (style.middle) y = box.y + (box.h - lineHeight * lines.size()) / 2 + size * 0.92;
  for (const auto& l : lines) {
    const double w = widthOf(cr, l);
    double x = box.x;
    if (style.align == Align::Right) x = box.x + box.w - w;
    if (style.align == Align::Centre) x = box.x + (box.w - w) / 2;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, l.c_str());
    y += lineHeight;
  }
  cairo_restore(cr);
}

}  // namespace host::templates_internal
