// File: host/edecl/identifier_check.h
//
// Whether a NIP or a PESEL is one the tax authority's types accept: the
// digits of its pattern (a NIP of ten digits, not starting with 0 and without
// "00" as its second and third digits; a PESEL of eleven digits) and its
// check digit. The text is taken as given: blanks or dashes make it invalid.
#pragma once

#include <string>

namespace host {

bool isValidNip(const std::string& nip);
bool isValidPesel(const std::string& pesel);

}  // namespace host
