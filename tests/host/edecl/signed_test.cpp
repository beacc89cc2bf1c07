// File: tests/host/edecl/signed_test.cpp
//
// Reading signed declarations for the preview. The fixtures are made here
// with openssl (a throwaway certificate whose subject has a given name and a
// surname) and xmlsec1 (an enveloped signature carrying a XAdES signing
// time), also with other prefixes, a default namespace and a byte order mark.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/edecl/preview.h"
#include "host/edecl/signed_reader.h"
#include "host/vars/host.h"
#include "test_edition.h"
#include "tests/support/scratch_folder.h"

namespace edecl_test {
namespace {

namespace fs = std::filesystem;

// Builds declarations, signs them with command-line tools and checks what the reader and the host
// preview make of the text. The suite makes one key and certificate in a scratch folder;
// `declaration` writes the XML, `sign` inserts a signature template and has it filled in, and the
// tests then pass the result on, often altered. The signer tests based on a bare subject name need
// none of this and run without the tools. Tests that sign are skipped when a tool is missing.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty text is found at every position and the loop
// would never end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size())) s.replace(i, from.size(), to);
}

// The enveloped signature template; `ds` is the signature's prefix ("" for a
// default namespace), `xa` the XAdES one.
std::string signatureTemplate(const std::string& ds, const std::string& xa) {
  // With an empty prefix the names stay bare and the namespace is declared by a plain `xmlns`,
  // giving `<Signature xmlns=...>`; with "ds" it becomes `<ds:Signature xmlns:ds=...>`.
  std::string p = ds.empty() ? "" : ds + ":";
  std::string decl = ds.empty() ? "xmlns" : "xmlns:" + ds;
  // The digest, signature value and certificate elements are left empty for xmlsec1 to fill. The
  // empty reference URI means the whole document, and the enveloped transform takes the signature
  // itself out of the digest, which would otherwise depend on its own result. No subject name is
  // written here, so the signer's name has to be read from the certificate.
  return "<" + p + "Signature " + decl + "=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"sig\"><" + p + "SignedInfo><" + p +
         "CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><" + p +
         "SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><" + p + "Reference URI=\"\"><" +
         p + "Transforms><" + p + "Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></" + p +
         "Transforms><" + p + "DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><" + p +
         "DigestValue/></" + p + "Reference></" + p + "SignedInfo><" + p + "SignatureValue/><" + p + "KeyInfo><" + p +
         "X509Data><" + p + "X509Certificate/></" + p + "X509Data></" + p + "KeyInfo><" + p + "Object><" + xa +
         ":QualifyingProperties xmlns:" + xa + "=\"http://uri.etsi.org/01903/v1.3.2#\" Target=\"#sig\"><" + xa +
         ":SignedProperties><" + xa + ":SignedSignatureProperties><" + xa + ":SigningTime>2021-02-15T10:20:30Z</" + xa +
         ":SigningTime></" + xa + ":SignedSignatureProperties></" + xa + ":SignedProperties></" + xa +
         ":QualifyingProperties></" + p + "Object></" + p + "Signature>";
}

// Holds the signing material shared by the tests that need real signatures. The members are static
// because the suite set-up is static and the key pair is made once, not per test.
class SignedDeclaration : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The key and certificate, made once for the suite, go with it.
    folder_ = new taxslip_test::ScratchFolder("edecl-signed");
    dir_ = folder_->path();
    // `-nodes` leaves the key without a passphrase, so signing runs unattended, and `-utf8` makes
    // openssl read the Polish letters of the subject as UTF-8. The given name and surname are
    // separate subject fields, which the reader is expected to return separately.
    std::string cmd = "cd '" + dir_.string() +
                      "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 -utf8 "
                      "-subj '/GN=Łucja/SN=Żółkiewska/CN=Łucja Żółkiewska' >/dev/null 2>&1";
    // False when either tool fails to run; `SetUp` then skips the tests instead of failing them.
    ready_ = std::system(cmd.c_str()) == 0 && std::system("xmlsec1 --version >/dev/null 2>&1") == 0;
  }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "openssl or xmlsec1 is not available";
    // Registers the test edition, so that reading gives back a `TestDeklaracja` and not some other
    // class.
    zarejestruj();
  }

  // Signs `xml` (a declaration) and answers the signed text.
  static std::string sign(std::string xml, const std::string& ds = "ds", const std::string& xa = "xades") {
    size_t end = xml.rfind("</Deklaracja>");
    // Puts the signature last inside the root element, as an enveloped signature requires. The
    // text must contain an unprefixed `</Deklaracja>`; otherwise `insert` gets npos and throws.
    xml.insert(end, signatureTemplate(ds, xa));
    fs::path in = dir_ / "tmpl.xml", out = dir_ / "signed.xml";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before xmlsec1 opens it.
    std::ofstream(in, std::ios::binary) << xml;
    // Removes the result of an earlier call; if signing fails, `slurp` then returns an empty text
    // and not the previous document.
    fs::remove(out);
    // Naming the certificate after the key ties the two together, which lets xmlsec1 write the
    // certificate into the signature.
    std::string cmd = "cd '" + dir_.string() +
                      "' && xmlsec1 --sign --privkey-pem key.pem,cert.pem --output signed.xml tmpl.xml >/dev/null 2>&1";
    // An ASSERT cannot be used here because the function returns a value, so a failure is recorded
    // and the empty text goes back to the caller.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return slurp(out);
  }

  static std::string declaration(bool zbiorcza) {
    auto d = std::make_shared<TestDeklaracja>();
    d->lZbiorcza = zbiorcza;
    d->cel = "2";
    if (zbiorcza) d->osoby = {Osoba{"Nowak", "Anna"}, Osoba{"Wiśniewski", "Piotr"}, Osoba{"Zając", "Ewa"}};
    // Without a NIP the person is identified by the PESEL, which the reading test expects along
    // with the choice value 1.
    d->osoby[0].nip = "";
    d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) {
      // Given without a target or flag, yet the preview test finds it in the third person's entry
      // of a collective declaration, just like the positions given `cel`.
      t.DodajPozycjeKwoteC("P_28", 2);
      t.DodajPozycjeKwote2Nieujemna("P_29", 1500.25, true, cel);
      t.DodajPozycje("P_11", "1", true, cel);
    };
    d->Stworz();
    // Must stand between the two calls: `Stworz` creates the taxpayer, and `ZbudujXML` writes
    // whatever it holds by then. A collective declaration keeps its taxpayers in the entries, so
    // the number is set for the single one only.
    if (!zbiorcza) std::static_pointer_cast<TestIdentyfikator>(d->oPodatnik->oOsoba)->cZagranicznyNrID_Wartosc = "X123";
    return d->ZbudujXML().value();
  }

  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static inline taxslip_test::ScratchFolder* folder_ = nullptr;
  static inline fs::path dir_;
  static inline bool ready_ = false;
};

