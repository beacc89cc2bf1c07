// File: host/ui/scripted_driver.h
//
// `ScriptedUiDriver`, the user played from a script (script.h,
// docs/script.md). The loops pull steps in order: a step must act in the
// innermost window and find its control there, else the run fails with a
// `ScriptError` naming the script line. Modal boxes take their step when they
// come: a question needs an `answer` step (or a standing `always answer`), a
// printer or file choice its `choose`/`cancel` step; messages are recorded and
// matched by a `see` step when one is next. Everything the user saw and did is
// kept in `transcript()`.
//
//   ScriptedUiDriver user(R"(in "Aktualizacja": press "OK")");
//   host.setUi(&user);
//   ...             // the library opens the dialog and runs its EVENTLOOP
//   user.finish();  // fails when steps are left over
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/script.h"
#include "host/vars/ui_driver.h"

namespace host {

class FormSurface;
class PRZEGLADARKAEDYTOWALNA;

class ScriptedUiDriver : public UiDriver {
 public:
  explicit ScriptedUiDriver(std::string_view script);
  explicit ScriptedUiDriver(std::vector<Step> steps);

  void message(MessageKind kind, std::string_view text) override;
  bool question(std::string_view text) override;
  std::optional<std::string> choosePrinter(std::string_view proposedName) override;
  std::optional<std::string> chooseOutputFile(std::string_view proposedName) override;
  bool act(UiWindow& innermost) override;
  void notice(const UiEvent& event) override;

  // Adds steps at the end (the command feeds a script in parts).
  void append(std::string_view script);
  // The step that comes next (after any standing `always answer`), or null at
  // the end: a driver derived from this one (a terminal asking the person
  // when the script has no answer) looks at it before it defers to the script.
  const Step* peek() { return next(); }
  bool atEnd() { return next() == nullptr; }
  // Fails when steps are left that nothing ran (a `ScriptError` at the first).
  void finish();

  const std::vector<UiEvent>& transcript() const { return transcript_; }
  // The transcript as text, one line per event (transcript.h).
  std::string transcriptText() const;

 private:
  // The next step, after applying any standing `always answer`; null at end.
  const Step* next();
  [[noreturn]] void fail(const Step* step, const std::string& what) const;
  void record(UiEvent event);
  void perform(const Step& step, UiWindow& window);
  void performInDialog(const Step& step, UiWindow& window);
  void performInMenu(const Step& step, UiWindow& window);
  void performInForm(const Step& step, FormSurface& form);
  std::shared_ptr<Control> findControl(const Step& step, UiWindow& window) const;
  void editListCell(const Step& step, PRZEGLADARKAEDYTOWALNA& list, UiWindow& window);

  std::vector<Step> steps_;
  size_t next_ = 0;
  std::optional<bool> standingAnswer_;
  std::vector<UiEvent> transcript_;
};

}  // namespace host
