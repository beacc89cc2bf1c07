// File: host/edecl/official_codes.cpp
//
// Reading the official office and country code lists (see official_codes.h).
#include "host/edecl/official_codes.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "host/edecl/libxml_errors.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"

namespace host {

namespace {

// Loads office and country names by code from schema files on first use and serves them from two
// maps. read() goes through both tables and merges each file into the map of its kind; the
// accessors call it themselves and answer whatever was loaded, while require() throws if a file
// failed. The order of the tables matters: a code already present is kept, so the earlier file
// decides its name.
const char* const kOfficeLists[] = {
    "mf-2020-03-11/KodyUrzedowSkarbowych_v6-0E.xsd",
    "mf-2018-08-24/KodyUrzedowSkarbowych_v5-0E.xsd",
    "mf-2016-01-25/KodyUrzedowSkarbowych_v4-0E.xsd",
    "mf-2011-06-21/KodyUrzedowSkarbowych_v3-0E.xsd",
};
const char* const kCountryLists[] = {
    "mf-2020-03-11/KodyKrajow_v6-0E.xsd",
    "mf-2018-08-24/KodyKrajow_v5-0E.xsd",
    "mf-2016-01-25/KodyKrajow_v4-1E.xsd",
    "dictionary-no-namespace/KodyKrajow_v3-0.xsd",
};

std::string nodeText(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return trim(s);
}

// Siblings are walked by the loop and children by recursion, so enumerations are found at any
// depth while the recursion goes only as deep as the nesting.
void collectEnumerations(xmlNodePtr n, std::map<std::string, std::string>& out) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, BAD_CAST "enumeration")) {
      xmlChar* v = xmlGetProp(n, BAD_CAST "value");
      if (v) {
        std::string code = reinterpret_cast<const char*>(v);
        xmlFree(v);
        // The first documentation with text gives the name; without one the code is still kept,
        // with an empty name.
        std::string name;
        for (xmlNodePtr a = n->children; a; a = a->next)
          if (a->type == XML_ELEMENT_NODE && xmlStrEqual(a->name, BAD_CAST "annotation"))
            for (xmlNodePtr d = a->children; d; d = d->next)
              if (d->type == XML_ELEMENT_NODE && xmlStrEqual(d->name, BAD_CAST "documentation") && name.empty())
                name = nodeText(d);
        out.emplace(code, name);
      }
      continue;
    }
    collectEnumerations(n->children, out);
  }
}

}  // namespace

Status readEnumerations(const std::string& file, std::map<std::string, std::string>& out) {
  edecl::LibxmlErrors quiet;
  xmlDocPtr doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return Status(StatusCode::NotFound, "official code list " + file + " could not be read");
  collectEnumerations(xmlDocGetRootElement(doc), out);
  xmlFreeDoc(doc);
  return Status::ok();
}

std::string OfficialCodeLists::schemaFolder() const { return schemaFolder_.value_or(host_.settings.schemaFolder()); }

void OfficialCodeLists::setSchemaFolder(std::string folder) {
  schemaFolder_ = std::move(folder);
  loaded_ = false;
  // Reading only adds to the maps, so codes of the old folder would otherwise stay and keep their
  // old names.
  offices_.clear();
  countries_.clear();
}

const Status& OfficialCodeLists::read() {
  if (loaded_) return status_;
  // Set before the reading, so a failure is remembered too: later calls answer the same status
  // without opening the files again.
  loaded_ = true;
  status_ = Status::ok();
  const std::string folder = schemaFolder();
  std::string missing;
  auto readList = [&](const char* f, std::map<std::string, std::string>& out) {
    const std::string file = folder + '/' + f;
    // A failed file does not stop the reading; its path joins the message, as in "a.xsd, b.xsd".
    if (Status s = readEnumerations(file, out); !s) missing += (missing.empty() ? "" : ", ") + file;
  };
  for (const char* f : kOfficeLists) readList(f, offices_);
  for (const char* f : kCountryLists) readList(f, countries_);
  if (!missing.empty())
    status_ = Status(StatusCode::NotFound, "the official office and country code lists of " + folder +
                                               " could not be read: " + missing);
  return status_;
}

void OfficialCodeLists::require() {
  if (const Status& s = read(); !s) throw DataFolderError(s.message());
}

const std::map<std::string, std::string>& OfficialCodeLists::offices() {
  (void)read();
  return offices_;
}

const std::map<std::string, std::string>& OfficialCodeLists::countries() {
  (void)read();
  return countries_;
}

}  // namespace host
