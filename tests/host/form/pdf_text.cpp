// File: tests/host/form/pdf_text.cpp
//
// pdfinfo and pdftotext through popen; the path is quoted for the shell.
#include "pdf_text.h"

#include <cstdio>
#include <sstream>

namespace form_test {
namespace {

// Single quotes keep the shell from expanding anything. A quote inside is written by closing,
// escaping and reopening: it's becomes 'it'\''s'.
std::string quotedForShell(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Returns what the command wrote, or an empty string when it cannot be started. The exit status is
// not looked at.
std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

}  // namespace

int pdfPageCount(const std::string& path) {
  std::istringstream info(run("pdfinfo " + quotedForShell(path) + " 2>/dev/null"));
  std::string line;
  while (std::getline(info, line)) {
    // std::stoi skips the blanks after the colon, so "Pages:   4" gives 4.
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

std::string pdfPageText(const std::string& path, int page) {
  const std::string p = std::to_string(page);
  // The same first and last page selects just one, and the lone dash sends the text to standard
  // output.
  return run("pdftotext -layout -f " + p + " -l " + p + " " + quotedForShell(path) + " - 2>/dev/null");
}

}  // namespace form_test
