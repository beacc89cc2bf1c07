// File: host/templates/page_template.h
//
// The page template of one form page as the template store loads it: the
// page's title block, its section bars and labels (the background) and its
// field definitions, each with its box, kind, caption and rectangles.
//
// Coordinates are page units with the origin at the top left corner and y
// growing down the page; a page is 2100 x 2950 units (one unit is 0.1 mm, so a
// page is 210 x 295 mm). The screen shows a page at 800 x 1123 pixels, a scale
// of 800/2100; a printer maps 2100 units to the paper's width.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Size of every page, in page units.
inline constexpr double kPageWidth = 2100;
inline constexpr double kPageHeight = 2950;

struct PageRect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // True when the two rectangles share an area (touching edges do not count).
  bool overlaps(const PageRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// How a field is shown and entered.
enum class FieldKind {
  Entry,    // free text open to entry
  Date,     // a date open to entry (typ 4)
  Mark,     // one square of a choice: marked when its number is not 0
  Amount,   // an amount, drawn right-aligned
  Caption,  // text shown without entry (typ -1)
  Hidden,   // not shown (typ -2) until a page handler shows it
  Grey,     // text on a grey background: the office's own boxes
};

// The display kind `typ` of the form library for a field kind: 0 shown and
// open to entry, 4 a date, -1 a caption, -2 hidden.
int typOf(FieldKind kind);
// The table spelling of a kind ("entry", "date", ...); nullopt when unknown.
std::optional<FieldKind> fieldKindFromName(std::string_view name);
std::string_view fieldKindName(FieldKind kind);

struct FieldDefinition {
  int number = 0;        // field number on the page, from 1
  int box = 0;           // box number of the official form; 0 when the field has none
  int cell = 0;          // cell of a box of several fields, from 1; 0 for a one-field box
  std::string caption;   // the box's label as the form prints it
  FieldKind kind = FieldKind::Entry;
  int typ = 0;           // initial display kind (typOf(kind))
  PageRect frame;        // the labelled box drawn on the background
  PageRect rect;         // where the field's text is entered and drawn
  bool grey = false;     // grey background
  bool zerowpis = false; // zero-entry flag: an empty amount shows 0.00
  bool guessed = false;  // the caption was made up from the neighbouring boxes
  int lines = 1;         // text lines of the entry area (long texts such as a justification)
};

// A section bar ("B. DANE IDENTYFIKACYJNE PŁATNIKA") or a label line.
struct PageText {
  std::string letter;    // section letter, "" for a label line
  std::string text;
  PageRect rect;
};

struct PageTemplate {
  std::string name;      // "PIT11-27-1"
  std::string form;      // form code printed in the title block, "PIT-11"
  std::string variant;   // variant of the official form, "27"
  std::string title;     // full title, printed on the first page
  int pageNumber = 1;
  int pageCount = 1;
  double width = kPageWidth;
  double height = kPageHeight;
  std::vector<FieldDefinition> fields;  // element i is field i + 1
  std::vector<PageText> sections;
  std::vector<PageText> labels;
};

}  // namespace host
