// File: host/edecl/signature.cpp
//
// The signer's names and signing time of a signed document (see signature.h).
#include "host/edecl/signature.h"

#include <openssl/asn1.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include <string>

#include "host/edecl/internal/signature_elements.h"
#include "host/runtime/text.h"

namespace host::edecl {

namespace {

using internal::isDsigElement;
using internal::isXades;
using internal::named;

// The first element below `n` (depth first, `n` included) for which `pred`
// holds; the walk is iterative so that deep documents cannot exhaust the stack.
template <typename Pred>
xmlNodePtr findElement(xmlNodePtr top, Pred pred) {
  // Goes down to the first child, else on to the next sibling, else up until an ancestor has one.
  // The climb stops at top, so siblings of top are not visited and the search stays within its
  // subtree.
  xmlNodePtr cur = top;
  while (cur) {
    if (cur->type == XML_ELEMENT_NODE && pred(cur)) return cur;
    if (cur->type == XML_ELEMENT_NODE && cur->children) {
      cur = cur->children;
      continue;
    }
    while (cur != top && !cur->next) cur = cur->parent;
    if (cur == top) return nullptr;
    cur = cur->next;
  }
  return nullptr;
}

std::string contentOf(xmlNodePtr n) {
  // libxml2 hands over a newly allocated text that the caller frees; a null result counts as
  // empty.
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return s;
}

std::string nameEntry(X509_NAME* name, int nid) {
  // Starting at -1 searches from the first entry, so a subject that repeats the attribute gives
  // its first value.
  int i = X509_NAME_get_index_by_NID(name, nid, -1);
  if (i < 0) return "";
  ASN1_STRING* d = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, i));
  unsigned char* utf8 = nullptr;
  // Certificates may hold names in several string types; this brings them to UTF-8. A negative
  // length means the conversion failed and there is no buffer to free.
  int len = ASN1_STRING_to_UTF8(&utf8, d);
  if (len < 0) return "";
  std::string s(reinterpret_cast<char*>(utf8), static_cast<size_t>(len));
  OPENSSL_free(utf8);
  return s;
}

