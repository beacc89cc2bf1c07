// File: host/edecl/signed_stream.h
//
// Reading a signed e-declaration as a stream, so that a document of many
// thousand positions is never held as a whole tree: libxml2's reader walks
// the document; the first element named "Deklaracja" (in any namespace,
// anywhere) is handed over first without its children, then each of its
// child elements whole, one at a time, freed once handled. The signer comes
// from the first ds:Signature anywhere (around the declaration, inside it or
// beside it): only the parts of it that the signer is read from are kept.
// Network access and entity loading are off.
#pragma once

#include <libxml/tree.h>

#include <functional>
#include <string_view>

#include "host/edecl/signer.h"

namespace host::edecl {

struct DeclarationHandlers {
  // The declaration element, without its children (its name and namespace).
  std::function<void(xmlNodePtr)> declaration;
  // One child element of the declaration, whole; valid during the call.
  // Copies made into the element's own document (xmlDocCopyNode(n, n->doc, 1))
  // stay valid until `end` returns; they are the handler's to free.
  std::function<void(xmlNodePtr)> child;
  // The end of the read, well-formed or not; the document is still there.
  std::function<void(bool wellFormed)> end;
};

// Reads the whole document; false when it is not well-formed XML (found at
// any point, so a document broken after its declaration is no document).
// `signer` receives the signer of the first signature (`signatureFound` false
// when there is none).
bool readSignedDocument(std::string_view xml, const DeclarationHandlers& handlers, SignerData& signer);

}  // namespace host::edecl
