// File: host/templates/internal/layout.h
//
// The layout step: flows the rows of a field table down the page the way the
// official form is laid out (title block, section bars, label lines, labelled
// boxes in a twelve-column grid) and answers the page template with every
// field's frame and entry rectangle.
#pragma once

#include <string_view>

#include "host/runtime/status.h"
#include "host/templates/internal/field_table.h"
#include "host/templates/page_template.h"

namespace host::templates_internal {

// Grid of the layout, in page units.
inline constexpr double kMarginX = 90;
inline constexpr double kInnerWidth = kPageWidth - 2 * kMarginX;
inline constexpr double kColumn = kInnerWidth / 12;
inline constexpr double kTitleHeightFirst = 250;  // title block of a form's first page
inline constexpr double kTitleHeightNext = 80;    // header line of a further page
inline constexpr double kFooterTop = 2870;        // the page number line starts here

// Lays out `table` as template `name`. Rows are compressed evenly when they
// would run into the footer, so every table fits on its page.
PageTemplate layOut(const FieldTable& table, std::string_view name);

}  // namespace host::templates_internal
