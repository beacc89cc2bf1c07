// File: host/edecl/xml_element.h
//
// The e-declaration's XML document on libxml2, as the declaration classes
// see it: `XmlDocument` owns the tree, `XmlElement` is one element with the
// two operations the editions call, `setAtribute` (so spelled) and
// `addChild`.
//
// Names may carry a prefix ("etd:PESEL", "xsi:noNamespaceSchemaLocation").
// `setAtribute("xmlns", uri)` and `setAtribute("xmlns:p", uri)` become real
// namespace declarations, not attributes. An element's prefix is resolved
// against the declarations in scope; since the editions declare the
// namespaces on the root after it exists, resolution is finished by
// `XmlDocument::finish`, which also reports a prefix that no declaration
// binds. A document without a default namespace (the editions that name
// their schema only by location, declaring at most xmlns:xsi) writes the
// elements whose prefix nothing binds unprefixed.
// Text is escaped by libxml2; the document is UTF-8 without a byte order mark.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/status.h"

namespace host::edecl {

class XmlDocument;

class XmlElement : public Object {
  TAXSLIP_CLASS(XmlElement)
 public:
  XmlElement() = default;
  XmlElement(std::shared_ptr<XmlDocument> doc, xmlNodePtr node) : doc_(std::move(doc)), node_(node) {}

  // Sets an attribute; "xmlns" and "xmlns:p" declare a namespace. A second
  // declaration of the same prefix on one element replaces its address.
  XmlElement& setAtribute(std::string_view name, std::string_view value);
  // Adds a child element holding `text` (no text node when `text` is "")
  // and answers it.
  std::shared_ptr<XmlElement> addChild(std::string_view name, std::string_view text = {});

  xmlNodePtr node() const { return node_; }
  const std::shared_ptr<XmlDocument>& document() const { return doc_; }

 private:
  std::shared_ptr<XmlDocument> doc_;
  xmlNodePtr node_ = nullptr;
};

class XmlDocument : public Object {
  TAXSLIP_CLASS(XmlDocument)
 public:
  XmlDocument();
  ~XmlDocument() override;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  static std::shared_ptr<XmlDocument> make() { return std::make_shared<XmlDocument>(); }

  // Makes the root element (once; a second call answers the first root).
  std::shared_ptr<XmlElement> root(std::string_view name);
  std::shared_ptr<XmlElement> rootElement();

  // Resolves every prefix; a prefix that no declaration binds fails.
  Status finish();
  // The document as UTF-8 text (after `finish`).
  Result<std::string> text();

  xmlDocPtr doc() const { return doc_; }

  // Used by XmlElement: the node's prefix is resolved now or at `finish`.
  void bindName(xmlNodePtr node, std::string_view prefix, bool attribute);
  void bindAttributeLater(xmlNodePtr node, std::string prefix, std::string local, std::string value) {
    pending_.push_back({node, std::move(prefix), std::move(local), std::move(value)});
  }
  void noteDeclaration(bool isDefault) { declaresDefault_ = declaresDefault_ || isDefault; }

 private:
  struct Pending {
    xmlNodePtr node;        // the element, or the attribute's element
    std::string prefix;     // "" for the default namespace
    std::string attribute;  // the attribute's local name, "" for an element
    std::string value;      // the attribute's value
  };
  xmlDocPtr doc_ = nullptr;
  std::vector<Pending> pending_;
  bool declaresDefault_ = false;
  bool finished_ = false;
};

// Splits "p:name" into prefix and local name; no colon gives prefix "".
std::pair<std::string_view, std::string_view> splitQName(std::string_view name);

}  // namespace host::edecl
