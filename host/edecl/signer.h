// File: host/edecl/signer.h
//
// The signer of a signed document as it was read: whether a signature was
// found, the signer's given name and surname, and the signing time. The
// signature reader (signature.h) fills it; the stream reader
// (signed_stream.h) and the signed declaration reader (signed_reader.h)
// hand it on.
#pragma once

#include <string>

#include "host/runtime/date.h"

namespace host {

struct SignerData {
  bool signatureFound = false;  // a ds:Signature was found
  std::string firstName;
  std::string surname;
  Date date;
};

}  // namespace host
