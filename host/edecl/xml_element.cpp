// File: host/edecl/xml_element.cpp
//
// The e-declaration's XML tree on libxml2 (see xml_element.h).
#include "host/edecl/xml_element.h"

#include "host/edecl/libxml_errors.h"

#include <libxml/xmlsave.h>

namespace host::edecl {

TAXSLIP_DEFINE_CLASS(XmlElement, "XmlElement", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(XmlDocument, "XmlDocument", ::host::objectClass())

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

}  // namespace

std::pair<std::string_view, std::string_view> splitQName(std::string_view name) {
  size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {std::string_view(), name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

XmlDocument::XmlDocument() { doc_ = xmlNewDoc(BAD_CAST "1.0"); }

XmlDocument::~XmlDocument() {
  if (doc_) xmlFreeDoc(doc_);
}

std::shared_ptr<XmlElement> XmlDocument::root(std::string_view name) {
  auto self = std::static_pointer_cast<XmlDocument>(shared_from_this());
  if (xmlNodePtr existing = xmlDocGetRootElement(doc_)) return std::make_shared<XmlElement>(self, existing);
  auto [prefix, local] = splitQName(name);
  xmlNodePtr node = xmlNewDocNode(doc_, nullptr, X(std::string(local)), nullptr);
  xmlDocSetRootElement(doc_, node);
  bindName(node, prefix, false);
  return std::make_shared<XmlElement>(self, node);
}

std::shared_ptr<XmlElement> XmlDocument::rootElement() {
  xmlNodePtr existing = xmlDocGetRootElement(doc_);
  if (!existing) return nullptr;
  return std::make_shared<XmlElement>(std::static_pointer_cast<XmlDocument>(shared_from_this()), existing);
}

void XmlDocument::bindName(xmlNodePtr node, std::string_view prefix, bool attribute) {
  (void)attribute;
  std::string p(prefix);
  xmlNsPtr ns = xmlSearchNs(doc_, node, p.empty() ? nullptr : X(p));
  if (ns) {
    xmlSetNs(node, ns);
    return;
  }
  pending_.push_back({node, p, "", ""});
}

Status XmlDocument::finish() {
  if (finished_) return Status::ok();
  for (const Pending& item : pending_) {
    xmlNsPtr ns = xmlSearchNs(doc_, item.node, item.prefix.empty() ? nullptr : X(item.prefix));
    if (item.attribute.empty()) {
      if (ns) {
        xmlSetNs(item.node, ns);
      } else if (!item.prefix.empty() && declaresDefault_) {
        return Status(StatusCode::Invalid, "e-deklaracja: element <" + item.prefix + ":" +
                                               reinterpret_cast<const char*>(item.node->name) +
                                               "> uses a prefix that no namespace declaration binds");
      }
      continue;
    }
    if (ns) {
      xmlSetNsProp(item.node, ns, X(item.attribute), X(item.value));
    } else if (declaresDefault_) {
      return Status(StatusCode::Invalid, "e-deklaracja: attribute " + item.prefix + ":" + item.attribute +
                                             " uses a prefix that no namespace declaration binds");
    } else {
      xmlSetProp(item.node, X(item.attribute), X(item.value));
    }
  }
  pending_.clear();
  finished_ = true;
  return Status::ok();
}

Result<std::string> XmlDocument::text() {
  if (Status s = finish(); !s) return s;
  xmlChar* mem = nullptr;
  int size = 0;
  {
    LibxmlErrors quiet;  // a text libxml2 cannot write is told by the answer, not on stderr
    xmlDocDumpFormatMemoryEnc(doc_, &mem, &size, "UTF-8", 1);
  }
  if (!mem) return Status(StatusCode::Damaged, "e-deklaracja: libxml2 could not write the document");
  std::string out(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
  xmlFree(mem);
  return out;
}

XmlElement& XmlElement::setAtribute(std::string_view name, std::string_view value) {
  if (!node_) return *this;
  std::string v(value);
  auto [prefix, local] = splitQName(name);
  std::string l(local);
  if (name == "xmlns" || prefix == "xmlns") {
    const xmlChar* nsPrefix = name == "xmlns" ? nullptr : X(l);
    for (xmlNsPtr ns = node_->nsDef; ns; ns = ns->next) {
      bool same = (ns->prefix == nullptr && nsPrefix == nullptr) ||
                  (ns->prefix && nsPrefix && xmlStrEqual(ns->prefix, nsPrefix));
      if (same) {
        xmlFree(const_cast<xmlChar*>(ns->href));
        ns->href = xmlStrdup(X(v));
        return *this;
      }
    }
    xmlNewNs(node_, X(v), nsPrefix);
    doc_->noteDeclaration(nsPrefix == nullptr);
    return *this;
  }
  if (prefix.empty()) {
    xmlSetProp(node_, X(l), X(v));
    return *this;
  }
  std::string p(prefix);
  if (xmlNsPtr ns = xmlSearchNs(doc_->doc(), node_, X(p))) {
    xmlSetNsProp(node_, ns, X(l), X(v));
    return *this;
  }
  // Bound at `finish`, once every declaration is in place.
  doc_->bindAttributeLater(node_, p, l, v);
  return *this;
}

std::shared_ptr<XmlElement> XmlElement::addChild(std::string_view name, std::string_view text) {
  if (!node_) return std::make_shared<XmlElement>();
  auto [prefix, local] = splitQName(name);
  xmlNodePtr child = xmlNewChild(node_, nullptr, X(std::string(local)), nullptr);
  if (!text.empty()) xmlNodeAddContentLen(child, reinterpret_cast<const xmlChar*>(text.data()), static_cast<int>(text.size()));
  doc_->bindName(child, prefix, false);
  return std::make_shared<XmlElement>(doc_, child);
}

}  // namespace host::edecl
