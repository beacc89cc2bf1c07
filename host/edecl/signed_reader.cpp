// File: host/edecl/signed_reader.cpp
//
// Reading a signed e-declaration into a declaration object (see
// signed_reader.h).
#include "host/edecl/signed_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include "host/edecl/libxml_errors.h"
#include "host/edecl/ordzu.h"
#include "host/edecl/registry.h"
#include "host/edecl/signature.h"
#include "host/edecl/signed_stream.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace host {

namespace {

bool isNamed(xmlNodePtr n, const char* local) { return xmlStrEqual(n->name, BAD_CAST local); }

const xmlChar* uri(xmlNodePtr n) { return n->ns ? n->ns->href : nullptr; }

// Two absent namespaces count as the same one; an absent and a present one do not match.
bool inSameNamespace(xmlNodePtr n, const xmlChar* ns) {
  const xmlChar* u = uri(n);
  if (!u || !ns) return !u && !ns;
  return xmlStrEqual(u, ns);
}

// Takes the text of the whole subtree, nested elements included, and trims it.
std::string textOf(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return trim(s);
}

// Looks for an attribute without a namespace. A missing attribute and an empty one both give "".
std::string attribute(xmlNodePtr n, const char* name) {
  xmlChar* v = xmlGetNoNsProp(n, BAD_CAST name);
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

// The first element child of `n` with that local name (in the namespace
// `ns` when `inFormNamespace`, in any namespace otherwise).
xmlNodePtr firstChild(xmlNodePtr n, const char* local, const xmlChar* ns = nullptr, bool inFormNamespace = false) {
  // A null n gives nullptr, so lookups can be chained: a missing parent ends as an empty text and
  // needs no check on the way.
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && isNamed(c, local) && (!inFormNamespace || inSameNamespace(c, ns))) return c;
  return nullptr;
}

std::string childText(xmlNodePtr n, const char* local) {
  xmlNodePtr c = firstChild(n, local);
  return c ? textOf(c) : std::string();
}

Status missing(const std::string& what) {
  return Status(StatusCode::Invalid, "Plik nie jest poprawną e-deklaracją: brak " + what + ".");
}

// Reads the identifier of a payer or a taxpayer. OsobaNiefizyczna is looked for first; with
// neither element the answer is nullptr, which the caller has to handle. A null formTemplate
// selects the base class for a natural person.
std::shared_ptr<EDeklaracjaIdentyfikator> person(xmlNodePtr subject, const DeclarationTemplate* formTemplate) {
  if (xmlNodePtr o = firstChild(subject, "OsobaNiefizyczna")) {
    auto id = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    id->cNIP = childText(o, "NIP");
    id->cPelnaNazwa = childText(o, "PelnaNazwa");
    id->cREGON = childText(o, "REGON");
    return id;
  }
  xmlNodePtr o = firstChild(subject, "OsobaFizyczna");
  if (!o) return nullptr;
  auto id = formTemplate && formTemplate->taxpayer ? formTemplate->taxpayer()
                                                   : std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  // A factory that answers null falls back to the base class, so id can be used below without a
  // check.
  if (!id) id = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  bool nip = false, pesel = false;
  for (xmlNodePtr c = o->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    std::string t = textOf(c);
    if (isNamed(c, "NIP")) id->cNIP = t, nip = true;
    else if (isNamed(c, "PESEL")) id->cPESEL = t, pesel = true;
    else if (isNamed(c, "ImiePierwsze")) id->cImiePierwsze = t;
    else if (isNamed(c, "Nazwisko")) id->cNazwisko = t;
    else if (isNamed(c, "DataUrodzenia")) id->cDataUrodzenia = t;
    else id->WczytajDodatkowyElement(reinterpret_cast<const char*>(c->name), t, attribute(c, "poz"));
  }
  // The choice is set when exactly one of the two elements is there: 0 for NIP, 1 for PESEL. With
  // both or neither, the object keeps the value it was made with. Presence counts here, so an
  // empty element is enough.
  if (nip != pesel) id->nWyborNIPPESEL = nip ? 0 : 1;
  return id;
}

void readAddressField(EDeklaracjaAdresSzczegolowy& a, EDeklaracjaAdresPolski* polish, xmlNodePtr c) {
  std::string t = textOf(c), position = attribute(c, "poz");
  // Pairs each element name with the member for its text and the member for its "poz" number, so a
  // further common address field needs just one more row.
  struct {
    const char* n;
    std::string *v, *p;
  } fields[] = {{"KodKraju", &a.cKodKraju, &a.cKodKraju_Poz},       {"Ulica", &a.cUlica, &a.cUlica_Poz},
                {"NrDomu", &a.cNrDomu, &a.cNrDomu_Poz},             {"NrLokalu", &a.cNrLokalu, &a.cNrLokalu_Poz},
                {"Miejscowosc", &a.cMiejscowosc, &a.cMiejscowosc_Poz}, {"KodPocztowy", &a.cKodPocztowy, &a.cKodPocztowy_Poz}};
  for (auto& p : fields)
    if (isNamed(c, p.n)) *p.v = t, *p.p = position;
  // A foreign address comes with a null polish and has no place for the four fields below.
  if (!polish) return;
  if (isNamed(c, "Wojewodztwo")) polish->cWojewodztwo = t, polish->cWojewodztwo_Poz = position;
  if (isNamed(c, "Powiat")) polish->cPowiat = t, polish->cPowiat_Poz = position;
  if (isNamed(c, "Gmina")) polish->cGmina = t, polish->cGmina_Poz = position;
  if (isNamed(c, "Poczta")) polish->cPoczta = t, polish->cPoczta_Poz = position;
}

std::shared_ptr<EDeklaracjaAdres> readAddress(xmlNodePtr subject) {
  xmlNodePtr k = nullptr;
  // Matches by the prefix "Adres", as the element's full name differs with the kind of address;
  // the first match is taken.
  for (xmlNodePtr c = subject->children; c && !k; c = c->next)
    if (c->type == XML_ELEMENT_NODE && xmlStrncmp(c->name, BAD_CAST "Adres", 5) == 0) k = c;
  if (!k) return nullptr;
  auto container = std::make_shared<EDeklaracjaAdres>(isNamed(k, "AdresSiedziby"));
  container->cRodzajAdresu = attribute(k, "rodzajAdresu");
  // The fields may stand in AdresPol, in AdresZagr or directly in the address element. In the last
  // case the country code decides: "pl" or "PL" makes a Polish address, while another code or none
  // makes a foreign one.
  xmlNodePtr source = firstChild(k, "AdresPol");
  bool isPolish = source != nullptr;
  if (!source) source = firstChild(k, "AdresZagr");
  bool inContainer = !source;
  if (inContainer) {
    source = k;
    isPolish = upperCase(childText(k, "KodKraju")) == "PL";
  }
  std::shared_ptr<EDeklaracjaAdresSzczegolowy> a;
  EDeklaracjaAdresPolski* polish = nullptr;
  if (isPolish) {
    auto p = std::make_shared<EDeklaracjaAdresPolski>();
    // Points to the same object that `a` owns, and gives readAddressField access to the members
    // that the common address type lacks.
    polish = p.get();
    a = p;
  } else {
    a = std::make_shared<EDeklaracjaAdresZagraniczny>();
  }
  // Keeps the shape that was read, with or without an inner element, together with the address.
  a->lTworzWewnatrzKontenera = inContainer;
  for (xmlNodePtr c = source->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) readAddressField(*a, polish, c);
  container->oAdres = a;
  return container;
}

// Used for the taxpayer of an ordinary declaration and for that of a collective position. The
// identifier or the address may come back null and is stored as such.
std::shared_ptr<EDeklaracjaOsobaFizyczna> readTaxpayer(xmlNodePtr p, const DeclarationTemplate& formTemplate) {
  auto o = std::make_shared<EDeklaracjaOsobaFizyczna>();
  o->cRola = attribute(p, "rola");
  o->cPoz = attribute(p, "poz");
  o->oOsoba = person(p, &formTemplate);
  o->oAdres = readAddress(p);
  return o;
}

// The target tells whose positions these are: the declaration itself or one collective position. A
// null list adds nothing.
void readPositions(EDeklaracja& d, xmlNodePtr list, EDeklaracjaCel* target) {
  for (xmlNodePtr c = list ? list->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) d.DodajPozycje(reinterpret_cast<const char*>(c->name), textOf(c), true, target);
}

// Variant "2" selects the 2012 generation; any other text, also a missing one, selects V3.
std::shared_ptr<EDeklaracjaOrdZu> readOrdZu(xmlNodePtr z) {
  xmlNodePtr header = firstChild(z, "Naglowek");
  std::string variant = childText(header, "WariantFormularza");
  std::shared_ptr<EDeklaracjaOrdZu> o;
  if (variant == "2")
    o = std::make_shared<EDeklaracjaOrdZuV2V2012>();
  else
    o = std::make_shared<EDeklaracjaOrdZuV3>();
  // With KodFormularza present, its attribute replaces the schema version even when it is empty;
  // without the element the object keeps the version it was made with.
  if (xmlNodePtr code = firstChild(header, "KodFormularza")) o->cWersjaSchemy = attribute(code, "wersjaSchemy");
  o->setReason(childText(firstChild(z, "PozycjeSzczegolowe"), "P_13"));
  return o;
}

// Whether the declaration's namespace `ns` is one that the form's variant
// was published in.
bool isKnownNamespace(const DeclarationTemplate& formTemplate, const xmlChar* ns) {
  // An edition that registers no namespaces accepts a declaration in any, even one without a
  // namespace.
  if (formTemplate.formNamespaces.empty()) return true;
  if (!ns) return false;
  // The comparison is exact: the base address followed by a path such as "/wzor/2020/07/10/9720/"
  // must equal the whole namespace, including the final slash.
  const std::string& base = current().settings.namespaceBase;
  for (const std::string& path : formTemplate.formNamespaces)
    if (base + path == reinterpret_cast<const char*>(ns)) return true;
  return false;
}

// The declaration read from the children of its element as the stream hands
// them over, in document order. The header, the subjects, the declaration's
// own positions, the notes and the attachments are kept (as copies: they are
// small) and read at the end; each collective position goes into the
// declaration at once, or, when it comes before the header and the payer
// that make the declaration, is kept until they have come.
class DeclarationReading {
 public:
  DeclarationReading() = default;
  // The object owns the copied nodes and frees them in release(), so a copy of it would free them
  // a second time.
  DeclarationReading(const DeclarationReading&) = delete;
  DeclarationReading& operator=(const DeclarationReading&) = delete;
  ~DeclarationReading() { release(); }

