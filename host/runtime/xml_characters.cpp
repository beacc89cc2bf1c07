// File: host/runtime/xml_characters.cpp
//
// The XML character test over the code points of a text, read with the
// runtime's strict UTF-8 check (utf8SequenceLength).
#include "host/runtime/xml_characters.h"

#include <cstdint>
#include <cstdio>

#include "host/runtime/text.h"

namespace host {

namespace {

// The code point at s[i] and its length in bytes; length 0 for bytes that
// are not UTF-8.
struct Decoded {
  uint32_t code = 0;
  size_t length = 0;
};

Decoded decodeAt(std::string_view s, size_t i) {
  const size_t length = utf8SequenceLength(s, i);
  if (length == 0) return {};
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  if (length == 1) return {byte(i), 1};
  // The lead byte keeps 7 - length bits, each continuation byte 6.
  uint32_t code = byte(i) & (0x7Fu >> length);
  for (size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
  return {code, length};
}

std::string codeName(uint32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

// A character XML allows apart from line breaks: tab, U+0020 on, but not
// U+FFFE and U+FFFF.
bool isXmlCharacter(uint32_t code) { return (code >= 0x20 || code == '\t') && code != 0xFFFE && code != 0xFFFF; }

bool isLineBreak(uint32_t code) { return code == '\n' || code == '\r'; }

}  // namespace

std::string withoutXmlUnfitCharacters(std::string_view s) {
  std::string kept;
  kept.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decodeAt(s, i);
    if (d.length == 0) {
      ++i;
      continue;
    }
    if (isXmlCharacter(d.code) || isLineBreak(d.code)) kept.append(s.substr(i, d.length));
    i += d.length;
  }
  return kept;
}

std::optional<std::string> xmlUnfitCharacter(std::string_view s, bool lineBreaks) {
  size_t position = 1;
  for (size_t i = 0; i < s.size(); ++position) {
    const Decoded d = decodeAt(s, i);
    const auto at = [position] { return " at character " + std::to_string(position); };
    if (d.length == 0) return "bytes that are not UTF-8" + at();
    if (isLineBreak(d.code)) {
      if (!lineBreaks) return "the line break" + at();
    } else if (!isXmlCharacter(d.code)) {
      return "the control character " + codeName(d.code) + at();
    }
    i += d.length;
  }
  return std::nullopt;
}

}  // namespace host
