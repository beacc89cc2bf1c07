// File: host/edecl/identifier_check.cpp
//
// The NIP and PESEL checks (see identifier_check.h).
#include "host/edecl/identifier_check.h"

#include <array>
#include <cstddef>

namespace host {

namespace {

// Tests an identifier's form first and then its check digit, a weighted sum of the digits before
// it. That order matters: weightedSum indexes the text and subtracts '0' with no checks of its
// own.
bool allDigits(const std::string& s, size_t count) {
  if (s.size() != count) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

template <size_t N>
int weightedSum(const std::string& s, const std::array<int, N>& weights) {
  int sum = 0;
  for (size_t i = 0; i < N; ++i) sum += (s[i] - '0') * weights[i];
  return sum;
}

}  // namespace

bool isValidNip(const std::string& nip) {
  if (!allDigits(nip, 10) || nip[0] == '0' || (nip[1] == '0' && nip[2] == '0')) return false;
  // For 1234563218 the sum is 118 and the remainder 8, which equals the last digit.
  const int remainder = weightedSum(nip, std::array<int, 9>{6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
  return remainder != 10 && remainder == nip[9] - '0';
}

bool isValidPesel(const std::string& pesel) {
  if (!allDigits(pesel, 11)) return false;
  const int sum = weightedSum(pesel, std::array<int, 10>{1, 3, 7, 9, 1, 3, 7, 9, 1, 3});
  // The outer % 10 turns 10 into 0, so a sum of 80 needs check digit 0.
  return (10 - sum % 10) % 10 == pesel[10] - '0';
}

}  // namespace host
