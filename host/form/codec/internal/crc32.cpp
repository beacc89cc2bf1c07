// File: host/form/codec/internal/crc32.cpp
//
// CRC-32C: eight table lookups per eight input bytes (tables made at compile
// time), or the SSE4.2 CRC32 instruction on x86-64 processors that have it.
#include "host/form/codec/internal/crc32.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <nmmintrin.h>
// Computes CRC-32C by one of two routes with equal results: this macro compiles the instruction
// route in, and crc32c takes it when the running processor supports it, else the tables. Both
// start from all ones, take eight bytes at a time, finish the tail byte by byte and invert the
// result.
#define TAXSLIP_CRC32C_INSTRUCTION 1
#endif

namespace host::codec_internal {

namespace {

using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables makeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // One step per bit, lowest bit first, as the reflected polynomial requires.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0x82F63B78u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (uint32_t i = 0; i < 256; ++i) {
    // Table s gives the effect of a byte followed by s zero bytes, so each table is the previous
    // one advanced by one zero byte.
    for (size_t s = 1; s < 8; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
  }
  return t;
}

constexpr Tables kTables = makeTables();

uint32_t byteAt(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }

#ifdef TAXSLIP_CRC32C_INSTRUCTION
__attribute__((target("sse4.2"))) uint32_t crc32cInstruction(std::string_view bytes) {
  uint64_t c = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    // Copying avoids an unaligned or wrongly typed read of the text.
    std::memcpy(&word, bytes.data() + i, 8);
    c = _mm_crc32_u64(c, word);
  }
  auto c32 = static_cast<uint32_t>(c);
  for (; i < bytes.size(); ++i) c32 = _mm_crc32_u8(c32, static_cast<unsigned char>(bytes[i]));
  return c32 ^ 0xFFFFFFFFu;
}

bool hasInstruction() {
  // The processor is asked once, on the first call.
  static const bool has = __builtin_cpu_supports("sse4.2");
  return has;
}
#endif

}  // namespace

uint32_t crc32cPortable(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    // The running sum is folded into the first four bytes; building words from single bytes keeps
    // the result independent of byte order.
    const uint32_t lo = c ^ (byteAt(bytes, i) | byteAt(bytes, i + 1) << 8 | byteAt(bytes, i + 2) << 16 |
                             byteAt(bytes, i + 3) << 24);
    const uint32_t hi =
        byteAt(bytes, i + 4) | byteAt(bytes, i + 5) << 8 | byteAt(bytes, i + 6) << 16 | byteAt(bytes, i + 7) << 24;
    // The first byte has seven more after it and so uses table 7; the last has none and uses table
    // 0.
    c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
        kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
        kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
  }
  // A 13-byte input takes one eight-byte step above and five single steps here.
  for (; i < bytes.size(); ++i) c = kTables[0][(c ^ byteAt(bytes, i)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t crc32c(std::string_view bytes) {
#ifdef TAXSLIP_CRC32C_INSTRUCTION
  if (hasInstruction()) return crc32cInstruction(bytes);
#endif
  return crc32cPortable(bytes);
}

}  // namespace host::codec_internal
