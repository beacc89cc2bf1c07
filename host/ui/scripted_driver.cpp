// File: host/ui/scripted_driver.cpp
//
// The user played from a script: steps matched against the innermost window
// and the host's modal boxes, and the transcript of what was seen.
#include "host/ui/scripted_driver.h"

#include "host/runtime/error.h"
#include "host/ui/dialog.h"
#include "host/ui/editable_list.h"
#include "host/ui/fields.h"
#include "host/ui/form_button.h"
#include "host/ui/form_surface.h"
#include "host/ui/menu.h"
#include "host/ui/tabs.h"
#include "host/ui/transcript.h"
#include "host/ui/ui_error.h"

namespace host {

namespace {

using Verb = Step::Verb;

// Plays the user by feeding parsed steps to the host as it asks for them. The host calls in
// through act for a window, or through message, question and the two choice methods for a modal
// box; each looks at the pending step with next(), checks that it fits, moves next_ past it and
// records an event. perform then routes a window step by the kind of window. The order of steps is
// strict: one that does not fit ends the run with a ScriptError, except that messages may pass
// unmatched. An action can open further windows or boxes, which take later steps from the same
// queue, so next_ must advance before the action runs.
bool isModalStep(Verb verb) {
  switch (verb) {
    case Verb::SeeFailure:
    case Verb::SeeInformation:
    case Verb::Answer:
    case Verb::AlwaysAnswer:
    case Verb::ChoosePrinter:
    case Verb::CancelPrinter:
    case Verb::ChooseFile:
    case Verb::CancelFile:
      return true;
    default:
      return false;
  }
}

// What a step waits for, in the words of a failure.
std::string expectation(const Step& step) {
  switch (step.verb) {
    case Verb::SeeFailure: return "the failure message" + (step.text ? " " + quoted(*step.text) : std::string());
    case Verb::SeeInformation: return "the information message" + (step.text ? " " + quoted(*step.text) : std::string());
    case Verb::Answer: return "a question";
    case Verb::ChoosePrinter:
    case Verb::CancelPrinter: return "the printer choice";
    case Verb::ChooseFile:
    case Verb::CancelFile: return "a file choice";
    default: return "an action";
  }
}

std::string windowPhrase(const UiWindow& window) {
  switch (window.windowKind()) {
    case WindowKind::Menu: return "the pop-up menu";
    case WindowKind::Form: return "the form window \"" + window.windowTitle() + "\"";
    case WindowKind::Dialog: return "window " + quoted(window.windowTitle());
  }
  return "a window";
}

std::string refPhrase(const ControlRef& ref) {
  std::string kind = ref.kind ? controlKindName(*ref.kind) : "control";
  if (ref.name) return kind + " " + quoted(*ref.name);
  return kind + " " + std::to_string(ref.order);
}

// A title matches a dialog or the form window, but not a menu, which can only be reached as
// "menu".
bool matches(const WindowRef& ref, const UiWindow& window) {
  switch (ref.kind) {
    case WindowRef::Kind::Form: return window.windowKind() == WindowKind::Form;
    case WindowRef::Kind::Menu: return window.windowKind() == WindowKind::Menu;
    case WindowRef::Kind::Titled: return window.windowKind() != WindowKind::Menu && window.windowTitle() == ref.title;
  }
  return false;
}

std::string refWindowPhrase(const WindowRef& ref) {
  switch (ref.kind) {
    case WindowRef::Kind::Form: return "the form window";
    case WindowRef::Kind::Menu: return "a pop-up menu";
    case WindowRef::Kind::Titled: return quoted(ref.title);
  }
  return "";
}

}  // namespace

// The script is parsed here in full, so a malformed line throws before any step can run.
ScriptedUiDriver::ScriptedUiDriver(std::string_view script) : steps_(parseScript(script)) {}

ScriptedUiDriver::ScriptedUiDriver(std::vector<Step> steps) : steps_(std::move(steps)) {}

// The new part is parsed completely before the first push, so a malformed part adds nothing. Its
// line numbers start again from 1. Growing steps_ can move the steps, so a pointer obtained
// earlier from peek() must not be used afterwards.
void ScriptedUiDriver::append(std::string_view script) {
  for (auto& step : parseScript(script)) steps_.push_back(std::move(step));
}

// Applies standing answers on the way to the next real step, so even a mere look through peek() or
// atEnd() can change standingAnswer_. With "always answer yes" followed by a press, the first call
// stores true, moves next_ from 0 to 1 and returns the press; further calls return the same press
// until a caller advances next_. A later standing answer replaces the earlier one.
const Step* ScriptedUiDriver::next() {
  while (next_ < steps_.size() && steps_[next_].verb == Verb::AlwaysAnswer) {
    standingAnswer_ = steps_[next_].yes;
    ++next_;
  }
  return next_ < steps_.size() ? &steps_[next_] : nullptr;
}

void ScriptedUiDriver::finish() {
  // A trailing "always answer" does not count as left over, because next() has already absorbed
  // it.
  if (const Step* step = next()) fail(step, "the step was never run: no open window or host box asked for it");
}

void ScriptedUiDriver::fail(const Step* step, const std::string& what) const {
  throw ScriptError(step ? step->line : 0, step ? what : what + " after the script's last step");
}

void ScriptedUiDriver::record(UiEvent event) {
  if (event.line == 0 && next_ > 0) event.line = steps_[next_ - 1].line;
  transcript_.push_back(std::move(event));
}

void ScriptedUiDriver::notice(const UiEvent& event) { record(event); }

std::string ScriptedUiDriver::transcriptText() const {
  std::string text;
  for (const auto& event : transcript_) text += describe(event) + "\n";
  return text;
}

// --- the host's modal boxes ---

void ScriptedUiDriver::message(MessageKind kind, std::string_view text) {
  UiEvent event;
  event.kind = UiEvent::Kind::Message;
  event.messageKind = kind;
  event.text = std::string(text);
  const Step* step = next();
  // Only a see step is compared with the message. With any other step pending, or none, the
  // message is recorded and the script stays where it is.
  if (step && (step->verb == Verb::SeeFailure || step->verb == Verb::SeeInformation)) {
    const MessageKind wanted = step->verb == Verb::SeeFailure ? MessageKind::Failure : MessageKind::Information;
    const char* shown = kind == MessageKind::Failure ? "failure" : "information";
    if (wanted != kind || (step->text && *step->text != text)) {
      // Recorded before failing, so the transcript still shows the message that did not fit.
      record(event);
      fail(step, "expects " + expectation(*step) + " but the host showed the " + shown + " message " + quoted(text));
    }
    ++next_;
    event.line = step->line;
  }
  record(event);
}

bool ScriptedUiDriver::question(std::string_view text) {
  UiEvent event;
  event.kind = UiEvent::Kind::Question;
  event.text = std::string(text);
  const Step* step = next();
  if (step && step->verb == Verb::Answer) {
    // An answer step that names a different question fails even when a standing answer exists; the
    // standing answer covers only questions with no answer step pending.
    if (step->text && *step->text != text) fail(step, "expects the question " + quoted(*step->text) + " but the host asks " + quoted(text));
    ++next_;
    event.answer = step->yes;
    event.line = step->line;
  } else if (standingAnswer_) {
    // No step is consumed, and the event leaves its line to record().
    event.answer = *standingAnswer_;
  } else {
    fail(step, "the host asks " + quoted(text) + " and the script does not answer it (answer yes|no)");
  }
  record(event);
  return event.answer;
}

std::optional<std::string> ScriptedUiDriver::choosePrinter(std::string_view proposedName) {
  UiEvent event;
  event.kind = UiEvent::Kind::PrinterChoice;
  event.text = std::string(proposedName);
  const Step* step = next();
  // A file step does not satisfy a printer request, nor the other way round. The null test comes
  // first because the verb is read through the pointer.
  if (!step || (step->verb != Verb::ChoosePrinter && step->verb != Verb::CancelPrinter)) {
    fail(step, "the host asks for a printer and the script does not choose one (choose printer \"file.pdf\")");
  }
  ++next_;
  // Only a choose step fills in chosen; a cancel step leaves it untouched, and that is what the
  // host gets back.
  if (step->verb == Verb::ChoosePrinter) event.chosen = step->path;
  event.line = step->line;
  record(event);
  return event.chosen;
}

std::optional<std::string> ScriptedUiDriver::chooseOutputFile(std::string_view proposedName) {
  UiEvent event;
  event.kind = UiEvent::Kind::FileChoice;
  event.text = std::string(proposedName);
  const Step* step = next();
  // Works as in choosePrinter, but accepts only the two file verbs.
  if (!step || (step->verb != Verb::ChooseFile && step->verb != Verb::CancelFile)) {
    fail(step, "the host asks for a file and the script does not choose one (choose file \"name\")");
  }
  ++next_;
  if (step->verb == Verb::ChooseFile) event.chosen = step->path;
  event.line = step->line;
  record(event);
  return event.chosen;
}

// --- actions in windows ---

bool ScriptedUiDriver::act(UiWindow& innermost) {
  const Step* step = next();
  // Running out of steps is not an error here: false tells the caller that the script has nothing
  // to do in this window.
  if (!step) return false;
  // This test has to precede the window check, since modal steps carry no window to dereference.
  if (isModalStep(step->verb)) {
    fail(step, "expects " + expectation(*step) + " but the host waits for the user in " + windowPhrase(innermost));
  }
  // The parser sets window for every non-modal step; steps handed over as a vector must do the
  // same.
  if (!matches(*step->window, innermost)) {
    fail(step, "the step acts in " + refWindowPhrase(*step->window) + " but the innermost window is " + windowPhrase(innermost));
  }
  // Moves on before the action runs. A press may bring up a question or another window, whose
  // handler would otherwise find this same step pending.
  ++next_;
  UiEvent event;
  event.kind = UiEvent::Kind::Action;
  event.window = innermost.windowKind() == WindowKind::Menu ? "menu" : innermost.windowTitle();
  event.text = step->source;
  event.line = step->line;
  // Recorded ahead of the action, so that messages and questions it causes come after it in the
  // transcript.
  record(event);
  perform(*step, innermost);
  return true;
}

// The casts to the form and menu classes are unchecked and rest on windowKind() telling the
// concrete class.
void ScriptedUiDriver::perform(const Step& step, UiWindow& window) {
  switch (window.windowKind()) {
    case WindowKind::Menu: return performInMenu(step, window);
    case WindowKind::Form: return performInForm(step, static_cast<FormSurface&>(window));
    case WindowKind::Dialog: return performInDialog(step, window);
  }
}

// Collects the controls that pass the kind filter, then picks by name or by position. With combo
// A, check B and combo C, "combo 2" leaves A and C as candidates and returns C. It either returns
// a control or throws, so callers need no null test.
std::shared_ptr<Control> ScriptedUiDriver::findControl(const Step& step, UiWindow& window) const {
  const ControlRef& ref = step.control;
  std::vector<std::shared_ptr<Control>> candidates;
  std::string available;
  for (const auto& control : window.windowControls()) {
    // Without a kind, labels are left out, so a label's own text cannot be taken for a control of
    // the same name.
    if (ref.kind ? control->controlKind() != *ref.kind : control->controlKind() == ControlKind::Label) continue;
    const std::string name = control->name();
    // Gathered before the name is compared, so the error can list the names the user could have
    // used.
    if (!name.empty()) available += (available.empty() ? "" : ", ") + std::string(controlKindName(control->controlKind())) + " " + quoted(name);
    if (ref.name ? name == *ref.name : true) candidates.push_back(control);
  }
  if (ref.name) {
    if (candidates.size() == 1) return candidates.front();
    // A name must be unique among the candidates; guessing between two could act on the wrong
    // control.
    if (candidates.size() > 1) fail(&step, "several controls in " + windowPhrase(window) + " are called " + quoted(*ref.name) + ": name one by its kind and number");
  } else if (ref.order >= 1 && static_cast<size_t>(ref.order) <= candidates.size()) {
    return candidates[ref.order - 1];
  }
  fail(&step, windowPhrase(window) + " has no " + refPhrase(ref) + (available.empty() ? "" : " (it has " + available + ")"));
}

void ScriptedUiDriver::performInDialog(const Step& step, UiWindow& window) {
  // Closing concerns the window itself, so it is handled before a control is looked up.
  if (step.verb == Verb::Close) return window.userClose();
  if (step.verb != Verb::Press && step.verb != Verb::Tick && step.verb != Verb::Untick && step.verb != Verb::Set) {
    fail(&step, "this is not an action in a dialog window");
  }
  // Holding the shared pointer keeps the control alive through the call, even if its action makes
  // the window let go of it.
  auto control = findControl(step, window);
  const std::string what = std::string(controlKindName(control->controlKind())) + " " +
                           (control->name().empty() ? std::to_string(step.control.order) : quoted(control->name()));
  if (!control->isEnabled()) fail(&step, what + " in " + windowPhrase(window) + " is disabled");

  // Lists go first because they alone accept a row; for any other control a given row is an error
  // rather than being ignored.
  if (auto list = std::dynamic_pointer_cast<PRZEGLADARKAEDYTOWALNA>(control)) return editListCell(step, *list, window);
  if (step.control.row) fail(&step, what + " is not a list: it has no rows");

  if (step.verb == Verb::Press) {
    auto button = std::dynamic_pointer_cast<PRZYCISKZIKONA>(control);
    if (!button) fail(&step, what + " is not a button");
    return button->userPress();
  }
  if (auto field = std::dynamic_pointer_cast<LogicalField>(control)) {
    // Press has been dealt with above, so the verb here is Tick, Untick or Set; for Set this first
    // value is replaced.
    bool value = step.verb == Verb::Tick;
    if (step.verb == Verb::Set) {
      if (step.value.kind != StepValue::Kind::Yes && step.value.kind != StepValue::Kind::No) fail(&step, what + " takes yes or no");
      value = step.value.kind == StepValue::Kind::Yes;
      field->userSet(value);
      return;
    }
    // Tick and untick demand a real change: ticking a field that is already ticked fails. "set ...
    // = yes" returned above and accepts either state.
    if (field->PobierzDana() == value) fail(&step, what + (value ? " is ticked already" : " is not ticked"));
    field->userSet(value);
    return;
  }
  if (step.verb != Verb::Set) fail(&step, what + " cannot be ticked: set it to a value");
  if (auto combo = std::dynamic_pointer_cast<POLEZWIJANE>(control)) {
    const auto& items = combo->items();
    size_t n = 0;
    if (step.value.kind == StepValue::Kind::Item) {
      // Item numbers are 1-based and the parser refuses anything below 1, so only the upper bound
      // is tested.
      n = static_cast<size_t>(step.value.number);
      if (n > items.size()) fail(&step, what + " has no item " + std::to_string(n) + " (it has " + std::to_string(items.size()) + ")");
    } else if (step.value.kind == StepValue::Kind::Text) {
      // Goes through the whole list to find duplicates. With items A, B, A and the text "A", n
      // becomes 1 at the first and the third raises the error. n = 0 means not found.
      for (size_t i = 1; i <= items.size(); ++i) {
        if (items[i - 1] != step.value.text) continue;
        if (n) fail(&step, what + " has several items " + quoted(step.value.text) + ": choose one by its number (item N)");
        n = i;
      }
      if (!n) fail(&step, what + " has no item " + quoted(step.value.text));
    } else {
      fail(&step, what + " takes an item's text or item N");
    }
    return combo->userChoose(n);
  }
  if (auto partner = std::dynamic_pointer_cast<POLEWSPOLNIKA>(control)) {
    for (const auto& choice : partner->choices()) {
      // A record is compared by number and a text by label; other kinds of value match nothing.
      // The first hit wins, and it is passed on by record number in both cases.
      const bool hit = step.value.kind == StepValue::Kind::Record ? choice.recno == step.value.number
                       : step.value.kind == StepValue::Kind::Text ? choice.label == step.value.text
                                                                  : false;
      if (hit) return partner->userChoose(choice.recno);
    }
    fail(&step, what + " offers no partner " + (step.value.kind == StepValue::Kind::Record ? "of record " + std::to_string(static_cast<long>(step.value.number)) : quoted(step.value.text)));
  }
  fail(&step, what + " cannot be set");
}

void ScriptedUiDriver::editListCell(const Step& step, PRZEGLADARKAEDYTOWALNA& list, UiWindow& window) {
  // Row 0 means the step named no cell.
  if (!step.control.row) fail(&step, "name the list's cell: row R column C");
  Value value;
  switch (step.verb) {
    case Verb::Tick: value = true; break;
    case Verb::Untick: value = false; break;
    case Verb::Set:
      switch (step.value.kind) {
        case StepValue::Kind::Yes: value = true; break;
        case StepValue::Kind::No: value = false; break;
        case StepValue::Kind::Text: value = step.value.text; break;
        // Item, record and plain numbers all arrive here and are written as the bare number.
        default: value = step.value.number;
      }
      break;
    default: fail(&step, "a list cell cannot be pressed: tick it or set it");
  }
  // The last argument is true for tick and untick and false for set. An empty result means the
  // edit was accepted; otherwise the text is the reason for the refusal.
  const std::string why = list.userEdit(step.control.row, step.control.column, value, step.verb != Verb::Set);
  if (!why.empty()) fail(&step, why + " (in " + windowPhrase(window) + ")");
}

void ScriptedUiDriver::performInMenu(const Step& step, UiWindow& window) {
  auto& menu = static_cast<PopupMenu&>(window);
  UiEvent event;
  event.line = step.line;
  // Both verbs mean the same in a menu. The event is recorded before the menu is told, and follows
  // the Action event that act has already written.
  if (step.verb == Verb::Dismiss || step.verb == Verb::Close) {
    event.kind = UiEvent::Kind::MenuDismissed;
    record(event);
    return menu.userDismiss();
  }
  if (step.verb != Verb::Choose) fail(&step, "in a pop-up menu, choose an item or dismiss it");
  const auto& items = menu.items();
  size_t n = 0;
  if (step.value.kind == StepValue::Kind::Item) {
    n = static_cast<size_t>(step.value.number);
    if (n > items.size()) fail(&step, "the pop-up menu has no item " + std::to_string(n) + " (it has " + std::to_string(items.size()) + ")");
  } else {
    // Stops at the first item with this text, so a repeated caption picks the upper one; a
    // dialog's combo refuses that case.
    for (size_t i = 1; i <= items.size() && !n; ++i) {
      if (items[i - 1] == step.value.text) n = i;
    }
    if (!n) fail(&step, "the pop-up menu has no item " + quoted(step.value.text));
  }
  event.kind = UiEvent::Kind::MenuChosen;
  // n lies between 1 and items.size() here, as both branches above failed otherwise. The event
  // keeps the 1-based number, while the vector is indexed from 0.
  event.text = items[n - 1];
  event.current = static_cast<int>(n);
  record(event);
  menu.userChoose(n);
}

void ScriptedUiDriver::performInForm(const Step& step, FormSurface& form) {
  Host& host = current();
  // Only the three edits set a status and reach the check at the end; the other cases return or
  // throw inside the switch.
  Status status;
  switch (step.verb) {
    case Verb::EditField: status = form.editField(step.page, step.field, step.value.text); break;
    case Verb::EditBox: status = form.editBox(step.box, step.cell, step.value.text); break;
    case Verb::EditOrdZu: status = form.editOrdZu(step.field, step.value.text); break;
    case Verb::Close: return form.userClose();
    case Verb::Save:
      // The action is run only if the open form has put a block in this variable; the employee
      // switch below follows the same rule.
      if (!host.ZakonczIZapiszForm.isBlock()) fail(&step, "the open form has no save action");
      runAction(host.ZakonczIZapiszForm);
      return;
    case Verb::SwitchEmployee:
      if (!host.PrzeczytajForm.isBlock()) fail(&step, "the open form has no employee switch");
      // The record number is passed to the block as its argument.
      runAction(host.PrzeczytajForm, {step.value.number});
      return;
    case Verb::SelectTab: {
      auto tabs = host.ZFormularz.as<GRUPAZAKLADEK>();
      if (!tabs) fail(&step, "the form window has no tab pages");
      // Tabs are numbered from 1, and the parser has already ruled out 0, so the count is the only
      // limit to test.
      if (static_cast<size_t>(step.tab) > tabs->count()) fail(&step, "the form window has no tab " + std::to_string(step.tab) + " (it has " + std::to_string(tabs->count()) + ")");
      tabs->wybierz(step.tab);
      return;
    }
    case Verb::Press: {
      const ControlRef& ref = step.control;
      // The kind may be left out, as in press "OK"; if given, it must be button.
      if (ref.kind && *ref.kind != ControlKind::Button) fail(&step, "the form window has only its buttons to press");
      const auto buttons = formButtons();
      std::string available;
      for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [shortName, button] = buttons[i];
        available += (available.empty() ? "" : ", ") + quoted(shortName);
        // A name may be the button's short name or its caption; otherwise the order counts from 1,
        // so "button 2" hits at i = 1. The first hit decides: if that button is disabled, the step
        // fails without trying the rest.
        const bool hit = ref.name ? (*ref.name == shortName || *ref.name == button->caption) : static_cast<size_t>(ref.order) == i + 1;
        if (!hit) continue;
        if (!button->enabled) fail(&step, "the form window's button " + quoted(shortName) + " is disabled");
        return button->press();
      }
      fail(&step, "the form window has no " + refPhrase(ref) + (available.empty() ? "" : " (it has " + available + ")"));
    }
    default: fail(&step, "this is not an action in the form window");
  }
  // A refused edit comes back as a status, which is turned into an error with the line of the
  // step.
  if (!status.isOk()) fail(&step, status.message());
}

}  // namespace host
