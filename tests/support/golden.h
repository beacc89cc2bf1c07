// File: tests/support/golden.h
//
// Comparing a written document with its recorded golden copy line by line,
// so that a difference names the lines that differ.
#pragma once

#include <string>
#include <vector>

namespace taxslip_test {

// The lines of `text`, without their line breaks.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from < text.size()) {
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    out.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return out;
}

}  // namespace taxslip_test
