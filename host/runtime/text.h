// File: host/runtime/text.h
//
// The host language's text helpers that the library leans on, each once.
// Texts are UTF-8; every position, length and width counts characters (code
// points), never bytes, so "Ż" is one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is not one
// (a stray or missing continuation byte, an overlong form, a surrogate, a code
// point beyond U+10FFFF).
size_t utf8SequenceLength(std::string_view s, size_t i);

// Number of characters.
size_t characterCount(std::string_view s);

// Where a text is shown, which decides what of it cannot be shown as it
// stands (text from the tables may hold bytes another program wrote).
enum class ShownOn {
  // A drawn page: every byte that is not part of well-formed UTF-8 becomes
  // U+FFFD, the replacement character; the drawing library refuses such a
  // text whole and stops drawing the page.
  Page,
  // A terminal: every such byte and every control character (C0, DEL, C1)
  // becomes a visible "\xHH", a line break "\n" (a CR LF pair one "\n"),
  // and a bidirectional embedding, override or isolate (U+202A to U+202E,
  // U+2066 to U+2069) "\uHHHH", so that the text cannot move the cursor,
  // recolour or retitle the terminal, nor show itself reordered.
  Terminal,
};

// `s` as it can be shown on `where`; a text with nothing to change is
// answered as it stands.
std::string showable(std::string_view s, ShownOn where);

// The `count` characters from the 1-based character `start` (SUBSTR); a start
// past the end gives "".
std::string substring(std::string_view s, size_t start, size_t count = std::string::npos);

// The 1-based character position of the first (`positionOf`) or last
// (`lastPositionOf`) occurrence of `needle` in `s`; 0 when absent or when
// `needle` is empty.
size_t positionOf(std::string_view needle, std::string_view s);
size_t lastPositionOf(std::string_view needle, std::string_view s);

// The substring test of the language (`a $ b`): true when `needle` occurs in
// `s`. An empty needle occurs nowhere.
bool isPartOf(std::string_view needle, std::string_view s);

// Blanks (spaces) removed from the end, the start, or both.
std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trim(std::string_view s);

// `s` cut or padded with blanks on the right to `width` characters.
std::string padRight(std::string_view s, size_t width);
// `s` padded with blanks on the left to `width` characters (never cut).
std::string padLeft(std::string_view s, size_t width);

// The language's default text of a number (STR): right-aligned in ten
// characters, wider when it needs more. Whole numbers have no decimals; others
// have as few decimals as represent them (at most nine).
std::string numberToText(double n);

// The language's text-to-number reading (VAL): leading blanks, an optional
// sign, digits and a point as the decimal separator; reading stops at the first
// character that cannot continue the number; "" and a text with no number give 0.
double textToNumber(std::string_view s);

// Upper case of ASCII letters and of the Polish letters (for case-insensitive
// names); other characters unchanged.
std::string upperCase(std::string_view s);

}  // namespace host