  void declarationStarts(xmlNodePtr element) {
    declarationSeen_ = true;
    // Kept as a string of its own, so it does not depend on the life of the element. Without a
    // namespace ns_ stays unset and take() accepts just the children that have none either.
    if (const xmlChar* u = uri(element)) ns_ = reinterpret_cast<const char*>(u);
  }

  void take(xmlNodePtr c) {
    // Children in another namespace, such as a signature inside the declaration, are passed over.
    if (c->type != XML_ELEMENT_NODE || !inSameNamespace(c, ns())) return;
    if (isNamed(c, kCollectivePositionElement)) {
      if (d_) {
        collectivePosition(c);
      } else if (!error_) {
        // Once preparing has failed there will be no declaration to hold positions, so later ones
        // are dropped and not collected.
        earlyPositions_.push_back(copyOf(c));
      }
      return;
    }
    // A filled slot is not overwritten: of several elements with the same name, the first counts.
    for (auto& [element, slot] : singleChildren())
      if (!*slot && isNamed(c, element)) *slot = copyOf(c);
    // Runs as soon as both elements are there, in whichever order they came. From then on
    // collective positions go straight into the declaration and need no copy.
    if (!d_ && !error_ && header_ && payer_) prepare();
  }

  // The declaration, once the whole document is read.
  Result<SignedDeclaration> result(const SignerData& signer) {
    if (!declarationSeen_) return missing("elementu Deklaracja");
    // Neither a declaration nor an error means that the header or the payer did not come.
    // Preparing now yields the message that names the missing one.
    if (!d_ && !error_) prepare();
    if (error_) return *error_;
    EDeklaracja& d = *d_;
    // A collective declaration has its taxpayers in its positions, so it needs no Podmiot2 of its
    // own.
    bool hasTaxpayer = collectiveSeen_;
    if (taxpayer_) {
      d.oPodatnik = readTaxpayer(taxpayer_, *formTemplate_);
      hasTaxpayer = true;
    }
    // Whether the declaration is collective follows from the positions found, not from its form
    // code.
    d.lZbiorcza = !d.aPozycje.empty();
    if (!hasTaxpayer) return missing("podatnika (Podmiot2)");
    readPositions(d, positions_, &d);
    // The name of the element is stored with the text, so the two spellings stay distinguishable.
    // If a document has both, Pouczenie comes second and wins.
    for (auto [element, p] : {std::pair{"Pouczenia", notices_}, std::pair{"Pouczenie", notice_}})
      if (p) d.cPouczenie = textOf(p), d.cElementPouczenia = element;
    if (statement_) d.cOswiadczenie = textOf(statement_);
    if (attachments_)
      for (xmlNodePtr c = attachments_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && isNamed(c, "Zalacznik_ORD-ZU")) d.DodajZalacznik(readOrdZu(c));
    // The qualified name calls the base class's version even if the edition's class overrides it.
    // It comes last, when the parts read from the document are in place.
    d.EDeklaracja::Stworz();
    SignedDeclaration out;
    out.declaration = d_;
    out.signer = signer;
    return out;
  }

