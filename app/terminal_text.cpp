// File: app/terminal_text.cpp
//
// Making stored text safe to print on a terminal.
#include "app/terminal_text.h"

#include <cstdio>

#include "host/runtime/text.h"

namespace taxslip::app {

namespace {

std::string escaped(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

// Whether the UTF-8 sequence of `length` bytes at `at` is a control
// character: C0, DEL, or C1 (U+0080 to U+009F, bytes C2 80 to C2 9F).
bool isControl(std::string_view text, size_t at, size_t length) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  if (length == 1) return byte(at) < 0x20 || byte(at) == 0x7F;
  return length == 2 && byte(at) == 0xC2 && byte(at + 1) <= 0x9F;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      ++at;
      continue;
    }
    if (text[at] == '\n') {
      out += "\\n";
      ++at;
      continue;
    }
    const size_t length = host::utf8SequenceLength(text, at);
    if (length == 0 || isControl(text, at, length)) {
      // One byte at a time: a C1 control's two bytes both show.
      const size_t bytes = length == 0 ? 1 : length;
      for (size_t i = 0; i < bytes; ++i) out += escaped(static_cast<unsigned char>(text[at + i]));
      at += bytes;
      continue;
    }
    out.append(text.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace taxslip::app
