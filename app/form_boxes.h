// File: app/form_boxes.h
//
// The boxes of the open form as `taxslip show` prints them: one row per field
// the user sees (hidden fields left out), page by page, the ORD-ZU attachment
// page last when one is attached (its page number is the form's page count
// plus one, as for a picture of it).
#pragma once

#include <string>
#include <vector>

namespace taxslip::app {

struct BoxRow {
  int page = 0;
  int field = 0;
  std::string box;      // "29", "97.2" for a cell of a box; "" for a field without a box
  std::string caption;  // the template's caption of the field
  std::string text;     // what the field holds
};

// The rows of the open form (the pages in `F` and the page in `FOrdZu`);
// empty when no form is open.
std::vector<BoxRow> openFormBoxes();

// The rows as a table with a heading line; captions longer than the column
// are cut with "…", line breaks inside a text are written "\n" and control
// characters escaped (terminal_text.h), and no line ends in blanks.
std::string boxTable(const std::vector<BoxRow>& rows);

}  // namespace taxslip::app
