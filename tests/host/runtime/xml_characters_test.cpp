// File: tests/host/runtime/xml_characters_test.cpp
//
// Which texts an XML document can carry: control characters, line breaks and
// malformed UTF-8 named by their first position; Polish letters, tabs and
// characters beyond the basic plane pass.
#include "host/runtime/xml_characters.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(XmlCharacters, NamesTheFirstCharacterXmlCannotCarry) {
  struct Row {
    std::string text;
    bool lineBreaks;
    const char* problem;  // nullptr: fit
  };
  const Row rows[] = {
      {"Żółć Łukasz\tśmiało", false, nullptr},
      {"emoji \xF0\x9F\x98\x80", false, nullptr},
      {"two\nlines\r\n", true, nullptr},
      {"", false, nullptr},
      {"ctl\x01", true, "the control character U+0001 at character 4"},
      {std::string("Ż\0", 3), true, "the control character U+0000 at character 2"},
      {"esc \x1B[31m", true, "the control character U+001B at character 5"},
      {"two\nlines", false, "the line break at character 4"},
      {"Ż\xEF\xBF\xBF", true, "the control character U+FFFF at character 2"},
      {"a\xC5", true, "bytes that are not UTF-8 at character 2"},          // cut short
      {"a\xC0\xAF", true, "bytes that are not UTF-8 at character 2"},      // overlong "/"
      {"\xED\xA0\x80", true, "bytes that are not UTF-8 at character 1"},   // a surrogate
      {"ab\xFF", true, "bytes that are not UTF-8 at character 3"},
      {"\xF4\x90\x80\x80", true, "bytes that are not UTF-8 at character 1"},  // past U+10FFFF
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto problem = xmlUnfitCharacter(r.text, r.lineBreaks);
    if (!r.problem) {
      EXPECT_FALSE(problem) << *problem;
    } else {
      EXPECT_EQ(problem.value_or("(fit)"), r.problem);
    }
  }
}

// What is left of a text once what XML cannot carry is taken out: every
// offending character or stray byte goes, everything else stays in place.
TEST(XmlCharacters, CleaningKeepsEverythingXmlCanCarry) {
  const std::pair<std::string, std::string> rows[] = {
      {"Żółć\tśmiało\r\n", "Żółć\tśmiało\r\n"},
      {"a\x01" "b\x1B[0mc", "ab[0mc"},
      {std::string("Ż\0ó", 5), "Żó"},
      {"ab\xFF\xC5", "ab"},
      {"\xED\xA0\x80x", "x"},                  // a surrogate, byte by byte
      {"\xEF\xBF\xBEy\xF0\x9F\x98\x80", "y\xF0\x9F\x98\x80"},  // U+FFFE goes, U+1F600 stays
  };
  for (const auto& [text, kept] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(withoutXmlUnfitCharacters(text), kept);
    EXPECT_FALSE(xmlUnfitCharacter(kept));
  }
}

}  // namespace
}  // namespace host
