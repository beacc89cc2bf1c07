// File: tests/support/type_check.h
//
// What the official common-type schemas cover (the 2016/01/25 set, complete
// and read offline through the catalog of the build tree's data folder), checked on a written
// declaration whose common types stand in the namespace given (V25 and V26's
// by default, V24's 2018/08/24 one for V24): the payer's and taxpayers' identities, the addresses,
// the office codes and the amounts P_29 to P_88, copied into one document of
// a small wrapper schema whose elements have those types.
#pragma once

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/runtime/text.h"
#include "tests/support/official_schemas.h"

namespace taxslip_test {

inline const std::string kEtd2016 = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
inline const std::string kEtdForm = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/";

// Which positions of a declaration are amounts: P_first to P_last, whole-zloty
// ones among them, and the texts among them that are no amounts.
struct AmountPositions {
  int first, last;
  std::set<int> whole, texts;
};

class TypeCheck {
 public:
  TypeCheck(const std::string& dir, AmountPositions amounts, std::string etdOfForm = kEtdForm)
      : amounts_(std::move(amounts)), etdOfForm_(std::move(etdOfForm)) {
    useOfficialSchemas();
    const std::string xsd = dir + "/declaration-types.xsd";
    std::ofstream(xsd)
        << "<xsd:schema xmlns:xsd='http://www.w3.org/2001/XMLSchema' xmlns:etd='" << kEtd2016
        << "' targetNamespace='urn:declaration-types' elementFormDefault='qualified'><xsd:import namespace='" << kEtd2016
        << "' schemaLocation='" << kEtd2016 << "StrukturyDanych_v4-0E.xsd'/><xsd:element name='Sprawdz'>"
        << "<xsd:complexType><xsd:sequence>"
           "<xsd:element name='Platnik' type='etd:TPodmiotDowolnyBezAdresu1'/>"
           "<xsd:element name='Podatnik' type='etd:TIdentyfikatorOsobyFizycznej1' maxOccurs='unbounded'/>"
           "<xsd:element name='Adres' type='etd:TAdres' maxOccurs='unbounded'/>"
           "<xsd:element name='KodUrzedu' type='etd:TKodUS' maxOccurs='unbounded'/>"
           "<xsd:element name='Kwota2' type='etd:TKwota2Nieujemna' minOccurs='0' maxOccurs='unbounded'/>"
           "<xsd:element name='KwotaC' type='etd:TKwotaCNieujemna' minOccurs='0' maxOccurs='unbounded'/>"
           "</xsd:sequence></xsd:complexType></xsd:element></xsd:schema>";
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(xsd.c_str());
    schema_ = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
  }
  ~TypeCheck() {
    if (schema_) xmlSchemaFree(schema_);
  }
  bool loaded() const { return schema_ != nullptr; }

  // Validates what `file` holds; answers "" or the schema's complaints, and
  // counts what was checked.
  std::string check(const std::string& file, int& identities, int& amounts) {
    xmlDocPtr src = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
    if (!src) return "not readable: " + file;
    xmlXPathContextPtr ctx = xmlXPathNewContext(src);
    xmlXPathRegisterNs(ctx, BAD_CAST "f", xmlDocGetRootElement(src)->ns->href);
    xmlXPathRegisterNs(ctx, BAD_CAST "etd", BAD_CAST etdOfForm_.c_str());

    xmlDocPtr out = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "Sprawdz");
    xmlDocSetRootElement(out, root);
    xmlNsPtr t = xmlNewNs(root, BAD_CAST "urn:declaration-types", nullptr);
    xmlSetNs(root, t);
    xmlNsPtr etd = xmlNewNs(root, BAD_CAST kEtd2016.c_str(), BAD_CAST "etd");

