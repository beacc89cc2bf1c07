// File: host/templates/internal/field_table.cpp
//
// Parser of the tab-separated field tables.
#include "host/templates/internal/field_table.h"

#include <charconv>

namespace host::templates_internal {

namespace {

// The columns are views into `line`, so they are valid only while the table's text lives. Empty
// columns are kept, as their position carries the meaning: "7", tab, tab, "2" gives "7", "" and
// "2". A line without a tab gives one column, so `cols[0]` exists in every result.
std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> cols;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cols.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cols;
}

// A whole number, or 0 for "-" and "".
bool parseNumber(std::string_view s, int& out) {
  if (s.empty() || s == "-") {
    out = 0;
    return true;
  }
  // `from_chars` accepts no leading blank or plus sign, and the comparison of `ptr` turns down
  // trailing characters, as in "12x". An overflowing number fails through `ec`, a negative one
  // through the last test.
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && out >= 0;
}

Status invalid(std::string_view source, int line, std::string_view what) {
  return Status(StatusCode::Invalid,
                std::string(source) + ":" + std::to_string(line) + ": " + std::string(what));
}

}  // namespace

// Goes through the text once, line by line, and stops at the first error, so a caller gets either
// the whole table or a message. Entries keep the order of the text, which `layOut` follows down
// the page.
Result<FieldTable> parseFieldTable(std::string_view text, std::string_view source) {
  FieldTable table;
  int lineNo = 0;
  int lastField = 0;
  size_t pos = 0;
  // Text that ends in a newline gives one more, empty line, which is skipped below. Without a
  // final newline `end` becomes the text's size and `pos` goes one past it, which ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines and "#" lines are skipped, so that messages give the line as an
    // editor shows it.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> cols = splitTabs(line);
    const std::string_view head = cols[0];

    if (head.front() == '@') {
      // A missing column reads as empty, so a bare "@title" or "@section" is accepted.
      auto col = [&](size_t i) { return i < cols.size() ? std::string(cols[i]) : std::string(); };
      if (head == "@form") {
        if (cols.size() < 5 || !parseNumber(cols[3], table.pageNumber) || !parseNumber(cols[4], table.pageCount))
          return invalid(source, lineNo, "@form needs: code, variant, page number, page count");
        table.form = col(1);
        table.variant = col(2);
      } else if (head == "@title") {
        table.title = col(1);
      } else if (head == "@section") {
        table.entries.push_back(SectionRow{col(1), col(2)});
      } else if (head == "@label") {
        table.entries.push_back(LabelRow{col(1)});
      } else if (head == "@row") {
        table.entries.push_back(RowBreak{});
      } else {
        return invalid(source, lineNo, "unknown directive " + std::string(head));
      }
      continue;
    }

    if (cols.size() < 6) return invalid(source, lineNo, "a field row needs field, box, cell, kind, span, caption");
    FieldRow row;
    row.line = lineNo;
    if (!parseNumber(cols[0], row.number) || !parseNumber(cols[1], row.box) || !parseNumber(cols[2], row.cell) ||
        !parseNumber(cols[4], row.span) || row.span > 12)
      return invalid(source, lineNo, "bad number in field row");
    // Consecutive numbers from 1 put field N at index N - 1 of the page's fields, where `layOut`
    // looks for it.
    if (row.number != lastField + 1)
      return invalid(source, lineNo, "field " + std::to_string(row.number) + " follows field " + std::to_string(lastField));
    lastField = row.number;
    const auto kind = fieldKindFromName(cols[3]);
    if (!kind) return invalid(source, lineNo, "unknown kind \"" + std::string(cols[3]) + "\"");
    row.kind = *kind;
    row.caption = std::string(cols[5]);
    if (cols.size() > 6) {
      std::string_view flags = cols[6];
      while (!flags.empty()) {
        const size_t comma = flags.find(',');
        const std::string_view flag = flags.substr(0, comma);
        flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
        if (flag.empty()) continue;
        if (flag == "guess") {
          row.guessed = true;
        } else if (flag.substr(0, 3) == "at=") {
          // The upper bound makes the named field an earlier one, whose frame `layOut` has already
          // settled when it copies it to this field.
          if (!parseNumber(flag.substr(3), row.at) || row.at < 1 || row.at >= row.number)
            return invalid(source, lineNo, "\"at\" must name an earlier field");
        } else if (flag.substr(0, 6) == "lines=") {
          if (!parseNumber(flag.substr(6), row.lines) || row.lines < 1 || row.lines > 40)
            return invalid(source, lineNo, "\"lines\" must be 1 to 40");
        } else {
          return invalid(source, lineNo, "unknown flag \"" + std::string(flag) + "\"");
        }
      }
    }
    table.entries.push_back(std::move(row));
  }
  return table;
}

}  // namespace host::templates_internal
