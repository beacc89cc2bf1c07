// File: host/form/codec/internal/crc32.h
//
// CRC-32C (the Castagnoli polynomial, reflected 0x82F63B78, as in iSCSI and
// ext4) over a byte string: the check sum that closes the stored form and the
// serialised value, so that a damaged byte anywhere is found. Uses the
// processor's CRC32 instruction where there is one, otherwise tables, eight
// bytes per step; both give the same sums.
#pragma once

#include <cstdint>
#include <string_view>

namespace host::codec_internal {

uint32_t crc32c(std::string_view bytes);

// The table path alone (for tests that compare it with the instruction).
uint32_t crc32cPortable(std::string_view bytes);

}  // namespace host::codec_internal
