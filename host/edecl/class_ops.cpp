// File: host/edecl/class_ops.cpp
//
// The class operations of `EDeklaracja` that turn page texts into document
// values and back (NIP, dates, office, country and purpose codes), checked
// against the official lists, and the signer of a signed document.
#include "host/edecl/edeklaracja.h"

#include <libxml/parser.h>

#include "host/edecl/libxml_errors.h"
#include "host/edecl/official_codes.h"
#include "host/edecl/signed_stream.h"
#include "host/runtime/text.h"

namespace host {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string EDeklaracja::PrzygotujNIP(const std::string& tekst) {
  std::string out;
  for (char c : tekst)
    if (isDigit(c)) out += c;
  return out;
}

std::string EDeklaracja::PrzygotujDate(const std::string& tekst) {
  std::string t = trim(tekst);
  if (t.empty()) return "";
  std::optional<Date> d = Date::parse(t);
  if (!d || d->empty()) return "";
  return d->textIso();
}

std::string EDeklaracja::PrzygotujKodUrzedu(const std::string& tekst) {
  std::string t = trim(tekst);
  if (t.size() < 4) return "";
  for (size_t i = 0; i < 4; ++i)
    if (!isDigit(t[i])) return "";
  if (t.size() > 4 && isDigit(t[4])) return "";
  return t.substr(0, 4);
}

std::string EDeklaracja::PrzygotujKodKraju(const std::string& tekst) {
  std::string t = trim(tekst);
  if (t.empty()) return "";
  if (t.size() >= 2 && isAsciiLetter(t[0]) && isAsciiLetter(t[1]) && (t.size() == 2 || !isAsciiLetter(t[2])) &&
      (t.size() == 2 || static_cast<unsigned char>(t[2]) < 0x80))
    return upperCase(t.substr(0, 2));
  std::string u = upperCase(t);
  for (const auto& [kod, nazwa] : current().service<OfficialCodeLists>().countries())
    if (upperCase(nazwa) == u) return kod;
  return "";
}

std::string EDeklaracja::ZdekodujKodUrzedu(const std::string& kod) {
  std::string k = trim(kod);
  const auto& urzedy = current().service<OfficialCodeLists>().offices();
  auto it = urzedy.find(k);
  if (it == urzedy.end() || it->second.empty()) return k;
  return k + " " + it->second;
}

std::string EDeklaracja::ZdekodujKodKraju(const std::string& kod) {
  std::string k = upperCase(trim(kod));
  const auto& kraje = current().service<OfficialCodeLists>().countries();
  auto it = kraje.find(k);
  if (it == kraje.end() || it->second.empty()) return trim(kod);
  return it->second;
}

std::string EDeklaracja::ZdekodujCelZlozenia(const std::string& kod) {
  double n = textToNumber(trim(kod));
  if (n == 1) return "1 - złożenie informacji";
  if (n == 2) return "2 - korekta informacji";
  return trim(kod);
}

bool EDeklaracja::SprawdzKodUrzedu(const std::string& kod, const Value&) {
  const auto& urzedy = current().service<OfficialCodeLists>().offices();
  return urzedy.count(trim(kod)) > 0;
}

bool EDeklaracja::SprawdzCelZlozenia(const std::string& kod) {
  std::string k = trim(kod);
  return k == "1" || k == "2";
}

void EDeklaracja::PobierzDanePodpisuZXMLPodpisanego(const Value& v1, const Value&, const Value&, Value& imie,
                                                    Value& nazwisko, Value& data) {
  imie = std::string();
  nazwisko = std::string();
  data = Date();
  if (!v1.isText() || v1.text().empty() || v1.text().size() > (64u << 20)) return;
  // Read as a stream: only the signature's parts are kept, never the whole tree.
  edecl::LibxmlErrors quiet;
  DanePodpisu p;
  if (!edecl::readSignedDocument(v1.text(), {}, p)) return;
  imie = p.imie;
  nazwisko = p.nazwisko;
  data = p.data;
}

}  // namespace host
