// File: host/form/typed_text.cpp
//
// The checks of a typed text, and the reading of a typed amount.
#include "host/form/typed_text.h"

#include <optional>

#include "host/runtime/date.h"
#include "host/runtime/text.h"
#include "host/runtime/xml_characters.h"
#include "host/ui/script.h"

namespace host {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The amount an office types, as "-1234.56" (plain digits, a point), or
// nullopt when `typed` is no such amount. Groups of three digits may be
// parted by blanks or no-break spaces once the first group has 1 to 3
// digits; the separator is a comma or a point with one or two decimals.
std::optional<std::string> plainAmount(std::string_view typed) {
  std::string out;
  size_t i = 0;
  if (i < typed.size() && typed[i] == '-') out += typed[i++];
  std::string whole;
  size_t group = 0;
  bool grouped = false;
  while (i < typed.size()) {
    if (isDigit(typed[i])) {
      whole += typed[i++];
      ++group;
      continue;
    }
    const bool blank = typed[i] == ' ';
    const bool noBreak = typed.substr(i, kNoBreakSpace.size()) == kNoBreakSpace;
    if (!blank && !noBreak) break;
    // A group break: the group before is 1-3 digits (the first) or exactly 3.
    if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
    grouped = true;
    group = 0;
    i += blank ? 1 : kNoBreakSpace.size();
  }
  if (whole.empty() || (grouped && group != 3)) return std::nullopt;
  out += whole;
  if (i < typed.size()) {
    if (typed[i] != ',' && typed[i] != '.') return std::nullopt;
    ++i;
    const size_t decimals = typed.size() - i;
    if (decimals < 1 || decimals > 2) return std::nullopt;
    for (size_t k = i; k < typed.size(); ++k)
      if (!isDigit(typed[k])) return std::nullopt;
    out += "." + std::string(typed.substr(i));
  }
  // Leading zeros count for nothing.
  const size_t significant = whole.find_first_not_of('0');
  const size_t wholeDigits = significant == std::string::npos ? 0 : whole.size() - significant;
  if (wholeDigits > static_cast<size_t>(kAmountDigits - 2)) return std::nullopt;
  return out;
}

}  // namespace

// Date::parse answers the empty date for a blank text only, nothing for a
// text that is no day.
bool isDateFieldText(std::string_view text) { return Date::parse(text).has_value(); }

Status checkTypedText(std::string_view typed, bool manyLines, std::string_view fieldName) {
  const std::string name(fieldName);
  if (const auto unfit = xmlUnfitCharacter(typed, manyLines))
    return Status(StatusCode::Refused,
                  name + " cannot take " + *unfit + (unfit->starts_with("the line break") ? ": it takes one line of text" : ""));
  const size_t length = characterCount(typed);
  const size_t longest = manyLines ? kManyLinesFieldLength : kOneLineFieldLength;
  if (length > longest)
    return Status(StatusCode::Refused, name + " takes at most " + std::to_string(longest) + " characters; the text has " +
                                           std::to_string(length));
  return Status::ok();
}

Result<std::string> typedFieldText(const POLEFORMULARZA& field, std::string_view typed, std::string_view fieldName) {
  const std::string name(fieldName);
  if (Status fits = checkTypedText(typed, field.definicja.lines > 1, fieldName); !fits) return fits;
  if (field.typ == kTypDate && !isDateFieldText(typed))
    return Status(StatusCode::Refused,
                  name + ": " + quoted(trim(typed)) + " is not a day of the calendar (type it as DD-MM-YYYY)");
  if (field.definicja.kind != FieldKind::Amount) return std::string(typed);
  const std::string text = trim(typed);
  if (text.empty()) return std::string();
  const auto amount = plainAmount(text);
  if (!amount)
    return Status(StatusCode::Refused, name + ": " + quoted(text) +
                                           " is not an amount (type it as 1234,56 or 1 234,56, at most " +
                                           std::to_string(kAmountDigits) + " digits)");
  return *amount;
}

}  // namespace host
