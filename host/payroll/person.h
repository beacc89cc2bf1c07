// File: host/payroll/person.h
//
// Telling the employee records of one person: by NIP (compared without "-"
// and blanks), else by PESEL (trimmed), else, when the person has neither,
// by first name and surname (trimmed, exact). An empty number, or the
// placeholders "9999999999" (NIP) and "99999999999" (PESEL) that stand for a
// missing one, identify nobody: they never match a record, not even another
// record with the same placeholder or an empty number.
#pragma once

#include <string>
#include <string_view>

namespace host {

// A NIP with every "-" removed and blanks trimmed.
std::string normalizedNip(std::string_view nip);

// The digits of a NIP, every other character dropped: "123 456 32 18",
// "PL 123-456-32-18" and "1234563218" are one firm's NIP, written as offices
// write it. "" when it has no digit.
std::string nipDigits(std::string_view nip);

struct PersonKey {
  std::string nip;      // normalised; "" when it identifies nobody
  std::string pesel;    // trimmed; "" when it identifies nobody
  std::string firstName, surname;  // trimmed; used only without NIP and PESEL

  static PersonKey of(std::string_view nip, std::string_view pesel, std::string_view firstName,
                      std::string_view surname);
  // Whether a record with these fields belongs to the person.
  bool matches(std::string_view nip, std::string_view pesel, std::string_view firstName,
               std::string_view surname) const;
};

}  // namespace host
