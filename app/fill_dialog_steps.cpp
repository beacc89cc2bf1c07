// File: app/fill_dialog_steps.cpp
//
// The fill's steps in the update dialog (see fill_dialog_steps.h).
#include "app/fill_dialog_steps.h"

#include "host/ui/fields.h"
#include "host/ui/script.h"

namespace taxslip::app {

namespace {

// Every step names its window, so each line made here stands on its own in the script.
std::string inDialog(const editions::UpdateDialogTexts& t) { return "in " + host::quoted(std::string(t.title)) + ": "; }

std::string quoted(std::string_view text) { return host::quoted(std::string(text)); }

std::string setCheck(const editions::UpdateDialogTexts& t, std::string_view caption, bool value) {
  return inDialog(t) + "set check " + quoted(caption) + " = " + (value ? "yes" : "no") + "\n";
}

}  // namespace

// Only these three options are tested. Call it before optionSteps, which writes their steps
// without looking whether the caption is empty.
std::string unofferedOption(const editions::UpdateDialogTexts& t, const FillOptions& o) {
  if (!o.payRule.empty() && t.payRule.empty()) return "--pay-rule";
  if (o.sameNip && t.allSameNip.empty()) return "--all-businesses-same-nip";
  if (o.anyNip && t.allAnyNip.empty()) return "--all-businesses-any-nip";
  return "";
}

std::string optionSteps(const editions::UpdateDialogTexts& t, const FillOptions& o) {
  const std::string in = inDialog(t);
  std::string steps;
  if (o.partner > 0) {
    // An empty firm caption means that the dialog has the payer field, addressed by number;
    // otherwise the plain firm box is unchecked. Either way the firm is switched off before the
    // partner is set.
    steps += t.payerIsFirm.empty() ? in + "set payer 1 = no\n" : setCheck(t, t.payerIsFirm, false);
    steps += in + "set partner " + quoted(t.partnerLabel) + " = record " + std::to_string(o.partner) + "\n";
  }
  // Tests whether the option was given, not its value: a given "no" still writes a step that
  // unchecks the box.
  if (o.december) steps += setCheck(t, t.december, *o.december);
  // "payroll" picks item 1 and any other text that is not empty picks item 2, so the value must
  // have been checked before.
  if (!o.payRule.empty())
    steps += in + "set combo " + quoted(t.payRule) + " = item " + (o.payRule == "payroll" ? "1" : "2") + "\n";
  if (o.merge) steps += setCheck(t, t.merge, *o.merge);
  // These two flags can only switch a box on; when false they leave the dialog's own state alone.
  if (o.sameNip) steps += setCheck(t, t.allSameNip, true);
  if (o.anyNip) steps += setCheck(t, t.allAnyNip, true);
  return steps;
}

std::string pressStep(const editions::UpdateDialogTexts& t, std::string_view caption) {
  return inDialog(t) + "press " + quoted(caption) + "\n";
}

bool standsOnEmployee(const host::POLEZWIJANE& list, const editions::UpdateDialogTexts& t, const std::string& name) {
  const double item = list.PobierzDana();
  // Item 1 is the many-employees entry here, so any higher number is an employee. The name is not
  // compared.
  if (!t.manyItem.empty()) return item > 1;
  // The bounds are checked while the number is still a double, before it is cast to an unsigned
  // index and lowered by one.
  if (item < 1 || item > static_cast<double>(list.items().size())) return false;
  const std::string& text = list.items()[static_cast<size_t>(item) - 1];
  // The " (" after the name keeps a longer name from matching: "Lis Kat" does not match "Lis
  // Katarzyna", while "Lis Katarzyna (01-04-2010, P)" matches "Lis Katarzyna".
  return text == name || text.rfind(name + " (", 0) == 0;
}

}  // namespace taxslip::app
