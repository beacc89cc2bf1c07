// File: app/terminal_text.cpp
//
// Making stored text safe to print on a terminal.
#include "app/terminal_text.h"

#include "host/runtime/text.h"

namespace taxslip::app {

// Escapes text through host::showable; printableLines splits at line feeds first, so those breaks
// survive while each line's content is escaped.
std::string printable(std::string_view text) { return host::showable(text, host::ShownOn::Terminal); }

std::string printableLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Drops the CR of a CR LF, which printable would otherwise get as content.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += printable(line);
    // Reached without a line feed left: "a\n" ends here on an empty second line, its one break
    // kept.
    if (end == text.size()) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace taxslip::app
