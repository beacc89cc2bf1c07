// File: app/fill_dialog_steps.h
//
// The user's steps in an edition's update dialog "Aktualizacja" for the
// options of `taxslip fill`, made from the captions of the edition's dialog
// (editions/common/update_dialog_texts.h): the V25 dialog's payer-data field
// and pay-rule list, or an older dialog's plain firm box and fewer options.
#pragma once

#include <optional>
#include <string>

#include "editions/common/update_dialog_texts.h"

namespace host {
class POLEZWIJANE;
}

namespace taxslip::app {

// The dialog's options as the command line gives them; an option not given
// stays as the dialog shows it.
struct FillOptions {
  std::optional<bool> december;
  std::optional<bool> merge;
  std::string payRule;  // "payroll", "entered", or ""
  long partner = 0;     // a partner in WSPOLNIK pays; 0: not given
  bool sameNip = false;
  bool anyNip = false;
};

// The first option of `options` that the dialog of `texts` does not have,
// as the command line names it ("--pay-rule"); "" when it has them all.
std::string unofferedOption(const editions::UpdateDialogTexts& texts, const FillOptions& options);

// The steps that set `options` in the dialog, one line each, to be played
// before "OK" or the chooser's button.
std::string optionSteps(const editions::UpdateDialogTexts& texts, const FillOptions& options);

// `in "TITLE": press "CAPTION"`, a line.
std::string pressStep(const editions::UpdateDialogTexts& texts, std::string_view caption);

// Whether the dialog's employee list `list` stands on the employee called
// `name` ("SURNAME FIRST-NAME"), the open form's, which the dialog preselects
// when it lists it. A list that begins with "<wielu>" stands on it when any
// later item is selected; a list of employees only falls back to its first
// employee (or to an item saying nobody is listed), so there the selected
// item itself must name the employee ("Lis Katarzyna", or "Lis Katarzyna
// (01-04-2010, P)").
bool standsOnEmployee(const host::POLEZWIJANE& list, const editions::UpdateDialogTexts& texts, const std::string& name);

}  // namespace taxslip::app
