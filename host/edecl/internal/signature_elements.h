// File: host/edecl/internal/signature_elements.h
//
// Tests on the elements of a signature, by namespace URI and local name:
// the XML-DSig namespace, any XAdES version's namespace. Shared by the
// reading of the signer from a tree and from the document's stream.
#pragma once

#include <libxml/tree.h>

namespace host::edecl::internal {

inline constexpr char kXmlDsigNamespace[] = "http://www.w3.org/2000/09/xmldsig#";

inline bool inNamespace(xmlNodePtr n, const char* uri) {
  return n->ns && n->ns->href && xmlStrEqual(n->ns->href, BAD_CAST uri);
}

// XAdES 1.3.2, 1.4.1 and later all live under this address.
inline bool isXades(xmlNodePtr n) {
  return n->ns && n->ns->href && xmlStrncmp(n->ns->href, BAD_CAST "http://uri.etsi.org/01903/", 26) == 0;
}

inline bool named(xmlNodePtr n, const char* local) { return xmlStrEqual(n->name, BAD_CAST local); }

inline bool isDsigElement(xmlNodePtr n, const char* local) {
  return inNamespace(n, kXmlDsigNamespace) && named(n, local);
}

}  // namespace host::edecl::internal
