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

// Turns free text from a page into the codes and dates a declaration holds, and codes back into
// text for display. Preparing answers an empty string for text it cannot use, while decoding falls
// back to the trimmed code when no name is known. Office and country lookups read the
// OfficialCodeLists service of the current host on each call.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string EDeklaracja::PrzygotujNIP(const std::string& text) {
  std::string out;
  for (char c : text)
    if (isDigit(c)) out += c;
  return out;
}

std::string EDeklaracja::PrzygotujDate(const std::string& text) {
  std::string t = trim(text);
  if (t.empty()) return "";
  std::optional<Date> d = Date::parse(t);
  if (!d || d->empty()) return "";
  return d->textIso();
}

// Accepts exactly four leading digits with anything but a fifth digit after them: "1234 Name"
// gives "1234", "12345" and "123" give "". The code is not looked up here; SprawdzKodUrzedu does
// that.
std::string EDeklaracja::PrzygotujKodUrzedu(const std::string& text) {
  std::string t = trim(text);
  if (t.size() < 4) return "";
  for (size_t i = 0; i < 4; ++i)
    if (!isDigit(t[i])) return "";
  if (t.size() > 4 && isDigit(t[4])) return "";
  return t.substr(0, 4);
}

std::string EDeklaracja::PrzygotujKodKraju(const std::string& text) {
  std::string t = trim(text);
  if (t.empty()) return "";
  // Two leading letters count as a code only when no third letter follows: "pl - x" gives "PL",
  // while "Polska" goes on to the name search. A third byte of 0x80 or more belongs to a non-ASCII
  // character, so it rules out a code too. The code itself is not checked against the list.
  if (t.size() >= 2 && isAsciiLetter(t[0]) && isAsciiLetter(t[1]) && (t.size() == 2 || !isAsciiLetter(t[2])) &&
      (t.size() == 2 || static_cast<unsigned char>(t[2]) < 0x80))
    return upperCase(t.substr(0, 2));
  std::string u = upperCase(t);
  for (const auto& [code, name] : current().service<OfficialCodeLists>().countries())
    if (upperCase(name) == u) return code;
  return "";
}

std::string EDeklaracja::ZdekodujKodUrzedu(const std::string& code) {
  std::string k = trim(code);
  const auto& offices = current().service<OfficialCodeLists>().offices();
  auto it = offices.find(k);
  if (it == offices.end() || it->second.empty()) return k;
  return k + " " + it->second;
}

std::string EDeklaracja::ZdekodujKodKraju(const std::string& code) {
  std::string k = upperCase(trim(code));
  const auto& countries = current().service<OfficialCodeLists>().countries();
  auto it = countries.find(k);
  // The upper-cased key serves the lookup only; an unknown code comes back in the caller's own
  // case.
  if (it == countries.end() || it->second.empty()) return trim(code);
  return it->second;
}

std::string EDeklaracja::ZdekodujCelZlozenia(const std::string& code) {
  double n = textToNumber(trim(code));
  if (n == 1) return "1 - złożenie informacji";
  if (n == 2) return "2 - korekta informacji";
  return trim(code);
}

bool EDeklaracja::SprawdzKodUrzedu(const std::string& code, const Value&) {
  const auto& offices = current().service<OfficialCodeLists>().offices();
  return offices.count(trim(code)) > 0;
}

bool EDeklaracja::SprawdzCelZlozenia(const std::string& code) {
  std::string k = trim(code);
  return k == "1" || k == "2";
}

void EDeklaracja::PobierzDanePodpisuZXMLPodpisanego(const Value& v1, const Value&, const Value&, Value& firstName,
                                                    Value& surname, Value& date) {
  // Cleared first, so that each early return leaves the outputs empty.
  firstName = std::string();
  surname = std::string();
  date = Date();
  // The limit is 64 * 2^20 = 67108864 bytes; a text of exactly that size is still read.
  if (!v1.isText() || v1.text().empty() || v1.text().size() > (64u << 20)) return;
  // Read as a stream: only the signature's parts are kept, never the whole tree.
  edecl::LibxmlErrors quiet;
  // Filled locally and copied out only on success, so a failed read leaves no partial signer.
  SignerData p;
  if (!edecl::readSignedDocument(v1.text(), {}, p)) return;
  firstName = p.firstName;
  surname = p.surname;
  date = p.date;
}

}  // namespace host