  // Frees the copies (before the document they were made in goes).
  void release() {
    // Clearing the slots and the list makes a second call harmless: the end handler releases the
    // copies, and the destructor calls this again. The copies may share names with their
    // document's dictionary, hence the need to free them before it.
    for (auto& [element, slot] : singleChildren()) {
      if (*slot) xmlFreeNode(*slot);
      *slot = nullptr;
    }
    for (xmlNodePtr c : earlyPositions_) xmlFreeNode(c);
    earlyPositions_.clear();
  }

 private:
  const xmlChar* ns() const { return ns_ ? BAD_CAST ns_->c_str() : nullptr; }

  // Holds the addresses of the members, so take() can fill them and release() can clear them
  // through one table. An element added here is collected and freed without further code; the
  // array's size has to grow with it.
  std::array<std::pair<const char*, xmlNodePtr*>, 8> singleChildren() {
    return {{{"Naglowek", &header_},
             {"Podmiot1", &payer_},
             {"Podmiot2", &taxpayer_},
             {"PozycjeSzczegolowe", &positions_},
             {"Pouczenia", &notices_},
             {"Pouczenie", &notice_},
             {"Oswiadczenie", &statement_},
             {"Zalaczniki", &attachments_}}};
  }

  // The 1 asks for a deep copy, with attributes, namespaces and the whole subtree.
  static xmlNodePtr copyOf(xmlNodePtr c) { return xmlDocCopyNode(c, c->doc, 1); }

