// File: tests/host/edecl/xml_query.h
//
// Reading written documents back in the tests: XPath over a parsed text,
// with the prefixes f (the form namespace of the document's root), etd and
// zzu bound to the namespaces the document declares.
#pragma once

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <string>
#include <vector>

namespace edecl_test {

class Xml {
 public:
  explicit Xml(const std::string& text) {
    doc_ = xmlReadMemory(text.data(), static_cast<int>(text.size()), "t.xml", nullptr, XML_PARSE_NONET);
    if (!doc_) return;
    ctx_ = xmlXPathNewContext(doc_);
    xmlNodePtr root = xmlDocGetRootElement(doc_);
    for (xmlNsPtr ns = root ? root->nsDef : nullptr; ns; ns = ns->next) {
      const char* p = ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "f";
      xmlXPathRegisterNs(ctx_, BAD_CAST p, ns->href);
    }
  }
  ~Xml() {
    if (ctx_) xmlXPathFreeContext(ctx_);
    if (doc_) xmlFreeDoc(doc_);
  }
  bool ok() const { return doc_ != nullptr; }
  xmlDocPtr doc() const { return doc_; }
  // The string value of the expression ("" when it selects nothing).
  std::string str(const std::string& xpath) const {
    xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST("string(" + xpath + ")").c_str(), ctx_);
    std::string s = r && r->stringval ? reinterpret_cast<const char*>(r->stringval) : "";
    xmlXPathFreeObject(r);
    return s;
  }
  int count(const std::string& xpath) const {
    xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST("count(" + xpath + ")").c_str(), ctx_);
    int n = r ? static_cast<int>(r->floatval) : -1;
    xmlXPathFreeObject(r);
    return n;
  }
  // Local names of the element children of the first node selected.
  std::vector<std::string> children(const std::string& xpath) const {
    std::vector<std::string> out;
    xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), ctx_);
    if (r && r->nodesetval && r->nodesetval->nodeNr > 0)
      for (xmlNodePtr c = r->nodesetval->nodeTab[0]->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) out.push_back(reinterpret_cast<const char*>(c->name));
    xmlXPathFreeObject(r);
    return out;
  }

 private:
  xmlDocPtr doc_ = nullptr;
  xmlXPathContextPtr ctx_ = nullptr;
};

}  // namespace edecl_test
