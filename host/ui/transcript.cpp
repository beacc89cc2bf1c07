// File: host/ui/transcript.cpp
//
// One line of text per event of a transcript.
#include "host/ui/transcript.h"

#include "host/ui/script.h"

namespace host {

namespace {

// Turns one UiEvent into one line of text, choosing the wording by the event's kind. Window events
// append their field list through this helper, and progress events share one that writes the text
// with current/total. Titles, messages and values pass through quoted, whereas an action's text is
// written as it stands after "> ". Nothing here changes the event or keeps state.
std::string fields(const std::vector<UiFieldState>& states) {
  std::string text;
  for (const auto& f : states) {
    // Only the first field finds the text empty, so the list opens with a blank and later fields
    // follow a comma; no fields give an empty string.
    text += text.empty() ? " " : ", ";
    text += f.kind;
    if (!f.name.empty()) text += " " + quoted(f.name);
    text += "=" + quoted(f.value);
    if (!f.enabled) text += " (disabled)";
  }
  return text;
}

std::string counted(const UiEvent& e) {
  return quoted(e.text) + " " + std::to_string(e.current) + "/" + std::to_string(e.total);
}

}  // namespace

std::string describe(const UiEvent& e) {
  using K = UiEvent::Kind;
  // A kind without a case here would come out as the empty text after the switch.
  switch (e.kind) {
    case K::Message: return std::string(e.messageKind == MessageKind::Failure ? "failure " : "information ") + quoted(e.text);
    case K::Question: return "question " + quoted(e.text) + " -> " + (e.answer ? "yes" : "no");
    // An unset choice prints as cancelled, which keeps it distinct from a chosen empty name.
    case K::PrinterChoice: return "printer " + quoted(e.text) + " -> " + (e.chosen ? quoted(*e.chosen) : "cancelled");
    case K::FileChoice: return "file " + quoted(e.text) + " -> " + (e.chosen ? quoted(*e.chosen) : "cancelled");
    case K::WindowShown: return "shown " + quoted(e.window) + ":" + fields(e.fields);
    case K::WindowClosed: return "closed " + quoted(e.window) + ":" + fields(e.fields);
    case K::MenuShown: {
      std::string text = "menu";
      for (size_t i = 0; i < e.items.size(); ++i) text += (i ? " | " : " ") + quoted(e.items[i]);
      return text;
    }
    case K::MenuChosen: return "menu chose " + std::to_string(e.current) + " " + quoted(e.text);
    case K::MenuDismissed: return "menu dismissed";
    case K::ProgressShown: return "progress shown " + counted(e);
    case K::ProgressStep: return "progress " + counted(e);
    case K::ProgressClosed: return "progress closed " + counted(e);
    case K::WaitShown: return "wait shown " + quoted(e.text);
    case K::WaitClosed: return "wait closed " + quoted(e.text);
    case K::Action: return "> " + e.text;
  }
  return "";
}

}  // namespace host