  // The header and the payer make the declaration; the collective
  // positions that came before them go into it now.
  void prepare() {
    Result<std::shared_ptr<EDeklaracja>> d = headerAndPayer();
    if (!d) {
      // The early positions stay in their list here; release() frees them.
      error_ = d.status();
      return;
    }
    // Must be set before the loop, as collectivePosition() writes into d_.
    d_ = d.value();
    for (xmlNodePtr c : earlyPositions_) {
      collectivePosition(c);
      xmlFreeNode(c);
    }
    earlyPositions_.clear();
  }

  // The checks run in a fixed order, and the first that fails gives the user's message: header,
  // form code, supported variant, namespace, payer, and last the payer's own data.
  Result<std::shared_ptr<EDeklaracja>> headerAndPayer() {
    xmlNodePtr header = header_;
    if (!header) return missing("nagłówka (Naglowek)");
    // The form code has to be in the declaration's namespace, while fields such as the variant and
    // the year are found by local name alone.
    xmlNodePtr codeElement = firstChild(header, "KodFormularza", ns(), true);
    if (!codeElement || textOf(codeElement).empty()) return missing("kodu formularza (KodFormularza)");
    std::string code = textOf(codeElement);
    std::string variant = childText(header, "WariantFormularza");
    // Kept as a member because the taxpayers, read later, need its identifier factory.
    formTemplate_ = findDeclarationTemplate(code, variant);
    if (!formTemplate_ || !formTemplate_->declaration)
      return Status(StatusCode::NotFound, "Nie można obejrzeć e-deklaracji " + code + " w wariancie " +
                                              (variant.empty() ? "(brak)" : variant) +
                                              ": ten formularz nie jest obsługiwany.");
    if (!isKnownNamespace(*formTemplate_, ns()))
      return Status(StatusCode::NotFound, "Nie można obejrzeć e-deklaracji " + code + " w wariancie " + variant +
                                              ": przestrzeń nazw formularza " + (ns_ ? *ns_ : std::string("(brak)")) +
                                              " nie jest znana dla tego wariantu.");
    xmlNodePtr p1 = payer_;
    if (!p1) return missing("płatnika (Podmiot1)");

    auto d = formTemplate_->declaration();
    auto n = formTemplate_->header ? formTemplate_->header() : std::make_shared<EDeklaracjaNaglowek>();
    n->oKodFormularza = std::make_shared<EDeklaracjaNaglowekKodFormularza>();
    n->oKodFormularza->Stworz(code, attribute(codeElement, "kodSystemowy"), attribute(codeElement, "kodPodatku"),
                              attribute(codeElement, "rodzajZobowiazania"), attribute(codeElement, "wersjaSchemy"));
    n->cWariantFormularza = variant;
    if (xmlNodePtr purpose = firstChild(header, "CelZlozenia", ns(), true)) {
      // The purpose is marked as required because this document has the element; without it the
      // header's own defaults stand.
      n->lCelZlozeniaWymagany = true;
      n->cCelZlozenia = textOf(purpose);
      n->cCelZlozeniaPoz = attribute(purpose, "poz");
    }
    n->cRok = childText(header, "Rok");
    n->cOkresOd = childText(header, "OkresOd");
    n->cOkresDo = childText(header, "OkresDo");
    n->cKodUrzedu = childText(header, "KodUrzedu");
    d->oNaglowek = n;

    bool withAddress = false;
    // The same prefix test as in readAddress, which therefore finds an address whenever this flag
    // is set. The flag picks between the payer class with an address and the one without.
    for (xmlNodePtr c = p1->children; c; c = c->next)
      if (c->type == XML_ELEMENT_NODE && xmlStrncmp(c->name, BAD_CAST "Adres", 5) == 0) withAddress = true;
    std::shared_ptr<EDeklaracjaPodmiot> payer;
    if (withAddress) {
      auto payerWithAddress = std::make_shared<EDeklaracjaPodmiotDowolny>();
      payerWithAddress->oAdres = readAddress(p1);
      payer = payerWithAddress;
    } else {
      payer = std::make_shared<EDeklaracjaPodmiotDowolnyBezAdresu>();
    }
    payer->cRola = attribute(p1, "rola");
    // The edition's identifier factory is meant for the taxpayer, so the payer gets none and is
    // read into the base classes.
    payer->oOsoba = person(p1, nullptr);
    if (!payer->oOsoba) return missing("danych płatnika (OsobaFizyczna lub OsobaNiefizyczna)");
    d->oPodmiot = payer;
    return d;
  }

