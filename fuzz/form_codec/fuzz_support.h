// File: fuzz/form_codec/fuzz_support.h
//
// What both decoder targets share: the fuzz input framed with a valid check
// sum (so that mutations reach the item reader behind the CRC), and a stop
// that libFuzzer reports as a crash when a property does not hold.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/form/codec/internal/item_coding.h"

namespace host::codec_fuzz {

inline std::string framed(std::string_view mark, std::string_view payload) {
  std::string out;
  char* p = codec_internal::beginFrame(out, mark, payload.size());
  payload.copy(p, payload.size());
  codec_internal::endFrame(out);
  return out;
}

[[noreturn]] inline void broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace host::codec_fuzz
