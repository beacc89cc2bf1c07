// File: editions/common/joined_rows.h
//
// One table made of two: the rows editions share, then an edition's own.
//
//   inline constexpr auto kPositions = joinRows(kPositionsToP63, kOwnPositions);
#pragma once

#include <array>
#include <cstddef>

namespace taxslip::editions {

// The rows of `a`, then those of `b`, in their order.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joinRows(const std::array<T, N>& a, const std::array<T, M>& b) {
  std::array<T, N + M> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
  return out;
}

template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joinRows(const T (&a)[N], const T (&b)[M]) {
  return joinRows(std::to_array(a), std::to_array(b));
}

}  // namespace taxslip::editions