  // Needs d_ and formTemplate_, so it may run only after headerAndPayer() has succeeded. The
  // position is filled between the calls that open and close it in the declaration.
  void collectivePosition(xmlNodePtr c) {
    EDeklaracja& d = *d_;
    auto position = d.DodajPozycjeZbiorcza();
    position->cKodUrzedu = childText(c, "KodUrzedu");
    if (xmlNodePtr p2 = firstChild(c, "Podmiot2", ns(), true)) position->oPodatnik = readTaxpayer(p2, *formTemplate_);
    readPositions(d, firstChild(c, "PozycjeSzczegolowe", ns(), true), position.get());
    d.ZamknijPozycjeZbiorcza();
    // Set even when the position has no Podmiot2, so result() does not ask for a taxpayer in a
    // declaration with collective positions.
    collectiveSeen_ = true;
  }

  bool declarationSeen_ = false;
  std::optional<std::string> ns_;
  // Copies owned by this object, null until the element comes.
  xmlNodePtr header_ = nullptr, payer_ = nullptr, taxpayer_ = nullptr, positions_ = nullptr,
             notices_ = nullptr, notice_ = nullptr, statement_ = nullptr, attachments_ = nullptr;
  std::vector<xmlNodePtr> earlyPositions_;  // collective positions before the declaration was made
  std::optional<DeclarationTemplate> formTemplate_;
  std::shared_ptr<EDeklaracja> d_;
  // Set when preparing failed, and then d_ stays null. While both are empty, prepare() has not run
  // yet.
  std::optional<Status> error_;
  bool collectiveSeen_ = false;
};

}  // namespace

