// File: fuzz/form_codec/value_decode_fuzz.cpp
//
// Fuzzes the value deserialiser. Each input is decoded as a serialised value
// and, framed with a valid check sum, as the body of one. Properties: no
// crash, no unbounded allocation; whatever decodes serialises again and
// decodes to the same value; deserializeValue answers nothing exactly when
// decodeValue fails (or the input is empty).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/form_codec/fuzz_support.h"
#include "host/form/codec/value_serialisation.h"
#include "tests/host/form/codec/codec_samples.h"

namespace {

void check(const std::string& bytes) {
  using namespace host;
  Result<Value> decoded = decodeValue(bytes);
  const Value answer = deserializeValue(bytes);
  if (!decoded) {
    if (!answer.isNothing()) codec_fuzz::broken("undecodable bytes gave a value");
    return;
  }
  if (!codec_test::sameValue(answer, *decoded)) codec_fuzz::broken("decodeValue and deserializeValue differ");
  Result<Value> again = decodeValue(serializeValue(*decoded));
  if (!again || !codec_test::sameValue(*again, *decoded)) codec_fuzz::broken("decoded value does not survive a round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check(std::string(input));
  check(host::codec_fuzz::framed("TSXV", input));
  return 0;
}
