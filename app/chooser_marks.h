// File: app/chooser_marks.h
//
// Marking employees in a many-employee chooser as the user does: the
// chooser's rows are known only once it is on the screen (which employees it
// lists, and which it has marked already), so `ChooserMarks` makes its steps
// then, when the user's steps have run out in it (FormPlay::moreSteps): a
// check-mark edit for each row whose mark must change, "OK", then the steps
// that follow in the windows under it. The chooser is the first window met
// that holds an editable list (its title differs from verb to verb and from
// edition to edition: "Wybór pracowników do aktualizacji", "... do wydruku
// deklaracji", "... do e-deklaracji zbiorczej").
//
//   auto marks = std::make_shared<ChooserMarks>();
//   marks->records = {3, 5};
//   marks->after = "in \"Aktualizacja\": press \"OK\"\n";
//   play.moreSteps = [marks](host::UiWindow& w) { return (*marks)(w); };
#pragma once

#include <set>
#include <stdexcept>
#include <string>

namespace host {
class UiWindow;
}

namespace taxslip::app {

// An employee the user asked for that the chooser does not list: thrown from
// inside the user's turn so that it leaves the library's calls and reaches
// the command, which exits with kExitEnvironment.
class UnusableChoice : public std::runtime_error {
 public:
  explicit UnusableChoice(const std::string& what) : std::runtime_error(what) {}
};

struct ChooserMarks {
  // The record numbers in PRACOW to mark (every other row is unmarked).
  std::set<long> records;
  // Mark every row instead.
  bool all = false;
  // The steps after the chooser's "OK".
  std::string after;
  // Whether the chooser's steps were made (they are made once).
  bool made = false;

  // The steps for `window`: "" for a window without an editable list, or
  // once made. Throws UnusableChoice when a record is not among the rows.
  std::string operator()(host::UiWindow& window);
};

}  // namespace taxslip::app
