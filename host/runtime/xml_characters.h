// File: host/runtime/xml_characters.h
//
// Whether a text can go into an XML document as it is: UTF-8 that decodes to
// characters XML allows (tab, line feed, carriage return and everything from
// U+0020 on, but not U+FFFE and U+FFFF). One check for every place that takes
// text which may end up in an e-declaration: a field the user types into, the
// tables a declaration is filled from, the declaration writer itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// nullopt when XML can carry `s` (and, with `lineBreaks` false, it holds no
// line feed or carriage return either); else what is wrong, naming the first
// offending character by its code and its 1-based character position:
// "the control character U+0001 at character 4", "the line break at character
// 7", "bytes that are not UTF-8 at character 2".
std::optional<std::string> xmlUnfitCharacter(std::string_view s, bool lineBreaks = true);

// `s` without what XML cannot carry (xmlUnfitCharacter with line breaks
// allowed): control characters and bytes that are not UTF-8 are left out,
// everything else is kept as it is.
std::string withoutXmlUnfitCharacters(std::string_view s);

}  // namespace host
