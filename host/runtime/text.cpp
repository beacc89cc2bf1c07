// File: host/runtime/text.cpp
//
// Character-counting text helpers over UTF-8.
#include "host/runtime/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

// Handles UTF-8 text by characters while searching and slicing by bytes. Positions given to
// callers count from 1, with 0 for not found, and are converted through `byteOffset` and
// `characterCount`, which treat every byte other than a continuation byte as the start of a
// character. Those counts do not validate the text; `showable` does, asking `utf8SequenceLength`
// about each position and replacing or escaping what is malformed. The number conversions and
// `upperCase` work on the bytes directly.
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the 0-based character `index` (s.size() when past the end).
size_t byteOffset(std::string_view s, size_t index) {
  size_t i = 0;
  while (i < s.size() && index > 0) {
    // Steps over one byte unconditionally, then over its continuation bytes, so the loop advances
    // even on malformed text. In "łódź", index 2 gives byte 4.
    ++i;
    while (i < s.size() && isContinuationByte(static_cast<unsigned char>(s[i]))) ++i;
    --index;
  }
  return i;
}

size_t characterIndexOfByte(std::string_view s, size_t byte) { return characterCount(s.substr(0, byte)); }

}  // namespace

size_t characterCount(std::string_view s) {
  size_t n = 0;
  for (char c : s) {
    if (!isContinuationByte(static_cast<unsigned char>(c))) ++n;
  }
  return n;
}

std::string substring(std::string_view s, size_t start, size_t count) {
  if (start < 1) start = 1;
  const size_t from = byteOffset(s, start - 1);
  if (from >= s.size()) return "";
  if (count == std::string::npos) return std::string(s.substr(from));
  // The end is measured from `from`, not from the start of the text. For "łódź" with start 2 and
  // count 2, `from` is 2 and the slice is 3 bytes long: "ód".
  const size_t to = from + byteOffset(s.substr(from), count);
  return std::string(s.substr(from, to - from));
}

size_t positionOf(std::string_view needle, std::string_view s) {
  // An empty needle counts as not found, so `isPartOf` is false for it.
  if (needle.empty()) return 0;
  const size_t at = s.find(needle);
  // "d" in "łódź" is at byte 4 with two characters before it, so the answer is 3.
  return at == std::string_view::npos ? 0 : characterIndexOfByte(s, at) + 1;
}

size_t lastPositionOf(std::string_view needle, std::string_view s) {
  if (needle.empty()) return 0;
  const size_t at = s.rfind(needle);
  return at == std::string_view::npos ? 0 : characterIndexOfByte(s, at) + 1;
}

bool isPartOf(std::string_view needle, std::string_view s) { return positionOf(needle, s) != 0; }

std::string trimRight(std::string_view s) {
  const size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? "" : std::string(s.substr(0, end + 1));
}

std::string trimLeft(std::string_view s) {
  const size_t start = s.find_first_not_of(' ');
  return start == std::string_view::npos ? "" : std::string(s.substr(start));
}

std::string trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string padRight(std::string_view s, size_t width) {
  const size_t n = characterCount(s);
  // Text that is too long is cut to `width` here, whereas `padLeft` returns it whole.
  if (n >= width) return substring(s, 1, width);
  return std::string(s) + std::string(width - n, ' ');
}

std::string padLeft(std::string_view s, size_t width) {
  const size_t n = characterCount(s);
  if (n >= width) return std::string(s);
  return std::string(width - n, ' ') + std::string(s);
}

std::string numberToText(double n) {
  if (std::isnan(n) || std::isinf(n)) return padLeft("***", 10);
  char buf[64];
  int decimals = 0;
  // Finds the fewest decimals that represent `n` within a tolerance growing with its size, up to
  // nine. For 2.5, scale 1 leaves a difference of 0.5 and scale 10 leaves none, so one decimal is
  // printed.
  for (; decimals < 9; ++decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::fabs(std::round(n * scale) - n * scale) < 1e-6 * std::max(1.0, std::fabs(n * scale))) break;
  }
  std::snprintf(buf, sizeof buf, "%.*f", decimals, n);
  std::string text = buf;
  // Negative zero, or a tiny negative such as -1e-7, prints as "-0".
  if (text == "-0") text = "0";
  return padLeft(text, 10);
}

double textToNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Collects the longest leading number and ignores what follows: "12.5 kg" gives 12.5, and "1,5"
  // gives 1 because a comma ends it.
  std::string number;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  // A lone sign or point has no digits and counts as zero.
  if (!digits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

std::string upperCase(std::string_view s) {
  // The two tables are paired by index, so an entry added to one needs its partner at the same
  // place in the other.
  static constexpr std::string_view kLower[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
  static constexpr std::string_view kUpper[] = {"Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      ++i;
      continue;
    }
    bool mapped = false;
    for (size_t k = 0; k < std::size(kLower); ++k) {
      if (s.substr(i, kLower[k].size()) == kLower[k]) {
        out += kUpper[k];
        i += kLower[k].size();
        mapped = true;
        break;
      }
    }
    // Other non-ASCII characters pass through one byte at a time, unchanged.
    if (!mapped) out += s[i++];
  }
  return out;
}

namespace {

std::string escapedByte(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

// Whether the UTF-8 sequence of `length` bytes at `at` is a control
// character: C0, DEL, or C1 (U+0080 to U+009F, bytes C2 80 to C2 9F).
bool isControl(std::string_view s, size_t at, size_t length) {
  const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (length == 1) return byte(at) < 0x20 || byte(at) == 0x7F;
  // No lower bound is needed: a length of 2 from `utf8SequenceLength` already means the second
  // byte is at least 0x80.
  return length == 2 && byte(at) == 0xC2 && byte(at + 1) <= 0x9F;
}

// Whether the UTF-8 sequence of `length` bytes at `at` is a bidirectional
// embedding, override or isolate (U+202A to U+202E, U+2066 to U+2069: bytes
// E2 80 AA to AE, E2 81 A6 to A9), which reorders the text after it on a
// terminal, so that a name could show as another.
bool isBidiControl(std::string_view s, size_t at, size_t length) {
  // The length is tested first, which also guarantees that the two bytes read below exist.
  if (length != 3 || static_cast<unsigned char>(s[at]) != 0xE2) return false;
  const auto second = static_cast<unsigned char>(s[at + 1]), third = static_cast<unsigned char>(s[at + 2]);
  return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

}  // namespace

std::string showable(std::string_view s, ShownOn where) {
  const bool terminal = where == ShownOn::Terminal;
  std::string out;
  out.reserve(s.size());
  for (size_t at = 0; at < s.size();) {
    // Drops the carriage return of a CRLF pair so that it shows as one "\n"; a lone one is escaped
    // as "\x0D" further down.
    if (terminal && s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n') {
      ++at;
      continue;
    }
    if (terminal && s[at] == '\n') {
      out += "\\n";
      ++at;
      continue;
    }
    const size_t length = utf8SequenceLength(s, at);
    if (length == 0 && !terminal) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++at;
      continue;
    }
    if (terminal && isBidiControl(s, at, length)) {
      // The code point, as the character's name gives it: U+202E is "\u202E".
      const unsigned code = ((static_cast<unsigned char>(s[at + 1]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[at + 2]) & 0x3Fu);
      char buffer[16];
      // The lead byte E2 contributes 0x2000 and the other two give six bits each: E2 80 AE yields
      // 0x2000 | 0x2E, U+202E.
      std::snprintf(buffer, sizeof buffer, "\\u%04X", 0x2000u | code);
      out += buffer;
      at += length;
      continue;
    }
    if (length == 0 || (terminal && isControl(s, at, length))) {
      // One byte at a time: a C1 control's two bytes both show.
      const size_t bytes = length == 0 ? 1 : length;
      for (size_t i = 0; i < bytes; ++i) out += escapedByte(static_cast<unsigned char>(s[at + i]));
      at += bytes;
      continue;
    }
    // Off the terminal, well-formed control characters also arrive here and are copied as they
    // are.
    out.append(s.substr(at, length));
    at += length;
  }
  return out;
}

// Answers 0 when no well-formed sequence starts at `i`, which must be less than the size because
// the first byte is read unchecked.
size_t utf8SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    // The narrowed second-byte ranges exclude overlong forms (after E0 and F0), surrogates (after
    // ED) and code points above U+10FFFF (after F4).
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; this must come before the later bytes
  // are read.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace host
