// File: host/payroll/person.cpp
//
// Matching the records of one person.
#include "host/payroll/person.h"

#include <algorithm>

#include "host/runtime/text.h"

namespace host {
namespace {
// Reduces a person's identifying fields to a PersonKey once, then tests records against it.
// Placeholder numbers are blanked while the key is built, so a record's own placeholder needs no
// check in matches: no key holds one.
constexpr std::string_view kNoNip = "9999999999";
constexpr std::string_view kNoPesel = "99999999999";
}  // namespace

std::string normalizedNip(std::string_view nip) {
  std::string s(nip);
  // Dashes go before the trim, so blanks they had shielded go too: "- 123" becomes "123".
  s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
  return trim(s);
}

std::string nipDigits(std::string_view nip) {
  std::string digits;
  for (const char c : nip)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

PersonKey PersonKey::of(std::string_view nip, std::string_view pesel, std::string_view firstName,
                        std::string_view surname) {
  PersonKey k;
  k.nip = normalizedNip(nip);
  if (k.nip == kNoNip) k.nip.clear();
  k.pesel = trim(pesel);
  if (k.pesel == kNoPesel) k.pesel.clear();
  if (k.nip.empty() && k.pesel.empty()) {
    k.firstName = trim(firstName);
    k.surname = trim(surname);
  }
  return k;
}

bool PersonKey::matches(std::string_view nip, std::string_view pesel, std::string_view firstName,
                        std::string_view surname) const {
  if (!this->nip.empty() && normalizedNip(nip) == this->nip) return true;
  if (!this->pesel.empty() && trim(pesel) == this->pesel) return true;
  // A key with either number does not fall back to names, and one without a surname matches
  // nobody, so an empty key cannot claim blank records.
  if (!this->nip.empty() || !this->pesel.empty() || this->surname.empty()) return false;
  return trim(surname) == this->surname && trim(firstName) == this->firstName;
}

}  // namespace host
