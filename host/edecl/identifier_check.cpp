// File: host/edecl/identifier_check.cpp
//
// The NIP and PESEL checks (see identifier_check.h).
#include "host/edecl/identifier_check.h"

#include <array>
#include <cstddef>

namespace host {

namespace {

bool sameCyfry(const std::string& s, size_t ile) {
  if (s.size() != ile) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

template <size_t N>
int sumaWazona(const std::string& s, const std::array<int, N>& wagi) {
  int suma = 0;
  for (size_t i = 0; i < N; ++i) suma += (s[i] - '0') * wagi[i];
  return suma;
}

}  // namespace

bool poprawnyNIP(const std::string& nip) {
  if (!sameCyfry(nip, 10) || nip[0] == '0' || (nip[1] == '0' && nip[2] == '0')) return false;
  const int reszta = sumaWazona(nip, std::array<int, 9>{6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
  return reszta != 10 && reszta == nip[9] - '0';
}

bool poprawnyPESEL(const std::string& pesel) {
  if (!sameCyfry(pesel, 11)) return false;
  const int suma = sumaWazona(pesel, std::array<int, 10>{1, 3, 7, 9, 1, 3, 7, 9, 1, 3});
  return (10 - suma % 10) % 10 == pesel[10] - '0';
}

}  // namespace host
