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

const char* const kUrzedy[] = {
    "mf-2020-03-11/KodyUrzedowSkarbowych_v6-0E.xsd",
    "mf-2018-08-24/KodyUrzedowSkarbowych_v5-0E.xsd",
    "mf-2016-01-25/KodyUrzedowSkarbowych_v4-0E.xsd",
    "mf-2011-06-21/KodyUrzedowSkarbowych_v3-0E.xsd",
};
const char* const kKraje[] = {
    "mf-2020-03-11/KodyKrajow_v6-0E.xsd",
    "mf-2018-08-24/KodyKrajow_v5-0E.xsd",
    "mf-2016-01-25/KodyKrajow_v4-1E.xsd",
    "dictionary-no-namespace/KodyKrajow_v3-0.xsd",
};

std::string tekstWezla(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return trim(s);
}

void zbierz(xmlNodePtr n, std::map<std::string, std::string>& out) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, BAD_CAST "enumeration")) {
      xmlChar* v = xmlGetProp(n, BAD_CAST "value");
      if (v) {
        std::string kod = reinterpret_cast<const char*>(v);
        xmlFree(v);
        std::string nazwa;
        for (xmlNodePtr a = n->children; a; a = a->next)
          if (a->type == XML_ELEMENT_NODE && xmlStrEqual(a->name, BAD_CAST "annotation"))
            for (xmlNodePtr d = a->children; d; d = d->next)
              if (d->type == XML_ELEMENT_NODE && xmlStrEqual(d->name, BAD_CAST "documentation") && nazwa.empty())
                nazwa = tekstWezla(d);
        out.emplace(kod, nazwa);
      }
      continue;
    }
    zbierz(n->children, out);
  }
}

}  // namespace

Status wczytajWyliczenia(const std::string& plik, std::map<std::string, std::string>& out) {
  edecl::LibxmlErrors quiet;
  xmlDocPtr doc = xmlReadFile(plik.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return Status(StatusCode::NotFound, "official code list " + plik + " could not be read");
  zbierz(xmlDocGetRootElement(doc), out);
  xmlFreeDoc(doc);
  return Status::ok();
}

std::string EDeklaracjaSlowniki::katalog() const { return katalog_.value_or(host_.settings.schemaFolder()); }

void EDeklaracjaSlowniki::ustawKatalog(std::string katalog) {
  katalog_ = std::move(katalog);
  wczytane_ = false;
  urzedy_.clear();
  kraje_.clear();
}

const Status& EDeklaracjaSlowniki::wczytaj() {
  if (wczytane_) return status_;
  wczytane_ = true;
  status_ = Status::ok();
  const std::string folder = katalog();
  std::string brak;
  auto czytaj = [&](const char* f, std::map<std::string, std::string>& out) {
    const std::string plik = folder + '/' + f;
    if (Status s = wczytajWyliczenia(plik, out); !s) brak += (brak.empty() ? "" : ", ") + plik;
  };
  for (const char* f : kUrzedy) czytaj(f, urzedy_);
  for (const char* f : kKraje) czytaj(f, kraje_);
  if (!brak.empty())
    status_ = Status(StatusCode::NotFound, "the official office and country code lists of " + folder +
                                               " could not be read: " + brak);
  return status_;
}

void EDeklaracjaSlowniki::wymagaj() {
  if (const Status& s = wczytaj(); !s) throw DataFolderError(s.message());
}

const std::map<std::string, std::string>& EDeklaracjaSlowniki::urzedy() {
  (void)wczytaj();
  return urzedy_;
}

const std::map<std::string, std::string>& EDeklaracjaSlowniki::kraje() {
  (void)wczytaj();
  return kraje_;
}

}  // namespace host
