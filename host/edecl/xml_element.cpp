// File: host/edecl/xml_element.cpp
//
// The e-declaration's XML tree and its writing (see xml_element.h).
#include "host/edecl/xml_element.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "host/edecl/libxml_errors.h"
#include "host/runtime/xml_characters.h"

namespace host::edecl {

// Builds an XML tree in arrays linked by number and writes it out as UTF-8 text. `XmlElement` is a
// handle, a shared document pointer and an element number, that passes its calls on to
// `XmlDocument`. Names become numbers, texts go into shared blocks, and a prefix not yet bound
// waits in a pending list. `text` runs `finish` to settle that list, writes the tree once to count
// bytes and once to fill the string, then parses the result. The tree must be complete before the
// first successful `finish`, because later calls return at once.
TAXSLIP_DEFINE_CLASS(XmlElement, "XmlElement", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(XmlDocument, "XmlDocument", ::host::objectClass())

namespace {

// `keep` packs texts into blocks of this size. A text needing more than a quarter of it (65536
// bytes with its size field) gets its own block, so opening a new shared block abandons less than
// a quarter of the old one.
constexpr size_t kTextBlock = 256 * 1024;

// Counts the bytes a document takes, so that its text is made at its size.
struct Measure {
  size_t size = 0;
  void put(std::string_view s) { size += s.size(); }
  void put(char) { ++size; }
};

// Has the same two `put` forms as `Measure`, so one writing template serves both passes and the
// counted size matches the bytes appended.
struct Append {
  std::string& out;
  void put(std::string_view s) { out.append(s); }
  void put(char c) { out.push_back(c); }
};

// Text as libxml2 escapes it: <, >, & and carriage return; in an attribute
// value also the quote, line feed and tab.
template <typename Out>
void escape(Out& out, std::string_view s, bool attribute) {
  // `from` is the start of the run not yet put out, so plain characters go out in one piece. For
  // "a<b" the loop puts "a" and "&lt;" at i = 1 and sets `from` to 2; the last line puts "b".
  size_t from = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char* entity = nullptr;
    switch (s[i]) {
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '&': entity = "&amp;"; break;
      // A parser turns a raw carriage return into a line feed, so it survives reading only as a
      // character reference.
      case '\r': entity = "&#13;"; break;
      case '"': entity = attribute ? "&quot;" : nullptr; break;
      // In an attribute value a parser reads a raw line feed or tab as a blank; in element text
      // both are kept, so they are written as they are there.
      case '\n': entity = attribute ? "&#10;" : nullptr; break;
      case '\t': entity = attribute ? "&#9;" : nullptr; break;
      default: break;
    }
    if (!entity) continue;
    out.put(s.substr(from, i - from));
    out.put(std::string_view(entity));
    from = i + 1;
  }
  out.put(s.substr(from));
}

// A namespace address quoted as libxml2 quotes it: in double quotes, in
// single quotes when it holds a double quote, with &quot; when it holds both.
template <typename Out>
void quoted(Out& out, std::string_view s) {
  if (s.find('"') == std::string_view::npos) {
    out.put('"');
    out.put(s);
    out.put('"');
    return;
  }
  if (s.find('\'') == std::string_view::npos) {
    out.put('\'');
    out.put(s);
    out.put('\'');
    return;
  }
  out.put('"');
  for (char c : s) c == '"' ? out.put(std::string_view("&quot;")) : out.put(c);
  out.put('"');
}

// Whether `text` reads as XML, the whole of it. A streaming read: it checks
// the document without holding a tree of it, so a collective declaration's
// check takes little memory beside its text.
Status parsesBack(std::string_view text) {
  const auto failed = [](int line) {
    return Status(StatusCode::Damaged, "e-deklaracja: the document written does not read back as XML" +
                                           (line > 0 ? " (error on line " + std::to_string(line) + ")" : std::string()));
  };
  if (text.size() > static_cast<size_t>(INT_MAX)) return failed(0);
  LibxmlErrors errors;
  xmlTextReaderPtr reader = xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!reader) return failed(0);
  int step;
  // The body is empty because reading is itself the check: 1 means another node, 0 a clean end,
  // and a negative value an error.
  while ((step = xmlTextReaderRead(reader)) == 1) {
  }
  xmlFreeTextReader(reader);
  return step == 0 ? Status::ok() : failed(errors.firstLine());
}

}  // namespace

