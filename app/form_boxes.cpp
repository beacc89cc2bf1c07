// File: app/form_boxes.cpp
//
// The open form's fields read for the box table.
#include "app/form_boxes.h"

#include "host/form/form_field.h"
#include "host/form/page.h"
#include "app/terminal_text.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

// Shared by the heading and the rows; both must use it for the text column to line up.
constexpr size_t kCaptionWidth = 44;

void addPage(std::vector<BoxRow>& rows, int number, const host::FORMULARZ& page) {
  for (size_t n = 1; n <= page.Pole.size(); ++n) {
    const auto& field = page.Pole[static_cast<double>(n)];
    // A hidden field is skipped but still counted, so `field` remains the index in `Pole`: with
    // field 2 hidden, the rows are numbered 1 and 3.
    if (field->typ == host::kTypHidden) continue;
    const host::FieldDefinition& def = field->definicja;
    BoxRow row;
    row.page = number;
    row.field = static_cast<int>(n);
    // Box 97 with cell 2 gives "97.2", box 29 with cell 0 gives "29", and box 0 leaves the text
    // empty.
    if (def.box > 0) row.box = std::to_string(def.box) + (def.cell > 0 ? "." + std::to_string(def.cell) : "");
    row.caption = def.caption;
    row.text = field->tresc;
    rows.push_back(std::move(row));
  }
}

// On one line, and safe for a terminal (terminal_text.h).
std::string oneLine(const std::string& text) { return printable(text); }

std::string cut(const std::string& caption, size_t width) {
  // Escaping comes before measuring because an escape is longer than the character it replaces;
  // the other way round, the column could overflow.
  const std::string flat = oneLine(caption);
  if (host::characterCount(flat) <= width) return host::padRight(flat, width);
  // Leaves one place for the ellipsis: at width 44, 43 characters of the caption are kept.
  return host::substring(flat, 1, width - 1) + "…";
}

}  // namespace

std::vector<BoxRow> openFormBoxes() {
  host::Host& h = host::current();
  std::vector<BoxRow> rows;
  const size_t pages = h.F.size();
  for (size_t p = 1; p <= pages; ++p) {
    // An entry that is not a form page adds no rows, but the pages after it keep their numbers.
    if (auto page = h.F.get(p).as<host::FORMULARZ>()) addPage(rows, static_cast<int>(p), *page);
  }
  // Numbered from the size of `F`, not from the rows gathered, so a form of 3 pages gives the
  // attachment page number 4 even if some page showed no field.
  if (auto ordzu = h.FOrdZu.as<host::FORMULARZ>()) addPage(rows, static_cast<int>(pages) + 1, *ordzu);
  return rows;
}

// Rows come out in the order given; with none, the result is the heading line alone.
std::string boxTable(const std::vector<BoxRow>& rows) {
  std::string out = host::padLeft("page", 4) + " " + host::padLeft("field", 5) + "  " + host::padRight("box", 7) +
                    host::padRight("caption", kCaptionWidth) + "  text\n";
  for (const BoxRow& row : rows) {
    // Trimming works on the finished line, since a field with no text would otherwise leave the
    // padding of the caption column at its end.
    out += host::trimRight(host::padLeft(std::to_string(row.page), 4) + " " + host::padLeft(std::to_string(row.field), 5) +
                           "  " + host::padRight(row.box, 7) + cut(row.caption, kCaptionWidth) + "  " + oneLine(row.text)) +
           "\n";
  }
  return out;
}

}  // namespace taxslip::app
