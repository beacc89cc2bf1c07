// File: host/templates/internal/layout.cpp
//
// Flow layout of a field table onto a page.
#include "host/templates/internal/layout.h"

#include <algorithm>

namespace host::templates_internal {

namespace {

constexpr double kTop = 50;
constexpr double kSectionHeight = 56;
constexpr double kLabelHeight = 48;
constexpr double kGap = 6;  // space above a section bar

int defaultSpan(FieldKind kind) {
  switch (kind) {
    case FieldKind::Entry: return 6;
    case FieldKind::Hidden: return 6;
    case FieldKind::Caption: return 12;
    case FieldKind::Date:
    case FieldKind::Mark:
    case FieldKind::Amount:
    case FieldKind::Grey: return 3;
  }
  return 6;
}

double frameHeight(FieldKind kind, int lines) {
  switch (kind) {
    case FieldKind::Mark: return 70;
    case FieldKind::Caption: return 56;
    default: return 106 + (lines - 1) * 44;
  }
}

// The entry rectangle inside a field's frame.
PageRect entryRect(FieldKind kind, const PageRect& f) {
  switch (kind) {
    case FieldKind::Mark: {
      const double side = std::min(44.0, f.h - 16);
      return {f.x + 12, f.y + (f.h - side) / 2, side, side};
    }
    case FieldKind::Caption: return {f.x + 10, f.y + 6, f.w - 20, f.h - 12};
    default: {
      // The caption takes the top 44 units (scaled with the frame); the entry the rest.
      const double captionH = std::min(44.0, f.h * 0.42);
      return {f.x + 10, f.y + captionH, f.w - 20, f.h - captionH - 6};
    }
  }
}

// A placed item before the vertical compression: y and h in unscaled units
// counted from the top of the flow area.
struct Placed {
  enum What { Field, Section, Label } what;
  size_t index;  // into the template's fields, sections or labels
  double x, y, w, h;
};

}  // namespace

PageTemplate layOut(const FieldTable& table, std::string_view name) {
  PageTemplate page;
  page.name = std::string(name);
  page.form = table.form;
  page.variant = table.variant;
  page.title = table.title;
  page.pageNumber = table.pageNumber;
  page.pageCount = table.pageCount;

  std::vector<Placed> placed;
  std::vector<int> sharedWith;  // per field: the field whose frame it shares, or 0
  double cursor = 0;            // top of the current row
  double rowHeight = 0;
  int column = 0;               // next free column of the current row

  auto endRow = [&] {
    if (column == 0) return;
    // A text box that ends a row short of the margin takes the rest of the row,
    // as the form's rows run from margin to margin; amounts and marks keep
    // their column.
    if (column < 12 && !placed.empty() && placed.back().what == Placed::Field && placed.back().y == cursor) {
      const FieldKind last = page.fields[placed.back().index].kind;
      if (last != FieldKind::Amount && last != FieldKind::Mark) placed.back().w += (12 - column) * kColumn;
    }
    // Every frame of a row gets the row's height, as the form's rows are drawn.
    for (auto& p : placed)
      if (p.what == Placed::Field && p.y == cursor) p.h = rowHeight;
    cursor += rowHeight;
    rowHeight = 0;
    column = 0;
  };

  for (const TableEntry& entry : table.entries) {
    if (const auto* s = std::get_if<SectionRow>(&entry)) {
      endRow();
      cursor += kGap;
      page.sections.push_back({s->letter, s->text, {}});
      placed.push_back({Placed::Section, page.sections.size() - 1, kMarginX, cursor, kInnerWidth, kSectionHeight});
      cursor += kSectionHeight;
    } else if (const auto* l = std::get_if<LabelRow>(&entry)) {
      endRow();
      page.labels.push_back({"", l->text, {}});
      placed.push_back({Placed::Label, page.labels.size() - 1, kMarginX, cursor, kInnerWidth, kLabelHeight});
      cursor += kLabelHeight;
    } else if (std::holds_alternative<RowBreak>(entry)) {
      endRow();
    } else {
      const auto& row = std::get<FieldRow>(entry);
      FieldDefinition field;
      field.number = row.number;
      field.box = row.box;
      field.cell = row.cell;
      field.caption = row.caption;
      field.kind = row.kind;
      field.typ = typOf(row.kind);
      field.grey = row.kind == FieldKind::Grey;
      field.guessed = row.guessed;
      field.lines = row.lines;
      page.fields.push_back(std::move(field));
      sharedWith.push_back(row.at);
      if (row.at) continue;  // placed with the field it is an alternative of
      const int span = row.span ? row.span : defaultSpan(row.kind);
      if (column + span > 12) endRow();
      placed.push_back({Placed::Field, page.fields.size() - 1, kMarginX + column * kColumn, cursor,
                        span * kColumn, frameHeight(row.kind, row.lines)});
      rowHeight = std::max(rowHeight, frameHeight(row.kind, row.lines));
      column += span;
    }
  }
  endRow();

  const double top = kTop + (page.pageNumber == 1 ? kTitleHeightFirst : kTitleHeightNext);
  const double room = kFooterTop - 20 - top;
  const double scale = cursor > room ? room / cursor : 1.0;
  for (const Placed& p : placed) {
    const PageRect r{p.x, top + p.y * scale, p.w, p.h * scale};
    switch (p.what) {
      case Placed::Section: page.sections[p.index].rect = r; break;
      case Placed::Label: page.labels[p.index].rect = r; break;
      case Placed::Field: {
        FieldDefinition& f = page.fields[p.index];
        f.frame = r;
        f.rect = entryRect(f.kind, r);
        break;
      }
    }
  }
  for (size_t i = 0; i < page.fields.size(); ++i) {
    if (!sharedWith[i]) continue;
    const FieldDefinition& other = page.fields[sharedWith[i] - 1];
    page.fields[i].frame = other.frame;
    page.fields[i].rect = other.rect;
  }
  return page;
}

}  // namespace host::templates_internal