    auto nodes = [&](const std::string& xpath) {
      std::vector<xmlNodePtr> v;
      xmlXPathObjectPtr r = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), ctx);
      for (int i = 0; r && r->nodesetval && i < r->nodesetval->nodeNr; ++i) v.push_back(r->nodesetval->nodeTab[i]);
      xmlXPathFreeObject(r);
      return v;
    };
    auto text = [](xmlNodePtr n) {
      xmlChar* c = xmlNodeGetContent(n);
      std::string s = c ? reinterpret_cast<const char*>(c) : "";
      xmlFree(c);
      return s;
    };
    // The children of an identity, copied into `to`: those of the common
    // types, and a firm's NIP and full name, which stand in the form's
    // namespace with the common types' values.
    const xmlChar* form = xmlDocGetRootElement(src)->ns->href;
    auto identity = [&](xmlNodePtr from, xmlNodePtr to, bool payer) {
      for (xmlNodePtr c = from->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && c->ns &&
            (etdOfForm_ == reinterpret_cast<const char*>(c->ns->href) || (payer && xmlStrEqual(c->ns->href, form))))
          xmlNewTextChild(to, etd, c->name, BAD_CAST text(c).c_str());
    };

    for (xmlNodePtr p : nodes("/f:Deklaracja/f:Podmiot1/*")) {
      xmlNodePtr platnik = xmlNewChild(root, t, BAD_CAST "Platnik", nullptr);
      identity(p, xmlNewChild(platnik, etd, p->name, nullptr), true);
      ++identities;
    }
    std::vector<xmlNodePtr> persons = nodes("//f:Podmiot2/f:OsobaFizyczna");
    for (xmlNodePtr o : persons) {
      identity(o, xmlNewChild(root, t, BAD_CAST "Podatnik", nullptr), false);
      ++identities;
    }
    // The address fields stand in the container in the form's namespace;
    // the common type wants them under AdresPol (with the post office, which
    // the 2016 type still requires and the form's own no longer has) or
    // AdresZagr, in that type's order.
    for (xmlNodePtr a : nodes("//f:Podmiot2/f:AdresZamieszkania")) {
      std::map<std::string, std::string> f;
      for (xmlNodePtr c = a->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) f[reinterpret_cast<const char*>(c->name)] = text(c);
      const bool polski = f["KodKraju"] == "PL";
      xmlNodePtr adres = xmlNewChild(xmlNewChild(root, t, BAD_CAST "Adres", nullptr), etd,
                                     BAD_CAST(polski ? "AdresPol" : "AdresZagr"), nullptr);
      if (polski) f["Poczta"] = f["Miejscowosc"];
      const std::vector<std::string> order =
          polski ? std::vector<std::string>{"KodKraju", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu",
                                            "NrLokalu", "Miejscowosc", "KodPocztowy", "Poczta"}
                 : std::vector<std::string>{"KodKraju", "KodPocztowy", "Miejscowosc", "Ulica", "NrDomu", "NrLokalu"};
      for (const std::string& n : order)
        if (f.count(n)) xmlNewTextChild(adres, etd, BAD_CAST n.c_str(), BAD_CAST f[n].c_str());
    }
    const bool collective = !nodes("/f:Deklaracja/f:Informacja").empty();
    for (xmlNodePtr k : nodes(collective ? "/f:Deklaracja/f:Informacja/f:KodUrzedu" : "/f:Deklaracja/f:Naglowek/f:KodUrzedu"))
      xmlNewTextChild(root, t, BAD_CAST "KodUrzedu", BAD_CAST text(k).c_str());
    std::vector<std::pair<bool, std::string>> kwoty;
    for (xmlNodePtr p : nodes("//f:PozycjeSzczegolowe/*")) {
      int n = static_cast<int>(host::textToNumber(reinterpret_cast<const char*>(p->name) + 2));
      if (n < amounts_.first || n > amounts_.last || amounts_.texts.count(n)) continue;
      kwoty.push_back({amounts_.whole.count(n) > 0, text(p)});
    }
    for (bool whole : {false, true})
      for (const auto& [w, v] : kwoty)
        if (w == whole) xmlNewTextChild(root, t, BAD_CAST(whole ? "KwotaC" : "Kwota2"), BAD_CAST v.c_str()), ++amounts;

    std::string complaints;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema_);
    xmlSchemaSetValidStructuredErrors(
        vc, [](void* s, xmlErrorPtr e) { *static_cast<std::string*>(s) += e->message ? e->message : "?"; }, &complaints);
    int rc = xmlSchemaValidateDoc(vc, out);
    xmlSchemaFreeValidCtxt(vc);
    if (rc != 0 && complaints.empty()) complaints = "invalid";
    if (rc != 0) {
      xmlChar* dump = nullptr;
      int size = 0;
      xmlDocDumpMemory(out, &dump, &size);
      complaints += "\n" + std::string(reinterpret_cast<const char*>(dump), size);
      xmlFree(dump);
    }
    xmlFreeDoc(out);
    xmlXPathFreeContext(ctx);
    xmlFreeDoc(src);
    return complaints;
  }

 private:
  xmlSchemaPtr schema_ = nullptr;

  AmountPositions amounts_;
  std::string etdOfForm_;
};

}  // namespace taxslip_test
