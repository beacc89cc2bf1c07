// File: host/edecl/xml_element.h
//
// The e-declaration's XML document, as the declaration classes see it:
// `XmlDocument` owns the tree, `XmlElement` is one element with the two
// operations the editions call, `setAtribute` (so spelled) and `addChild`.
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
//
// The tree is kept compact, a few dozen bytes an element with the texts in
// shared blocks, and `text` writes it as libxml2 writes a tree (UTF-8
// without a byte order mark, indented by two blanks, text escaped as
// libxml2 escapes it) into a text of exactly the document's size: a
// collective declaration of many thousand positions holds about twice its
// document's size while it is written.
//
// What XML cannot carry (control characters, bytes that are not UTF-8) is
// left out of every element text and attribute value, and each such text is
// noted (`cleanedTexts`) so that the declaration can tell the user; `text`
// answers a document only when it parses back as XML.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/status.h"

namespace host::edecl {

class XmlDocument;

class XmlElement : public Object {
  TAXSLIP_CLASS(XmlElement)
 public:
  XmlElement() = default;
  XmlElement(std::shared_ptr<XmlDocument> doc, uint32_t element) : doc_(std::move(doc)), element_(element) {}

  // Sets an attribute; "xmlns" and "xmlns:p" declare a namespace. A second
  // declaration of the same prefix on one element replaces its address.
  XmlElement& setAtribute(std::string_view name, std::string_view value);
  // Adds a child element holding `text` (no text when `text` is "") and
  // answers it.
  std::shared_ptr<XmlElement> addChild(std::string_view name, std::string_view text = {});

  // Whether this is an element of a document (a default-made one is not).
  bool exists() const { return doc_ != nullptr; }
  const std::shared_ptr<XmlDocument>& document() const { return doc_; }

 private:
  std::shared_ptr<XmlDocument> doc_;
  uint32_t element_ = 0;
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
  // The document as UTF-8 text (after `finish`); Damaged when the text does
  // not parse back as XML.
  Result<std::string> text();

  // A text that lost what XML cannot carry on its way into the document:
  // the name of its element or attribute, without the prefix, and the text
  // as written.
  struct CleanedText {
    std::string name;
    std::string kept;
  };
  const std::vector<CleanedText>& cleanedTexts() const { return cleaned_; }

  // Used by XmlElement.
  uint32_t addElement(uint32_t parent, std::string_view name, std::string_view text);
  void setAttribute(uint32_t element, std::string_view name, std::string_view value);

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Element {
    uint32_t local = 0;  // its name without the prefix (name 0 is "")
    uint32_t parent = kNone, firstChild = kNone, lastChild = kNone, next = kNone;
    uint32_t firstAttribute = kNone, firstNamespace = kNone;
    // The namespace it is written in, by its prefix (0: the default one):
    // its own prefix once a declaration binds it; until then that of its
    // parent when it was added (as libxml2 gives a new child its parent's
    // namespace); kNone for none.
    uint32_t nsPrefix = kNone;
    const char* text = nullptr;  // in textBlocks_: its size (4 bytes), then its bytes
  };
  // Elements in blocks that never move.
  class Elements {
   public:
    Element& operator[](uint32_t i) { return blocks_[i >> kShift][i & kMask]; }
    const Element& operator[](uint32_t i) const { return blocks_[i >> kShift][i & kMask]; }
    uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Element& emplace_back() {
      if ((size_ & kMask) == 0) blocks_.emplace_back(new Element[kMask + 1]);
      return (*this)[size_++];
    }

   private:
    static constexpr uint32_t kShift = 12, kMask = (1u << kShift) - 1;
    std::vector<std::unique_ptr<Element[]>> blocks_;
    uint32_t size_ = 0;
  };
  struct Attribute {
    uint32_t prefix, local;
    std::string value;
    uint32_t next = kNone;
    bool bound = false;
  };
  struct Namespace {
    uint32_t prefix;  // 0: the default namespace
    std::string uri;
    uint32_t next = kNone;
  };
  struct Pending {
    uint32_t element;
    uint32_t prefix;
    uint32_t attribute;  // the attribute's local name; kNone for the element itself
    std::string value;
  };

  uint32_t nameOf(std::string_view name);
  std::string_view nameText(uint32_t name) const { return names_[name]; }
  // Whether a declaration on `element` or above binds `prefix` (0: the
  // default namespace); the prefix "xml" is always bound.
  bool bound(uint32_t element, uint32_t prefix) const;
  // Binds a new element's prefix now, or at `finish`.
  void bindElement(uint32_t element, uint32_t prefix);
  // Sets an attribute of `element`, replacing one of the same prefix and name.
  void putAttribute(uint32_t element, uint32_t prefix, uint32_t local, std::string_view value, bool isBound);
  // `text` as the document can carry it: itself when it can, else cleaned
  // into `buffer` and noted under `name`.
  std::string_view fit(std::string_view name, std::string_view text, std::string& buffer);
  // Keeps a text in textBlocks_, after its size.
  const char* keep(std::string_view text);
  static std::string_view kept(const char* text);
  template <typename Out>
  void write(Out& out) const;
  template <typename Out>
  void writeElement(Out& out, uint32_t element, uint32_t level, bool format) const;

  Elements elements_;
  std::deque<Attribute> attributes_;
  std::vector<Namespace> namespaces_;
  std::vector<std::string_view> names_;                     // by name number, views of nameTexts_
  std::unordered_map<std::string_view, uint32_t> nameIds_;  // views of names_'s texts
  std::deque<std::string> nameTexts_;                        // stable storage behind nameIds_
  std::vector<std::unique_ptr<char[]>> textBlocks_;
  size_t blockFree_ = 0;
  char* blockAt_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<CleanedText> cleaned_;
  uint32_t xmlPrefix_ = 0;
  bool declaresDefault_ = false;
  bool finished_ = false;
};

// Splits "p:name" into prefix and local name; no colon gives prefix "".
std::pair<std::string_view, std::string_view> splitQName(std::string_view name);

}  // namespace host::edecl
