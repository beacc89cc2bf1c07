// File: editions/common/pages.h
//
// The page makers and drawing functions of an edition: a page object of the
// form library on one tab page, drawn from the edition's template and handing
// each change to the edition's page handler (page_handlers.h).
#pragma once

#include <memory>

#include "editions/common/edition.h"
#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Page n (1..4) of `e`: FORMULARZ made with (fields, 2100, 2950, 800, 1123,
// tabs, tab, "rys"); `Tlo` draws the page's template on the target it is
// given; `Pole` holds the template's fields; `Zmiana` runs the page's change
// handler with its three values in the same order and answers its result.
// A template the store does not have is a RuntimeError naming it.
std::shared_ptr<host::FORMULARZ> makePage(const Edition& e, int n, const host::Value& tabs, const host::Value& tab);

// Draws the template of page n onto `target` (a DrawingTarget, or nothing to
// draw nowhere) with a new template-store object each time.
void drawPage(const Edition& e, int n, const host::Value& target);

}  // namespace taxslip::editions