// Cuts at the first colon: "etd:PESEL" gives "etd" and "PESEL". Both parts are views into `name`
// and last no longer than its text.
std::pair<std::string_view, std::string_view> splitQName(std::string_view name) {
  size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {std::string_view(), name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

XmlDocument::XmlDocument() {
  // The empty name must be registered first so that it gets number 0, which stands for "no prefix"
  // and the default namespace throughout.
  nameOf("");
  xmlPrefix_ = nameOf("xml");
}

XmlDocument::~XmlDocument() = default;

// Gives equal names one number, so names are compared as integers. The views in `names_` and
// `nameIds_` point into a deque, whose strings stay in place as it grows at the end.
uint32_t XmlDocument::nameOf(std::string_view name) {
  if (auto it = nameIds_.find(name); it != nameIds_.end()) return it->second;
  const std::string_view kept = nameTexts_.emplace_back(name);
  const auto id = static_cast<uint32_t>(names_.size());
  names_.push_back(kept);
  nameIds_.emplace(kept, id);
  return id;
}

const char* XmlDocument::keep(std::string_view text) {
  const auto size = static_cast<uint32_t>(text.size());
  const size_t need = sizeof size + text.size();
  char* at;
  if (need > kTextBlock / 4) {
    // A long text gets a block of its own; the current block stays in use.
    at = textBlocks_.emplace_back(new char[need]).get();
  } else {
    if (need > blockFree_) {
      blockAt_ = textBlocks_.emplace_back(new char[kTextBlock]).get();
      blockFree_ = kTextBlock;
    }
    at = blockAt_;
    blockAt_ += need;
    blockFree_ -= need;
  }
  // Texts are packed with no alignment, so the size is copied in and out bytewise rather than
  // through an integer pointer.
  std::memcpy(at, &size, sizeof size);
  std::memcpy(at + sizeof size, text.data(), text.size());
  return at;
}

std::string_view XmlDocument::kept(const char* text) {
  if (!text) return {};
  uint32_t size;
  std::memcpy(&size, text, sizeof size);
  return std::string_view(text + sizeof size, size);
}

// An element whose prefix is not bound yet keeps the `nsPrefix` it already has and joins the
// pending list, with `kNone` in the attribute field marking the entry as an element.
void XmlDocument::bindElement(uint32_t element, uint32_t prefix) {
  if (bound(element, prefix)) {
    elements_[element].nsPrefix = prefix;
    return;
  }
  pending_.push_back({element, prefix, kNone, {}});
}

// Walks from the element up to the root through the declarations of each. It compares prefixes
// only, not addresses, and sees just the declarations made so far.
bool XmlDocument::bound(uint32_t element, uint32_t prefix) const {
  if (prefix == xmlPrefix_) return true;
  for (uint32_t e = element; e != kNone; e = elements_[e].parent)
    for (uint32_t n = elements_[e].firstNamespace; n != kNone; n = namespaces_[n].next)
      if (namespaces_[n].prefix == prefix) return true;
  return false;
}

// The root is element 0. On a second call `name` is ignored. The document must be owned by a
// shared_ptr, because the handle shares that ownership.
std::shared_ptr<XmlElement> XmlDocument::root(std::string_view name) {
  if (auto existing = rootElement()) return existing;
  auto [prefix, local] = splitQName(name);
  elements_.emplace_back().local = nameOf(local);
  bindElement(0, nameOf(prefix));
  return std::make_shared<XmlElement>(std::static_pointer_cast<XmlDocument>(shared_from_this()), 0);
}

std::shared_ptr<XmlElement> XmlDocument::rootElement() {
  if (elements_.empty()) return nullptr;
  return std::make_shared<XmlElement>(std::static_pointer_cast<XmlDocument>(shared_from_this()), 0);
}

// The view returned may point into `buffer`, so the caller's buffer must outlive its use of the
// text.
std::string_view XmlDocument::fit(std::string_view name, std::string_view text, std::string& buffer) {
  if (!xmlUnfitCharacter(text)) return text;
  buffer = withoutXmlUnfitCharacters(text);
  cleaned_.push_back({std::string(splitQName(name).second), buffer});
  return buffer;
}

uint32_t XmlDocument::addElement(uint32_t parent, std::string_view name, std::string_view text) {
  std::string cleaned;
  text = fit(name, text, cleaned);
  auto [prefix, local] = splitQName(name);
  const auto id = static_cast<uint32_t>(elements_.size());
  // This reference and `p` below stay valid while elements are added, because element blocks do
  // not move.
  Element& e = elements_.emplace_back();
  e.local = nameOf(local);
  e.parent = parent;
  if (!text.empty()) e.text = keep(text);
  Element& p = elements_[parent];
  (p.lastChild == kNone ? p.firstChild : elements_[p.lastChild].next) = id;
  p.lastChild = id;
  // Must come before `bindElement`, which overwrites it only when the element's own prefix is
  // bound.
  e.nsPrefix = p.nsPrefix;
  bindElement(id, nameOf(prefix));
  return id;
}

void XmlDocument::putAttribute(uint32_t element, uint32_t prefix, uint32_t local, std::string_view value,
                               bool isBound) {
  Element& e = elements_[element];
  // `link` points at the slot holding the next number, so the first attribute and later ones are
  // appended alike. A match is replaced in place and keeps its position; unbound attributes match
  // by local name alone, as their prefix is not written.
  uint32_t* link = &e.firstAttribute;
  for (; *link != kNone; link = &attributes_[*link].next) {
    Attribute& a = attributes_[*link];
    if (a.local == local && a.bound == isBound && (!isBound || a.prefix == prefix)) {
      a.value.assign(value);
      return;
    }
  }
  *link = static_cast<uint32_t>(attributes_.size());
  attributes_.push_back({prefix, local, std::string(value), kNone, isBound});
}

void XmlDocument::setAttribute(uint32_t element, std::string_view name, std::string_view value) {
  std::string cleaned;
  value = fit(name, value, cleaned);
  auto [prefix, local] = splitQName(name);
  if (name == "xmlns" || prefix == "xmlns") {
    const uint32_t declared = name == "xmlns" ? 0 : nameOf(local);
    uint32_t* link = &elements_[element].firstNamespace;
    for (; *link != kNone; link = &namespaces_[*link].next) {
      if (namespaces_[*link].prefix == declared) {
        namespaces_[*link].uri.assign(value);
        return;
      }
    }
    *link = static_cast<uint32_t>(namespaces_.size());
    // The new number is stored through `link` before this push, because `link` may point into
    // `namespaces_` and growth can move that vector.
    namespaces_.push_back({declared, std::string(value), kNone});
    declaresDefault_ = declaresDefault_ || declared == 0;
    return;
  }
  const uint32_t p = nameOf(prefix), l = nameOf(local);
  // An attribute without a prefix never takes the default namespace, so it needs no binding.
  if (prefix.empty()) {
    putAttribute(element, 0, l, value, false);
  } else if (bound(element, p)) {
    putAttribute(element, p, l, value, true);
  } else {
    // Bound at `finish`, once every declaration is in place.
    pending_.push_back({element, p, l, std::string(value)});
  }
}

// Settles pending entries in the order they were added. A failure leaves the list as it was and
// `finished_` unset, so the call can be repeated once the declaration has been added.
Status XmlDocument::finish() {
  if (finished_) return Status::ok();
  for (const Pending& item : pending_) {
    const bool isBound = bound(item.element, item.prefix);
    const std::string_view prefix = nameText(item.prefix);
    if (item.attribute == kNone) {
      if (isBound) {
        elements_[item.element].nsPrefix = item.prefix;
      } else if (!prefix.empty() && declaresDefault_) {
        return Status(StatusCode::Invalid, "e-deklaracja: element <" + std::string(prefix) + ":" +
                                               std::string(nameText(elements_[item.element].local)) +
                                               "> uses a prefix that no namespace declaration binds");
      }
      continue;
    }
    if (!isBound && declaresDefault_)
      return Status(StatusCode::Invalid, "e-deklaracja: attribute " + std::string(prefix) + ":" +
                                             std::string(nameText(item.attribute)) +
                                             " uses a prefix that no namespace declaration binds");
    // Without a binding, and with no default namespace declared, the prefix is dropped: "xsi:type"
    // becomes "type". Attributes held back until now follow those linked at once, so the written
    // order can differ from the order of the calls.
    putAttribute(item.element, isBound ? item.prefix : 0, item.attribute, item.value, isBound);
  }
  pending_.clear();
  finished_ = true;
  return Status::ok();
}

// Calls itself for each child, so stack use grows with the depth of the tree. Declarations come
// before attributes, and an element with neither text nor children closes as "/>".
template <typename Out>
void XmlDocument::writeElement(Out& out, uint32_t element, uint32_t level, bool format) const {
  const Element& e = elements_[element];
  const auto name = [&](uint32_t prefix, uint32_t local, bool isBound) {
    if (isBound && prefix != 0) {
      out.put(nameText(prefix));
      out.put(':');
    }
    out.put(nameText(local));
  };
  out.put('<');
  name(e.nsPrefix, e.local, e.nsPrefix != kNone);
  for (uint32_t n = e.firstNamespace; n != kNone; n = namespaces_[n].next) {
    out.put(std::string_view(" xmlns"));
    if (namespaces_[n].prefix != 0) {
      out.put(':');
      out.put(nameText(namespaces_[n].prefix));
    }
    out.put('=');
    quoted(out, namespaces_[n].uri);
  }
  for (uint32_t a = e.firstAttribute; a != kNone; a = attributes_[a].next) {
    const Attribute& at = attributes_[a];
    out.put(' ');
    name(at.prefix, at.local, at.bound);
    out.put(std::string_view("=\""));
    escape(out, at.value, true);
    out.put('"');
  }
  const std::string_view text = kept(e.text);
  if (text.empty() && e.firstChild == kNone) {
    out.put(std::string_view("/>"));
    return;
  }
  out.put('>');
  // An element holding text is written as it is, without indenting what it
  // holds; one holding only elements puts each on its own indented line.
  const bool indent = format && text.empty();
  // Two blanks a level, so level 2 gives four; from level 30 on the indent stays at 60.
  const auto blanks = [&](uint32_t n) {
    for (uint32_t i = std::min<uint32_t>(n, 30); i > 0; --i) out.put(std::string_view("  "));
  };
  if (indent) out.put('\n');
  escape(out, text, false);
  for (uint32_t c = e.firstChild; c != kNone; c = elements_[c].next) {
    if (indent) blanks(level + 1);
    // Passing `indent` as the child's `format` turns indenting off for the whole subtree below an
    // element with text, where added blanks would become part of its content.
    writeElement(out, c, level + 1, indent);
    if (indent) out.put('\n');
  }
  if (indent) blanks(level);
  out.put(std::string_view("</"));
  name(e.nsPrefix, e.local, e.nsPrefix != kNone);
  out.put('>');
}

template <typename Out>
void XmlDocument::write(Out& out) const {
  out.put(std::string_view("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
  if (elements_.empty()) return;
  writeElement(out, 0, 0, true);
  out.put('\n');
}

Result<std::string> XmlDocument::text() {
  // Must run before writing: pending attributes are not in the tree until then, and element
  // prefixes may still change.
  if (Status s = finish(); !s) return s;
  Measure size;
  write(size);
  std::string out;
  // The tree does not change between the two passes, so the measured size is exact and the string
  // is allocated once.
  out.reserve(size.size);
  Append append{out};
  write(append);
  if (Status s = parsesBack(out); !s) return s;
  return out;
}

XmlElement& XmlElement::setAtribute(std::string_view name, std::string_view value) {
  if (doc_) doc_->setAttribute(element_, name, value);
  return *this;
}

// On a handle without a document this answers another such handle, never null, so chained calls
// have no effect instead of failing.
std::shared_ptr<XmlElement> XmlElement::addChild(std::string_view name, std::string_view text) {
  if (!doc_) return std::make_shared<XmlElement>();
  return std::make_shared<XmlElement>(doc_, doc_->addElement(element_, name, text));
}

}  // namespace host::edecl
