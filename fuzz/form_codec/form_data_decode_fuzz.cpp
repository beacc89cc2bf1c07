// File: fuzz/form_codec/form_data_decode_fuzz.cpp
//
// Fuzzes the stored-form decoder. Each input is decoded as a memo value and,
// framed with a valid check sum, as the body of one. Properties: no crash, no
// unbounded allocation; whatever decodes encodes again and decodes to the
// same slots; the value-level reader agrees with the typed one (an array,
// nothing, or a runtime error for damage).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/form_codec/fuzz_support.h"
#include "host/form/codec/form_data_codec.h"
#include "host/runtime/error.h"
#include "tests/host/form/codec/codec_samples.h"

namespace {

void check(const std::string& stored) {
  using namespace host;
  Result<std::optional<Array>> decoded = decodeFormData(stored, "PIT11", "27");
  Value answer;
  bool error = false;
  try {
    answer = ODCZYTAJFORMDATA(Value(stored), "PIT11", "27");
  } catch (const RuntimeError&) {
    error = true;
  }
  if (!decoded) {
    if (!error) codec_fuzz::broken("damage not reported as a runtime error");
    return;
  }
  if (error) codec_fuzz::broken("runtime error on a decodable value");
  if (!decoded->has_value()) {
    if (!answer.isNothing()) codec_fuzz::broken("no stored form, yet an answer");
    return;
  }
  const Array& slots = **decoded;
  if (!codec_test::sameSlots(answer.isArray() ? answer.items() : Array{Value("?")}, slots)) {
    codec_fuzz::broken("typed and value-level readers differ");
  }
  Result<std::optional<Array>> again = decodeFormData(encodeFormData(slots, "PIT11", "27"), "PIT11", "27");
  if (!again || !again->has_value() || !codec_test::sameSlots(**again, slots)) {
    codec_fuzz::broken("decoded slots do not survive a round trip");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check(std::string(input));
  check(host::codec_fuzz::framed("TSXF", input));
  return 0;
}