const char* const kEmptyOrTooLarge = "Plik nie jest poprawną e-deklaracją: plik jest pusty lub zbyt duży.";

Result<SignedDeclaration> readSignedDeclaration(std::string_view xml) {
  if (xml.empty() || xml.size() > kLargestDeclaration) return Status(StatusCode::Invalid, kEmptyOrTooLarge);
  // Read as a stream: a collective declaration of many thousand positions is
  // never held as a whole tree, one position at a time.
  DeclarationReading reading;
  // Stays empty until a well-formed document has been read to its end. That keeps "not XML" apart
  // from an XML document that is no valid declaration, whose error is inside the result.
  std::optional<Result<SignedDeclaration>> result;
  SignerData signer;
  edecl::DeclarationHandlers handlers;
  handlers.declaration = [&](xmlNodePtr element) { reading.declarationStarts(element); };
  handlers.child = [&](xmlNodePtr c) { reading.take(c); };
  handlers.end = [&](bool wellFormed) {
    // The signer is copied into the result at this moment, so readSignedDocument has to fill it
    // before it calls this handler.
    if (wellFormed) result = reading.result(signer);
    reading.release();
  };
  // Has to exist before the parsing starts, to gather the errors whose first line the message
  // gives.
  edecl::LibxmlErrors errors;
  if (!edecl::readSignedDocument(xml, handlers, signer) || !result) {
    // Where the text stops being XML (its first error), so that the user can find it.
    const std::string where = errors.firstLine() > 0 ? " (błąd w wierszu " + std::to_string(errors.firstLine()) + ")" : "";
    return Status(StatusCode::Invalid, "Plik nie jest poprawną e-deklaracją: to nie jest dokument XML" + where + ".");
  }
  return std::move(*result);
}

Result<std::string> readDeclarationFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "Nie można otworzyć pliku " + path);
  // With an error code the size query does not throw. If the size is unknown, the loop below still
  // stops reading once the text is over the limit.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kLargestDeclaration) return Status(StatusCode::Invalid, kEmptyOrTooLarge);
  // At most one byte past the limit, whatever the size said.
  std::string text;
  if (!ec && size > 0) text.reserve(static_cast<size_t>(size));  // read into a text of its size
  char buffer[64 * 1024];
  // The last, short read sets the stream's fail state but still delivers bytes, so gcount decides.
  // A file of 100000 bytes comes as 65536 and 34464, and the next read gives 0 and ends the loop.
  while (text.size() <= kLargestDeclaration && in.read(buffer, sizeof buffer).gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
  }
  // Reaching the end of the file does not set bad(), so this catches real read errors alone.
  if (in.bad()) return Status(StatusCode::NotFound, "Nie można odczytać pliku " + path);
  // Checked again on what was read, for a file whose size was unknown or grew in the meantime.
  if (text.size() > kLargestDeclaration) return Status(StatusCode::Invalid, kEmptyOrTooLarge);
  return text;
}

Result<SignedDeclaration> readSignedDeclarationFile(const std::string& path) {
  Result<std::string> text = readDeclarationFile(path);
  if (!text) return text.status();
  return readSignedDeclaration(text.value());
}

}  // namespace host
