// File: tests/support/signing.h
//
// Signing written declarations at test time: a throwaway certificate made
// with openssl whose subject has a given name (Łucja) and a surname
// (Żółkiewska), and an enveloped XML signature made with xmlsec1 carrying a
// XAdES signing time (2022-02-15); or the same signature naming its signer
// by a subject name alone; one signer for a whole suite (SuiteSigner).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace taxslip_test {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Signer {
 public:
  // Makes the key and certificate; ready() is false when openssl or xmlsec1
  // is missing.
  Signer() {
    dir_ = std::filesystem::temp_directory_path() / ("taxslip-signing-keys-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::string cmd = "cd '" + dir_.string() +
                      "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 -utf8 "
                      "-subj '/GN=Łucja/SN=Żółkiewska/CN=Łucja Żółkiewska' >/dev/null 2>&1";
    ready_ = std::system(cmd.c_str()) == 0 && std::system("xmlsec1 --version >/dev/null 2>&1") == 0;
  }
  ~Signer() { std::filesystem::remove_all(dir_); }
  Signer(const Signer&) = delete;
  Signer& operator=(const Signer&) = delete;

  bool ready() const { return ready_; }

  // Signs the declaration in `file` into `file`.signed.xml and answers that
  // name ("" when xmlsec1 failed).
  std::string sign(const std::string& file) const {
    std::string text = slurp(file);
    size_t end = text.rfind("</Deklaracja>");
    if (end == std::string::npos) return "";
    text.insert(end, kSignature);
    const std::string tmpl = file + ".tmpl.xml", out = file + ".signed.xml";
    std::ofstream(tmpl, std::ios::binary) << text;
    std::string cmd = "xmlsec1 --sign --privkey-pem '" + (dir_ / "key.pem").string() + "','" +
                      (dir_ / "cert.pem").string() + "' --output '" + out + "' '" + tmpl + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0 ? out : "";
  }

  // Signs as sign() does, then names the signer in the key info by the
  // subject name alone (no certificate), as `subject` gives it. The key info
  // lies outside what the enveloped signature covers.
  std::string signWithSubjectName(const std::string& file, const std::string& subject) const {
    const std::string out = sign(file);
    if (out.empty()) return "";
    std::string text = slurp(out);
    const size_t from = text.find("<ds:X509Data>"), to = text.find("</ds:X509Data>");
    if (from == std::string::npos || to == std::string::npos) return "";
    text.replace(from, to - from, "<ds:X509Data><ds:X509SubjectName>" + subject + "</ds:X509SubjectName>");
    std::ofstream(out, std::ios::binary | std::ios::trunc) << text;
    return out;
  }

 private:
  static constexpr const char* kSignature =
      "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"sig\"><ds:SignedInfo>"
      "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<ds:SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><ds:Reference URI=\"\">"
      "<ds:Transforms><ds:Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "</ds:Transforms><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue/>"
      "</ds:Reference></ds:SignedInfo><ds:SignatureValue/><ds:KeyInfo><ds:X509Data><ds:X509Certificate/>"
      "</ds:X509Data></ds:KeyInfo><ds:Object><xades:QualifyingProperties "
      "xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\" Target=\"#sig\"><xades:SignedProperties>"
      "<xades:SignedSignatureProperties><xades:SigningTime>2022-02-15T10:20:30Z</xades:SigningTime>"
      "</xades:SignedSignatureProperties></xades:SignedProperties></xades:QualifyingProperties></ds:Object>"
      "</ds:Signature>";
  std::filesystem::path dir_;
  bool ready_ = false;
};

// One Signer for the tests of a suite: made before the first, removed after
// the last. A fixture derives from it next to ::testing::Test and names its
// suite steps:
//
//   class MyTest : public ::testing::Test, protected taxslip_test::SuiteSigner {
//    public:
//     using SuiteSigner::SetUpTestSuite;
//     using SuiteSigner::TearDownTestSuite;
//   };
class SuiteSigner {
 public:
  static void SetUpTestSuite() { signer_ = new Signer(); }
  static void TearDownTestSuite() {
    delete signer_;
    signer_ = nullptr;
  }

 protected:
  // The signed copy of the declaration in `file`; "" and a test failure
  // when xmlsec1 could not sign it.
  static std::string sign(const std::string& file) {
    std::string out = signer_->sign(file);
    EXPECT_FALSE(out.empty()) << "xmlsec1 could not sign " << file;
    return out;
  }

  static inline Signer* signer_ = nullptr;
};

}  // namespace taxslip_test