TEST(SignerData, FromTheSubjectNameOrNothing) {
  HostScope scope;
  struct Row {
    const char* what;
    std::string xml;
    const char* imie;
    const char* nazwisko;
    Date data;
  };
  const std::string ds = "xmlns:s=\"http://www.w3.org/2000/09/xmldsig#\"";
  auto subject = [&ds](const std::string& name) {
    return "<d><s:Signature " + ds + "><s:KeyInfo><s:X509Data><s:X509SubjectName>" + name +
           "</s:X509SubjectName></s:X509Data></s:KeyInfo></s:Signature></d>";
  };
  const Row rows[] = {
      {"subject name only",
       "<d><s:Signature " + ds + "><s:KeyInfo><s:X509Data><s:X509SubjectName>CN=Jan Nowak,SN=Nowak,GN=Jan"
       "</s:X509SubjectName></s:X509Data></s:KeyInfo><s:Object><t:SigningTime xmlns:t=\"http://uri.etsi.org/01903/v1.1.1#\">"
       "2020-12-31T23:59:59+01:00</t:SigningTime></s:Object></s:Signature></d>",
       "Jan", "Nowak", Date::of(2020, 12, 31)},
      // Values hex-encoded as their string type: UTF8String "Łucja", UTF8String
      // "Kowalska"; a BMPString; values that do not decode show nothing.
      {"hex-encoded UTF8String values", subject("2.5.4.42=#0C06C58175636A61,2.5.4.4=#0C084B6F77616C736B61,CN=x"),
       "Łucja", "Kowalska", Date()},
      {"hex-encoded BMPString", subject("GN=#1E0800C5004E0041004D,SN=Nowak"), "ÅNAM", "Nowak", Date()},
      {"odd digits, not hex, trailing bytes, not a string",
       subject("2.5.4.42=#0C06C58175636A6,SN=#0C02ZZZZ"), "", "", Date()},
      {"trailing bytes, an integer", subject("GN=#0C014A00,SN=#020101"), "", "", Date()},
      {"signature of another namespace", "<d><Signature><X509SubjectName>GN=Jan</X509SubjectName></Signature></d>", "", "",
       Date()},
      {"not XML", "GN=Jan", "", "", Date()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The names start as "x" and "y" so that rows expecting nothing prove that they are cleared,
    // not just left untouched.
    Value imie = "x", nazwisko = "y", data;
    EDeklaracja::PobierzDanePodpisuZXMLPodpisanego(row.xml, Value(), Value(), imie, nazwisko, data);
    EXPECT_EQ(imie, Value(row.imie));
    EXPECT_EQ(nazwisko, Value(row.nazwisko));
    EXPECT_EQ(data, Value(row.data));
  }
}

TEST_F(SignedDeclaration, ReadByNamespaceWhateverThePrefixes) {
  struct Row {
    const char* what;
    std::string text;
  };
  // Needed while the declarations are built and signed; the rows are then read under a `HostScope`
  // of their own.
  HostScope building;
  std::string single = declaration(false);
  std::string renamed = single;
  // The declaration, the opening tags and the closing tags must all change together, or the
  // document would use an undeclared prefix or have mismatched tags.
  replaceAll(renamed, "xmlns:etd=", "xmlns:e=");
  replaceAll(renamed, "<etd:", "<e:");
  replaceAll(renamed, "</etd:", "</e:");
  std::string firstSchema = single;
  // Changed before signing, so the signature is made over the altered namespace.
  replaceAll(firstSchema, "/wzor/2020/07/10/9720/", "/wzor/2019/12/19/8981/");
  const Row rows[] = {
      {"usual prefixes", sign(single)},
      {"the variant's first published namespace", sign(firstSchema)},
      {"other prefixes", sign(renamed, "sig", "xd")},
      {"signature in a default namespace", sign(single, "", "q")},
      {"byte order mark", "\xEF\xBB\xBF" + sign(single)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HostScope scope;
    // Catches a failed signing early, before it can look like a reader error.
    ASSERT_FALSE(row.text.empty());
    auto r = readSignedDeclaration(row.text);
    ASSERT_TRUE(r.isOk()) << r.status().message();
    auto d = std::dynamic_pointer_cast<TestDeklaracja>(r->declaration);
    ASSERT_TRUE(d) << "the registered edition's class";
    EXPECT_TRUE(r->signer.signatureFound);
    EXPECT_EQ(r->signer.firstName, "Łucja");
    EXPECT_EQ(r->signer.surname, "Żółkiewska");
    // The template's signing time, 2021-02-15T10:20:30Z, reduced to its date.
    EXPECT_EQ(r->signer.date, Date::of(2021, 2, 15));
    ASSERT_TRUE(d->oNaglowek);
    EXPECT_TRUE(d->oNaglowek->isDerivedFrom("TestNaglowek"));
    EXPECT_EQ(d->oNaglowek->cCelZlozenia, "2");
    EXPECT_EQ(d->oNaglowek->cKodUrzedu, "1471");
    EXPECT_EQ(d->PobierzKodSystemowy(), "PIT-11 (25)");
    auto firma = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(firma);
    // Quotes, an ampersand and angle brackets have to be escaped in XML, so this name shows that
    // they survive writing and reading back.
    EXPECT_EQ(firma->cPelnaNazwa, "Firma \"Zakład\" & <Syn> Łódź");
    ASSERT_TRUE(d->oPodatnik);
    auto osoba = std::dynamic_pointer_cast<TestIdentyfikator>(d->oPodatnik->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->cPESEL, "02070803628");
    EXPECT_EQ(osoba->nWyborNIPPESEL, Value(1));
    EXPECT_EQ(osoba->cZagranicznyNrID_Wartosc, "X123") << "the edition's own child";
    auto adres = std::dynamic_pointer_cast<EDeklaracjaAdresPolski>(d->oPodatnik->oAdres->oAdres);
    ASSERT_TRUE(adres);
    EXPECT_EQ(adres->cUlica, "Długa");
    EXPECT_EQ(adres->cUlica_Poz, "P_23");
    // One variable serves both restores, which works because the second overwrites the first.
    Value t;
    d->PrzywrocPozycje("P_29", t);
    EXPECT_EQ(t, Value("1500.25"));
    d->PrzywrocPozycje("P_28", t);
    EXPECT_EQ(t, Value("2"));
  }
}

TEST_F(SignedDeclaration, BadFilesAreAClearMessage) {
  HostScope scope;
  std::string good = sign(declaration(false));
  std::string noHeader = good;
  // The opening tag is 10 characters long. Only its first occurrence is renamed, while all closing
  // tags are, so the text stays well-formed only because the document has a single unprefixed
  // header.
  noHeader.replace(noHeader.find("<Naglowek>"), 10, "<Naglowek2>");
  replaceAll(noHeader, "</Naglowek>", "</Naglowek2>");
  std::string unknown = good;
  replaceAll(unknown, "<WariantFormularza>25<", "<WariantFormularza>99<");
  std::string noPayer = good;
  replaceAll(noPayer, "Podmiot1", "PodmiotX");
  std::string noTaxpayer = good;
  replaceAll(noTaxpayer, "Podmiot2", "PodmiotY");
  std::string otherNamespace = good;
  replaceAll(otherNamespace, "http://crd.gov.pl/wzor/2020/07/10/9720/", "http://example.org/x/");
  std::string collectiveNamespace = good;
  // Gives a single declaration the namespace of the collective form; a namespace known for another
  // form must be refused too, not just an invented one.
  replaceAll(collectiveNamespace, "/wzor/2020/07/10/9720/", "/wzor/2020/07/10/9719/");
  struct Row {
    const char* what;
    std::string text;
    // A fragment that the message must contain, usually the element or value at fault, so the rest
    // of the wording may change without touching the table.
    const char* says;
  };
  const Row rows[] = {
      {"empty", "", "pusty"},
      {"not XML", "PIT-11 dla Kowalski", "to nie jest dokument XML"},
      {"truncated", good.substr(0, good.size() / 2), "to nie jest dokument XML"},
      {"broken after the declaration", good + "<Deklaracja>", "to nie jest dokument XML"},
      {"not a declaration", "<?xml version=\"1.0\"?><Faktura/>", "Deklaracja"},
      {"no header", noHeader, "Naglowek"},
      {"unknown form", unknown, "99"},
      {"no payer", noPayer, "Podmiot1"},
      {"no taxpayer", noTaxpayer, "Podmiot2"},
      {"unknown namespace", otherNamespace,
       "Nie można obejrzeć e-deklaracji PIT-11 w wariancie 25: przestrzeń nazw formularza http://example.org/x/ nie "
       "jest znana dla tego wariantu."},
      {"the collective one's namespace", collectiveNamespace, "http://crd.gov.pl/wzor/2020/07/10/9719/ nie jest znana"},
      {"entity bomb", "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><Deklaracja>&b;</Deklaracja>", "Naglowek"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto r = readSignedDeclaration(row.text);
    // `ASSERT` because the message is read from the status right after, which makes sense only for
    // a failed result.
    ASSERT_FALSE(r.isOk());
    EXPECT_NE(r.status().message().find(row.says), std::string::npos) << r.status().message();
  }
}

// The declaration is read child by child as the document streams by: the
// positions of a collective document read the same when they come before
// the header and the payer, and a signature beside the declaration is found.
TEST_F(SignedDeclaration, ACollectiveDocumentReadsTheSameInAnyOrderOfItsParts) {
  HostScope scope;
  const std::string plain = declaration(true);
  std::string reordered = plain;
  // Adding 11, the length of `</Podmiot1>`, moves the end past the closing tag. If that tag were
  // not found, npos plus 11 would wrap round to 10, and the check below would stop the test.
  const size_t from = reordered.find("<Naglowek>"), to = reordered.find("</Podmiot1>") + 11;
  ASSERT_LT(from, to);
  const std::string front = reordered.substr(from, to - from);
  reordered.erase(from, to - from);
  // The header and payer now stand last in the root, behind the positions that are normally read
  // after them.
  reordered.insert(reordered.rfind("</Deklaracja>"), front);
  std::string beside = sign(plain);
  // The first match is the outer signature, though `<ds:SignatureMethod` begins the same way,
  // because the outer tag comes before it. The closing tag is 15 characters long.
  const size_t sig = beside.find("<ds:Signature"), sigEnd = beside.find("</ds:Signature>") + 15;
  ASSERT_LT(sig, sigEnd);
  const std::string signature = beside.substr(sig, sigEnd - sig);
  beside.erase(sig, sigEnd - sig);
  // Cutting from `<Deklaracja` drops the XML declaration, which is allowed only at the very start
  // of a document and would not parse inside `Teczka`.
  beside = "<Teczka>" + beside.substr(beside.find("<Deklaracja")) + signature + "</Teczka>";
  auto reference = readSignedDeclaration(plain);
  ASSERT_TRUE(reference.isOk()) << reference.status().message();
  const std::string kod = reference->declaration->PobierzKodSystemowy();
  // Loops over pointers so that the address tells which text is being read; only the second one
  // carries a signature.
  for (const std::string* text : {&reordered, &beside}) {
    auto r = readSignedDeclaration(*text);
    ASSERT_TRUE(r.isOk()) << r.status().message();
    EDeklaracja& d = *r->declaration;
    ASSERT_EQ(d.aPozycje.size(), 3u);
    EXPECT_TRUE(d.lZbiorcza);
    EXPECT_EQ(d.PobierzKodSystemowy(), kod);
    Value t;
    // Index 2 is the last of the three entries, so the amount must have been attached to its own
    // entry and not to the declaration.
    d.PrzywrocPozycje("P_29", t, d.aPozycje[2].get());
    EXPECT_EQ(t, Value("1500.25"));
    EXPECT_EQ(r->signer.signatureFound, text == &beside);
    if (text == &beside) {
      EXPECT_EQ(r->signer.surname, "Żółkiewska");
    }
  }
}

TEST_F(SignedDeclaration, HostPreviewOfACollectiveDeclaration) {
  HostScope scope;
  // The log is static and keeps its lines between tests, so it is emptied before the exact
  // comparison below.
  TestDeklaracja::obejrzane.clear();
  std::string signedText = sign(declaration(true));
  ASSERT_TRUE(previewSignedDeclarationText(signedText, "pit11z.xml", "REF-42").isOk());
  EXPECT_TRUE(scope->FormPodgladZbiorczy.isTrue());
  ASSERT_EQ(scope->FormPodgladZbiorczyPozycje.size(), 3u);
  // `get` counts from 1, so this is the second person, the same one as `aPozycje[1]` further down.
  // Column 1 holds the name, surname first, and column 3 the PESEL.
  EXPECT_EQ(scope->FormPodgladZbiorczyPozycje.get(2).get(1), Value("Wiśniewski Piotr"));
  EXPECT_EQ(scope->FormPodgladZbiorczyPozycje.get(3).get(3), Value("02070803628"));
  EXPECT_EQ(scope->FormPodgladZbiorczyNr, Value(1));
  auto d = scope->FormPodgladEDeklaracja.as<TestDeklaracja>();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->lZbiorcza);
  EXPECT_EQ(d->aPozycje[1]->cKodUrzedu, "1471");
  Value t;
  d->PrzywrocPozycje("P_28", t, d->aPozycje[2].get());
  EXPECT_EQ(t, Value("2"));
  EXPECT_EQ(scope->FormEdeklaracjaNumerReferencyjny, Value("REF-42"));
  EXPECT_EQ(scope->FormEdeklaracjaPodpisImie, Value("Łucja"));
  EXPECT_EQ(scope->FormEdeklaracjaPodpisNazwisko, Value("Żółkiewska"));
  EXPECT_EQ(scope->FormEdeklaracjaPodpisData, Value(Date::of(2021, 2, 15)));
  // The preview opens on entry 1; this moves it to entry 2 of three, so number 4 below is out of
  // range and refused.
  ASSERT_TRUE(showCollectivePreviewPosition(2).isOk());
  EXPECT_EQ(scope->FormPodgladZbiorczyNr, Value(2));
  EXPECT_FALSE(showCollectivePreviewPosition(4).isOk());
  // One line for opening and one for the move to entry 2. The refused move adds none, so the form
  // is not refilled for an entry that does not exist.
  EXPECT_EQ(TestDeklaracja::obejrzane, (std::vector<std::string>{"shown REF-42", "refill "}));
  EXPECT_TRUE(scope->recordingUi().messages.empty());

  // A failed preview both returns a failed status and shows one failure message, unlike the
  // refused move above, which left the message list empty.
  EXPECT_FALSE(previewSignedDeclarationText("<x/>", "x.xml", "R").isOk());
  ASSERT_EQ(scope->recordingUi().messages.size(), 1u);
  EXPECT_EQ(scope->recordingUi().messages[0].kind, MessageKind::Failure);
}

}  // namespace
}  // namespace edecl_test
