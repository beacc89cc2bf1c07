// File: host/templates/internal/field_table.h
//
// Reading of the checked-in field table of one page template (a text file of
// tab-separated rows, data/templates/fields/<name>.tsv). A table is a list of
// entries in page order: directives (title block, section bars, label lines,
// row breaks) and field rows. See data/templates/README.md for the format.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/runtime/status.h"
#include "host/templates/page_template.h"

namespace host::templates_internal {

struct FieldRow {
  int number = 0;
  int box = 0;
  int cell = 0;
  FieldKind kind = FieldKind::Entry;
  int span = 0;          // width in twelfths of the page's inner width; 0: the kind's default
  std::string caption;
  bool guessed = false;  // flag "guess"
  int at = 0;            // flag "at=N": shares field N's frame (an alternative copy)
  int lines = 1;         // flag "lines=N": a frame N text lines high
  int line = 0;          // line of the table, for messages
};

struct SectionRow { std::string letter, text; };
struct LabelRow { std::string text; };
struct RowBreak {};

using TableEntry = std::variant<FieldRow, SectionRow, LabelRow, RowBreak>;

struct FieldTable {
  std::string form = "PIT-11";
  std::string variant;
  std::string title;
  int pageNumber = 1;
  int pageCount = 1;
  std::vector<TableEntry> entries;
};

// Parses a table's text. `source` names the file in messages. Fails with
// Invalid for a malformed row, an unknown kind or directive, field numbers that
// are not 1, 2, 3, ... in order, or an "at" that names no earlier field.
Result<FieldTable> parseFieldTable(std::string_view text, std::string_view source);

}  // namespace host::templates_internal