// Answers whether the certificate could be parsed, not whether it holds names: a subject without
// given name and surname gives true and two empty texts. On false, out is unchanged.
bool fromCertificate(const std::string& b64, SignerData& out) {
  std::string clean;
  // Base64 in XML is usually broken into lines, while EVP_DecodeBlock wants unbroken groups of
  // four characters.
  for (char c : b64)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean += c;
  if (clean.empty() || clean.size() > (1u << 20)) return false;
  // Four characters decode to three bytes, so a buffer as long as the text is large enough.
  std::string der(clean.size(), '\0');
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives length 3, not 1. The extra zeros do
  // no harm, as d2i_X509 takes the length of the certificate from its own DER encoding.
  int len = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (len <= 0) return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  X509* cert = d2i_X509(nullptr, &p, len);
  if (!cert) return false;
  X509_NAME* subject = X509_get_subject_name(cert);
  out.firstName = nameEntry(subject, NID_givenName);
  out.surname = nameEntry(subject, NID_surname);
  X509_free(cert);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value written as "#" and the hex digits of its DER encoding (RFC 4514):
// the text of the string type it encodes, as UTF-8; "" when the digits, the
// encoding or the type (not a string) do not make a text.
std::string fromHex(const std::string& hex) {
  // After the "#" the digits must come in pairs. "#0C034A616E" gives the bytes 0C 03 4A 61 6E: a
  // UTF8String of length 3 that holds "Jan".
  if (hex.size() < 2 || hex[0] != '#' || (hex.size() - 1) % 2 != 0) return "";
  std::string der;
  for (size_t i = 1; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return "";
    der += static_cast<char>(hi * 16 + lo);
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  ASN1_TYPE* parsed = d2i_ASN1_TYPE(nullptr, &p, static_cast<long>(der.size()));
  if (!parsed) return "";
  std::string out;
  // d2i_ASN1_TYPE moves p past what it parsed, so p at the end of the buffer means that no bytes
  // follow the value.
  const bool whole = p == reinterpret_cast<const unsigned char*>(der.data()) + der.size();
  const int t = ASN1_TYPE_get(parsed);
  // The type is checked before asn1_string is read, because that union member is valid for string
  // types and not, say, for a boolean.
  const bool isString = t == V_ASN1_UTF8STRING || t == V_ASN1_PRINTABLESTRING || t == V_ASN1_T61STRING ||
                     t == V_ASN1_IA5STRING || t == V_ASN1_BMPSTRING || t == V_ASN1_UNIVERSALSTRING ||
                     t == V_ASN1_VISIBLESTRING;
  if (whole && isString) {
    unsigned char* utf8 = nullptr;
    const int len = ASN1_STRING_to_UTF8(&utf8, parsed->value.asn1_string);
    if (len >= 0) out.assign(reinterpret_cast<char*>(utf8), static_cast<size_t>(len));
    OPENSSL_free(utf8);
  }
  ASN1_TYPE_free(parsed);
  return out;
}

// A value of the subject name: hex-encoded ("#0C06...") or as text.
std::string nameValue(const std::string& v) { return !v.empty() && v[0] == '#' ? fromHex(v) : v; }

// "GN=Jan, SN=Kowalski, CN=..." (RFC 4514 or the OpenSSL one-line form);
// a value may be hex-encoded ("2.5.4.42=#0C034A616E").
void fromSubjectName(const std::string& s, SignerData& out) {
  size_t i = 0;
  while (i < s.size()) {
    // The comma parts the RFC 4514 form, the slash the one-line form and the plus several
    // attributes in one name part. The empty part before a leading slash has no "=" and is
    // skipped.
    size_t end = s.find_first_of(",/+", i);
    if (end == std::string::npos) end = s.size();
    std::string part = trim(s.substr(i, end - i));
    size_t eq = part.find('=');
    if (eq != std::string::npos) {
      std::string key = upperCase(trim(part.substr(0, eq)));
      std::string val = nameValue(trim(part.substr(eq + 1)));
      // The first value that is not empty wins. An attribute whose hex value cannot be read gives
      // "", so a later one may still fill the name.
      if ((key == "GN" || key == "GIVENNAME" || key == "2.5.4.42") && out.firstName.empty()) out.firstName = val;
      if ((key == "SN" || key == "SURNAME" || key == "2.5.4.4") && out.surname.empty()) out.surname = val;
    }
    i = end + 1;
  }
}

}  // namespace

SignerData readSigner(xmlDocPtr doc) {
  SignerData out;
  xmlNodePtr root = doc ? xmlDocGetRootElement(doc) : nullptr;
  if (!root) return out;
  xmlNodePtr sig = findElement(root, [](xmlNodePtr n) { return isDsigElement(n, "Signature"); });
  if (!sig) return out;
  out.signatureFound = true;
  bool namedByCertificate = false;
  if (xmlNodePtr c = findElement(sig, [](xmlNodePtr n) {
        return isDsigElement(n, "X509Certificate");
      }))
    namedByCertificate = fromCertificate(contentOf(c), out);
  // The subject name is the fallback for a missing or unreadable certificate and for one that
  // gives neither name. A certificate with just one of the two names is kept as it is.
  if (!namedByCertificate || (out.firstName.empty() && out.surname.empty()))
    if (xmlNodePtr s = findElement(sig, [](xmlNodePtr n) {
          return isDsigElement(n, "X509SubjectName");
        }))
      fromSubjectName(contentOf(s), out);
  if (xmlNodePtr t = findElement(sig, [](xmlNodePtr n) {
        return isXades(n) && named(n, "SigningTime");
      })) {
    std::string v = trim(contentOf(t));
    // "2021-03-15T10:20:30Z" is cut to "2021-03-15", the day as written, without any time zone
    // conversion. A text that is too short or does not parse leaves the date at its default.
    if (v.size() >= 10) {
      if (std::optional<Date> d = Date::parse(v.substr(0, 10))) out.date = *d;
    }
  }
  return out;
}

}  // namespace host::edecl
