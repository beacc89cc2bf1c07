// File: host/edecl/signed_stream.cpp
//
// The streaming read of a signed document (see signed_stream.h).
#include "host/edecl/signed_stream.h"

#include <libxml/xmlreader.h>

#include <memory>

#include "host/edecl/internal/signature_elements.h"
#include "host/edecl/signature.h"

namespace host::edecl {
namespace {

using internal::isDsigElement;
using internal::isXades;
using internal::named;
using internal::kXmlDsigNamespace;

bool isSignature(xmlNodePtr n) { return isDsigElement(n, "Signature"); }

// The elements of a signature that the signer is read from (signature.h).
enum Part { kCertificate, kSubjectName, kSigningTime, kParts };
int partOf(xmlNodePtr n) {
  if (isDsigElement(n, "X509Certificate")) return kCertificate;
  if (isDsigElement(n, "X509SubjectName")) return kSubjectName;
  if (isXades(n) && named(n, "SigningTime")) return kSigningTime;
  return -1;
}

// Calls `visit(element)` for the elements below `top` (`top` included), in
// document order, until it answers false; iterative, for deep documents.
template <typename Visit>
void eachElement(xmlNodePtr top, Visit visit) {
  xmlNodePtr cur = top;
  while (cur) {
    if (cur->type == XML_ELEMENT_NODE && !visit(cur)) return;
    if (cur->type == XML_ELEMENT_NODE && cur->children) {
      cur = cur->children;
      continue;
    }
    while (cur != top && !cur->next) cur = cur->parent;
    if (cur == top) return;
    cur = cur->next;
  }
}

// The first signature, kept as the copies of its parts under a signature
// element of a small document of its own.
class SignerParts {
 public:
  SignerParts() = default;
  ~SignerParts() {
    if (doc_) xmlFreeDoc(doc_);
  }
  SignerParts(const SignerParts&) = delete;
  SignerParts& operator=(const SignerParts&) = delete;

  // The reader met the start of `n`, an element it walks into; answers
  // true when `n` is a part to keep (the caller expands it and hands it to
  // `whole`).
  bool wanted(xmlNodePtr n, int depth) {
    if (state_ == kInside && depth <= depth_) state_ = kDone;
    if (state_ == kBefore && isSignature(n)) {
      begin();
      depth_ = depth;
      return false;
    }
    return state_ == kInside && partOf(n) >= 0 && !kept_[partOf(n)];
  }
  // A subtree that the reader handed over whole.
  void whole(xmlNodePtr top) {
    if (state_ == kDone) return;
    eachElement(top, [&](xmlNodePtr n) {
      if (state_ == kBefore && isSignature(n)) {
        // Wholly within `top`: its parts follow below it.
        begin();
        eachElement(n, [&](xmlNodePtr part) {
          keep(part);
          return true;
        });
        state_ = kDone;
        return false;
      }
      if (state_ == kInside) keep(n);
      return true;
    });
  }
  SignerData signer() const {
    if (!doc_) return {};
    return readSigner(doc_);
  }

 private:
  enum State { kBefore, kInside, kDone };
  void begin() {
    state_ = kInside;
    doc_ = xmlNewDoc(BAD_CAST "1.0");
    root_ = xmlNewDocNode(doc_, nullptr, BAD_CAST "Signature", nullptr);
    xmlDocSetRootElement(doc_, root_);
    xmlSetNs(root_, xmlNewNs(root_, BAD_CAST kXmlDsigNamespace, nullptr));
  }
  bool keep(xmlNodePtr n) {
    const int part = partOf(n);
    if (part < 0 || kept_[part]) return false;
    kept_[part] = true;
    xmlAddChild(root_, xmlDocCopyNode(n, doc_, 1));
    return true;
  }

  State state_ = kBefore;
  int depth_ = 0;
  xmlDocPtr doc_ = nullptr;
  xmlNodePtr root_ = nullptr;
  bool kept_[kParts] = {};
};

using Reader = std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)>;

}  // namespace

namespace {

// The walk of readSignedDocument; false when the document is not well-formed.
bool walk(xmlTextReaderPtr r, const DeclarationHandlers& handlers, SignerParts& parts) {
  bool declarationSeen = false;
  int rc = xmlTextReaderRead(r);
  while (rc == 1) {
    if (xmlTextReaderNodeType(r) != XML_READER_TYPE_ELEMENT) {
      rc = xmlTextReaderRead(r);
      continue;
    }
    xmlNodePtr n = xmlTextReaderCurrentNode(r);
    const int depth = xmlTextReaderDepth(r);
    if (!n || depth < 0) return false;
    if (parts.wanted(n, depth)) {
      if (!xmlTextReaderExpand(r)) return false;
      parts.whole(n);
      rc = xmlTextReaderNext(r);
      continue;
    }
    if (declarationSeen || !named(n, "Deklaracja")) {
      rc = xmlTextReaderRead(r);
      continue;
    }
    declarationSeen = true;
    if (handlers.declaration) handlers.declaration(n);
    const bool empty = xmlTextReaderIsEmptyElement(r) == 1;
    rc = xmlTextReaderRead(r);
    if (empty) continue;
    // Its children, each whole, until its end.
    while (rc == 1 && xmlTextReaderDepth(r) > depth) {
      if (xmlTextReaderNodeType(r) != XML_READER_TYPE_ELEMENT) {
        rc = xmlTextReaderRead(r);
        continue;
      }
      xmlNodePtr child = xmlTextReaderExpand(r);
      if (!child) return false;
      parts.whole(child);
      if (handlers.child) handlers.child(child);
      rc = xmlTextReaderNext(r);
    }
  }
  return rc == 0;
}

}  // namespace

bool readSignedDocument(std::string_view xml, const DeclarationHandlers& handlers, SignerData& signer) {
  signer = SignerData();
  Reader reader(xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "e-deklaracja.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA),
                xmlFreeTextReader);
  if (!reader) {
    if (handlers.end) handlers.end(false);
    return false;
  }
  SignerParts parts;
  const bool wellFormed = walk(reader.get(), handlers, parts);
  if (wellFormed) signer = parts.signer();
  if (handlers.end) handlers.end(wellFormed);
  return wellFormed;
}

}  // namespace host::edecl
