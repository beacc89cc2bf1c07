// Tests of the language's text helpers: characters counted as code points,
// the default number text and the text-to-number reading, text made fit to
// show.
#include "host/runtime/text.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(characterCount("PŻ"), 2u);
  EXPECT_EQ(substring("PŻA", 2, 1), "Ż");
  EXPECT_EQ(substring("PŻA", 2), "ŻA");
  EXPECT_EQ(substring("PŻA", 4), "");
  EXPECT_EQ(positionOf("A", "ŻÓŁA"), 4u);
  EXPECT_EQ(lastPositionOf(" ", "Anna Maria Żak"), 11u);
  EXPECT_EQ(lastPositionOf(" ", "Żak"), 0u);
  EXPECT_EQ(padRight("Ż", 3), "Ż  ");
  EXPECT_EQ(padRight("ŻÓŁW", 2), "ŻÓ");
}

TEST(Text, SubstringTestOfCodes) {
  EXPECT_TRUE(isPartOf("O", "LOSK"));
  EXPECT_TRUE(isPartOf("Ż", "PŻ"));
  EXPECT_FALSE(isPartOf(" ", "LOSK"));
  EXPECT_FALSE(isPartOf("", "LOSK"));
}

TEST(Text, Trims) {
  EXPECT_EQ(trim("  Ż a  "), "Ż a");
  EXPECT_EQ(trimRight("a  "), "a");
  EXPECT_EQ(trimLeft("  a "), "a ");
  EXPECT_EQ(trim("   "), "");
}

TEST(Text, NumberToText) {
  struct Row {
    double n;
    const char* text;
  };
  const Row rows[] = {
      {0, "         0"}, {27, "        27"}, {-3, "        -3"}, {959.56, "    959.56"},
      {0.5, "       0.5"}, {12345678901.0, "12345678901"}, {-0.0, "         0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(numberToText(row.n), row.text);
  }
}

TEST(Text, TextToNumber) {
  struct Row {
    const char* text;
    double n;
  };
  const Row rows[] = {
      {"", 0}, {"abc", 0}, {"12", 12}, {"  12.5", 12.5}, {"-3.25zł", -3.25}, {"1,5", 1},
      {"2.3.4", 2.3}, {"+7", 7}, {"-", 0}, {".5", 0.5}, {"959.56", 959.56},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_DOUBLE_EQ(textToNumber(row.text), row.n);
  }
}

// A drawn page shows every well-formed character, controls too, and a
// replacement character for each byte outside well-formed UTF-8; a terminal
// escapes both (the command's own tests hold its cases).
TEST(Text, ShowableOnAPageOrATerminal) {
  struct Case {
    std::string text;
    std::string page;
    std::string terminal;
  };
  const Case cases[] = {
      {"Żak Michał", "Żak Michał", "Żak Michał"},
      {"bad \xff utf \xc5", "bad \uFFFD utf \uFFFD", "bad \\xFF utf \\xC5"},
      {"overlong \xc0\xaf", "overlong \uFFFD\uFFFD", "overlong \\xC0\\xAF"},
      {"surrogate \xed\xa0\x80", "surrogate \uFFFD\uFFFD\uFFFD", "surrogate \\xED\\xA0\\x80"},
      {"esc\x1b[0m\n", "esc\x1b[0m\n", "esc\\x1B[0m\\n"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    EXPECT_EQ(showable(c.text, ShownOn::Page), c.page);
    EXPECT_EQ(showable(c.text, ShownOn::Terminal), c.terminal);
  }
}

TEST(Text, UpperCaseOfPolishLetters) { EXPECT_EQ(upperCase("zażółć gęślą"), "ZAŻÓŁĆ GĘŚLĄ"); }

}  // namespace
}  // namespace host
