// File: host/edecl/signed_reader.h
//
// Reading a signed e-declaration back for the preview. The document is read
// by namespace URI and local name, never by prefix, with or without a byte
// order mark, with or without a signature around or inside it; network
// access and entity loading are off. The header, the payer, the taxpayer or
// the collective positions, the positions and the ORD-ZU attachment are
// loaded into a declaration of the edition registered for the form code and
// variant (registry.h). The signer's given name, surname and signing time
// come from the XAdES signature (signature.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/edecl/edeklaracja.h"
#include "host/edecl/signer.h"
#include "host/runtime/status.h"

namespace host {

struct SignedDeclaration {
  std::shared_ptr<EDeklaracja> declaration;
  SignerData signer;
};

// Reads a signed declaration from its text. A text that is not XML, not a
// declaration, of an unregistered form, or that lacks the header or the
// payer is a Status with a message for the user.
Result<SignedDeclaration> readSignedDeclaration(std::string_view xml);
// The same from a file.
Result<SignedDeclaration> readSignedDeclarationFile(const std::string& path);

// The largest declaration read (64 MiB).
inline constexpr size_t kLargestDeclaration = 64u << 20;
// The text of the declaration file `path`; a file larger than
// kLargestDeclaration is refused before it is read (its size is looked at
// first, and at most that much is ever read, from a pipe too).
Result<std::string> readDeclarationFile(const std::string& path);

}  // namespace host
