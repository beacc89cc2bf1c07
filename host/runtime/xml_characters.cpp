// File: host/runtime/xml_characters.cpp
//
// A strict UTF-8 decoder (no overlong forms, no surrogates, nothing past
// U+10FFFF) and the XML character test over its code points.
#include "host/runtime/xml_characters.h"

#include <cstdint>
#include <cstdio>

namespace host {

namespace {

// The code point at s[i] and its length in bytes; length 0 for bytes that
// are not UTF-8.
struct Decoded {
  uint32_t code = 0;
  size_t length = 0;
};

Decoded decodeAt(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  uint32_t code = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (i + length > s.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

std::string codeName(uint32_t code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return buffer;
}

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
    if (!xmlUnfitCharacter(s.substr(i, d.length))) kept.append(s.substr(i, d.length));
    i += d.length;
  }
  return kept;
}

size_t utf8CharacterLength(std::string_view s, size_t at) { return at < s.size() ? decodeAt(s, at).length : 0; }

std::optional<std::string> xmlUnfitCharacter(std::string_view s, bool lineBreaks) {
  size_t position = 1;
  for (size_t i = 0; i < s.size(); ++position) {
    const Decoded d = decodeAt(s, i);
    const std::string at = " at character " + std::to_string(position);
    if (d.length == 0) return "bytes that are not UTF-8" + at;
    if (d.code == '\n' || d.code == '\r') {
      if (!lineBreaks) return "the line break" + at;
    } else if ((d.code < 0x20 && d.code != '\t') || d.code == 0xFFFE || d.code == 0xFFFF) {
      return "the control character " + codeName(d.code) + at;
    }
    i += d.length;
  }
  return std::nullopt;
}

}  // namespace host
