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

bool nazwa(xmlNodePtr n, const char* local) { return xmlStrEqual(n->name, BAD_CAST local); }

const xmlChar* uri(xmlNodePtr n) { return n->ns ? n->ns->href : nullptr; }

bool tenSamNs(xmlNodePtr n, const xmlChar* ns) {
  const xmlChar* u = uri(n);
  if (!u || !ns) return !u && !ns;
  return xmlStrEqual(u, ns);
}

std::string tekst(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return trim(s);
}

std::string atrybut(xmlNodePtr n, const char* name) {
  xmlChar* v = xmlGetNoNsProp(n, BAD_CAST name);
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

// The first element child of `n` with that local name (in the namespace
// `ns` when `formularz`, in any namespace otherwise).
xmlNodePtr dziecko(xmlNodePtr n, const char* local, const xmlChar* ns = nullptr, bool formularz = false) {
  for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && nazwa(c, local) && (!formularz || tenSamNs(c, ns))) return c;
  return nullptr;
}

std::string childText(xmlNodePtr n, const char* local) {
  xmlNodePtr c = dziecko(n, local);
  return c ? tekst(c) : std::string();
}

Status brak(const std::string& czego) {
  return Status(StatusCode::Invalid, "Plik nie jest poprawną e-deklaracją: brak " + czego + ".");
}

std::shared_ptr<EDeklaracjaIdentyfikator> identyfikator(xmlNodePtr podmiot, const DeclarationTemplate* wzor) {
  if (xmlNodePtr o = dziecko(podmiot, "OsobaNiefizyczna")) {
    auto id = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    id->cNIP = childText(o, "NIP");
    id->cPelnaNazwa = childText(o, "PelnaNazwa");
    id->cREGON = childText(o, "REGON");
    return id;
  }
  xmlNodePtr o = dziecko(podmiot, "OsobaFizyczna");
  if (!o) return nullptr;
  auto id = wzor && wzor->taxpayer ? wzor->taxpayer() : std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  if (!id) id = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  bool nip = false, pesel = false;
  for (xmlNodePtr c = o->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    std::string t = tekst(c);
    if (nazwa(c, "NIP")) id->cNIP = t, nip = true;
    else if (nazwa(c, "PESEL")) id->cPESEL = t, pesel = true;
    else if (nazwa(c, "ImiePierwsze")) id->cImiePierwsze = t;
    else if (nazwa(c, "Nazwisko")) id->cNazwisko = t;
    else if (nazwa(c, "DataUrodzenia")) id->cDataUrodzenia = t;
    else id->WczytajDodatkowyElement(reinterpret_cast<const char*>(c->name), t, atrybut(c, "poz"));
  }
  if (nip != pesel) id->nWyborNIPPESEL = nip ? 0 : 1;
  return id;
}

void poleAdresu(EDeklaracjaAdresSzczegolowy& a, EDeklaracjaAdresPolski* pol, xmlNodePtr c) {
  std::string t = tekst(c), poz = atrybut(c, "poz");
  struct {
    const char* n;
    std::string *v, *p;
  } pola[] = {{"KodKraju", &a.cKodKraju, &a.cKodKraju_Poz},       {"Ulica", &a.cUlica, &a.cUlica_Poz},
              {"NrDomu", &a.cNrDomu, &a.cNrDomu_Poz},             {"NrLokalu", &a.cNrLokalu, &a.cNrLokalu_Poz},
              {"Miejscowosc", &a.cMiejscowosc, &a.cMiejscowosc_Poz}, {"KodPocztowy", &a.cKodPocztowy, &a.cKodPocztowy_Poz}};
  for (auto& p : pola)
    if (nazwa(c, p.n)) *p.v = t, *p.p = poz;
  if (!pol) return;
  if (nazwa(c, "Wojewodztwo")) pol->cWojewodztwo = t, pol->cWojewodztwo_Poz = poz;
  if (nazwa(c, "Powiat")) pol->cPowiat = t, pol->cPowiat_Poz = poz;
  if (nazwa(c, "Gmina")) pol->cGmina = t, pol->cGmina_Poz = poz;
  if (nazwa(c, "Poczta")) pol->cPoczta = t, pol->cPoczta_Poz = poz;
}

std::shared_ptr<EDeklaracjaAdres> adres(xmlNodePtr podmiot) {
  xmlNodePtr k = nullptr;
  for (xmlNodePtr c = podmiot->children; c && !k; c = c->next)
    if (c->type == XML_ELEMENT_NODE && xmlStrncmp(c->name, BAD_CAST "Adres", 5) == 0) k = c;
  if (!k) return nullptr;
  auto kontener = std::make_shared<EDeklaracjaAdres>(nazwa(k, "AdresSiedziby"));
  kontener->cRodzajAdresu = atrybut(k, "rodzajAdresu");
  xmlNodePtr zrodlo = dziecko(k, "AdresPol");
  bool polski = zrodlo != nullptr;
  if (!zrodlo) zrodlo = dziecko(k, "AdresZagr");
  bool wKontenerze = !zrodlo;
  if (wKontenerze) {
    zrodlo = k;
    polski = upperCase(childText(k, "KodKraju")) == "PL";
  }
  std::shared_ptr<EDeklaracjaAdresSzczegolowy> a;
  EDeklaracjaAdresPolski* pol = nullptr;
  if (polski) {
    auto p = std::make_shared<EDeklaracjaAdresPolski>();
    pol = p.get();
    a = p;
  } else {
    a = std::make_shared<EDeklaracjaAdresZagraniczny>();
  }
  a->lTworzWewnatrzKontenera = wKontenerze;
  for (xmlNodePtr c = zrodlo->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) poleAdresu(*a, pol, c);
  kontener->oAdres = a;
  return kontener;
}

std::shared_ptr<EDeklaracjaOsobaFizyczna> podatnik(xmlNodePtr p, const DeclarationTemplate& wzor) {
  auto o = std::make_shared<EDeklaracjaOsobaFizyczna>();
  o->cRola = atrybut(p, "rola");
  o->cPoz = atrybut(p, "poz");
  o->oOsoba = identyfikator(p, &wzor);
  o->oAdres = adres(p);
  return o;
}

void pozycje(EDeklaracja& d, xmlNodePtr lista, EDeklaracjaCel* cel) {
  for (xmlNodePtr c = lista ? lista->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) d.DodajPozycje(reinterpret_cast<const char*>(c->name), tekst(c), true, cel);
}

std::shared_ptr<EDeklaracjaOrdZu> zalacznik(xmlNodePtr z) {
  xmlNodePtr nag = dziecko(z, "Naglowek");
  std::string wariant = childText(nag, "WariantFormularza");
  std::shared_ptr<EDeklaracjaOrdZu> o;
  if (wariant == "2")
    o = std::make_shared<EDeklaracjaOrdZuV2V2012>();
  else
    o = std::make_shared<EDeklaracjaOrdZuV3>();
  if (xmlNodePtr kod = dziecko(nag, "KodFormularza")) o->cWersjaSchemy = atrybut(kod, "wersjaSchemy");
  o->UstawUzasadnienie(childText(dziecko(z, "PozycjeSzczegolowe"), "P_13"));
  return o;
}

// Whether the declaration's namespace `ns` is one that the form's variant
// was published in.
bool znanaPrzestrzen(const DeclarationTemplate& wzor, const xmlChar* ns) {
  if (wzor.formNamespaces.empty()) return true;
  if (!ns) return false;
  const std::string& baza = current().settings.namespaceBase;
  for (const std::string& sciezka : wzor.formNamespaces)
    if (baza + sciezka == reinterpret_cast<const char*>(ns)) return true;
  return false;
}

// The declaration read from the children of its element as the stream hands
// them over, in document order. The header, the subjects, the declaration's
// own positions, the notes and the attachments are kept (as copies: they are
// small) and read at the end; each collective position goes into the
// declaration at once, or, when it comes before the header and the payer
// that make the declaration, is kept until they have come.
class Wczytanie {
 public:
  Wczytanie() = default;
  Wczytanie(const Wczytanie&) = delete;
  Wczytanie& operator=(const Wczytanie&) = delete;
  ~Wczytanie() { zwolnij(); }

  void deklaracja(xmlNodePtr dek) {
    jestDeklaracja_ = true;
    if (const xmlChar* u = uri(dek)) ns_ = reinterpret_cast<const char*>(u);
  }

  void przyjmij(xmlNodePtr c) {
    if (c->type != XML_ELEMENT_NODE || !tenSamNs(c, ns())) return;
    if (nazwa(c, kElementPozycjiZbiorczej)) {
      if (d_) {
        collectivePosition(c);
      } else if (!blad_) {
        wczesne_.push_back(kopia(c));
      }
      return;
    }
    for (auto& [element, miejsce] : pojedyncze())
      if (!*miejsce && nazwa(c, element)) *miejsce = kopia(c);
    if (!d_ && !blad_ && naglowek_ && platnik_) przygotuj();
  }

  // The declaration, once the whole document is read.
  Result<WczytanaEDeklaracja> wynik(const DanePodpisu& podpis) {
    if (!jestDeklaracja_) return brak("elementu Deklaracja");
    if (!d_ && !blad_) przygotuj();
    if (blad_) return *blad_;
    EDeklaracja& d = *d_;
    bool jestPodatnik = zbiorcze_;
    if (podatnik_) {
      d.oPodatnik = podatnik(podatnik_, *wzor_);
      jestPodatnik = true;
    }
    d.lZbiorcza = !d.aPozycje.empty();
    if (!jestPodatnik) return brak("podatnika (Podmiot2)");
    pozycje(d, pozycje_, &d);
    for (auto [element, p] : {std::pair{"Pouczenia", pouczenia_}, std::pair{"Pouczenie", pouczenie_}})
      if (p) d.cPouczenie = tekst(p), d.cElementPouczenia = element;
    if (oswiadczenie_) d.cOswiadczenie = tekst(oswiadczenie_);
    if (zalaczniki_)
      for (xmlNodePtr c = zalaczniki_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && nazwa(c, "Zalacznik_ORD-ZU")) d.DodajZalacznik(zalacznik(c));
    d.EDeklaracja::Stworz();
    WczytanaEDeklaracja out;
    out.deklaracja = d_;
    out.podpis = podpis;
    return out;
  }

  // Frees the copies (before the document they were made in goes).
  void zwolnij() {
    for (auto& [element, miejsce] : pojedyncze()) {
      if (*miejsce) xmlFreeNode(*miejsce);
      *miejsce = nullptr;
    }
    for (xmlNodePtr c : wczesne_) xmlFreeNode(c);
    wczesne_.clear();
  }

 private:
  const xmlChar* ns() const { return ns_ ? BAD_CAST ns_->c_str() : nullptr; }

  std::array<std::pair<const char*, xmlNodePtr*>, 8> pojedyncze() {
    return {{{"Naglowek", &naglowek_},
             {"Podmiot1", &platnik_},
             {"Podmiot2", &podatnik_},
             {"PozycjeSzczegolowe", &pozycje_},
             {"Pouczenia", &pouczenia_},
             {"Pouczenie", &pouczenie_},
             {"Oswiadczenie", &oswiadczenie_},
             {"Zalaczniki", &zalaczniki_}}};
  }

  static xmlNodePtr kopia(xmlNodePtr c) { return xmlDocCopyNode(c, c->doc, 1); }

  // The header and the payer make the declaration; the collective
  // positions that came before them go into it now.
  void przygotuj() {
    Result<std::shared_ptr<EDeklaracja>> d = headerAndPayer();
    if (!d) {
      blad_ = d.status();
      return;
    }
    d_ = d.value();
    for (xmlNodePtr c : wczesne_) {
      collectivePosition(c);
      xmlFreeNode(c);
    }
    wczesne_.clear();
  }

  Result<std::shared_ptr<EDeklaracja>> headerAndPayer() {
    xmlNodePtr nag = naglowek_;
    if (!nag) return brak("nagłówka (Naglowek)");
    xmlNodePtr kodEl = dziecko(nag, "KodFormularza", ns(), true);
    if (!kodEl || tekst(kodEl).empty()) return brak("kodu formularza (KodFormularza)");
    std::string kod = tekst(kodEl);
    std::string wariant = childText(nag, "WariantFormularza");
    wzor_ = findDeclarationTemplate(kod, wariant);
    if (!wzor_ || !wzor_->declaration)
      return Status(StatusCode::NotFound, "Nie można obejrzeć e-deklaracji " + kod + " w wariancie " +
                                              (wariant.empty() ? "(brak)" : wariant) +
                                              ": ten formularz nie jest obsługiwany.");
    if (!znanaPrzestrzen(*wzor_, ns()))
      return Status(StatusCode::NotFound, "Nie można obejrzeć e-deklaracji " + kod + " w wariancie " + wariant +
                                              ": przestrzeń nazw formularza " + (ns_ ? *ns_ : std::string("(brak)")) +
                                              " nie jest znana dla tego wariantu.");
    xmlNodePtr p1 = platnik_;
    if (!p1) return brak("płatnika (Podmiot1)");

    auto d = wzor_->declaration();
    auto n = wzor_->header ? wzor_->header() : std::make_shared<EDeklaracjaNaglowek>();
    n->oKodFormularza = std::make_shared<EDeklaracjaNaglowekKodFormularza>();
    n->oKodFormularza->Stworz(kod, atrybut(kodEl, "kodSystemowy"), atrybut(kodEl, "kodPodatku"),
                              atrybut(kodEl, "rodzajZobowiazania"), atrybut(kodEl, "wersjaSchemy"));
    n->cWariantFormularza = wariant;
    if (xmlNodePtr cel = dziecko(nag, "CelZlozenia", ns(), true)) {
      n->lCelZlozeniaWymagany = true;
      n->cCelZlozenia = tekst(cel);
      n->cCelZlozeniaPoz = atrybut(cel, "poz");
    }
    n->cRok = childText(nag, "Rok");
    n->cOkresOd = childText(nag, "OkresOd");
    n->cOkresDo = childText(nag, "OkresDo");
    n->cKodUrzedu = childText(nag, "KodUrzedu");
    d->oNaglowek = n;

    bool zAdresem = false;
    for (xmlNodePtr c = p1->children; c; c = c->next)
      if (c->type == XML_ELEMENT_NODE && xmlStrncmp(c->name, BAD_CAST "Adres", 5) == 0) zAdresem = true;
    std::shared_ptr<EDeklaracjaPodmiot> platnik;
    if (zAdresem) {
      auto pd = std::make_shared<EDeklaracjaPodmiotDowolny>();
      pd->oAdres = adres(p1);
      platnik = pd;
    } else {
      platnik = std::make_shared<EDeklaracjaPodmiotDowolnyBezAdresu>();
    }
    platnik->cRola = atrybut(p1, "rola");
    platnik->oOsoba = identyfikator(p1, nullptr);
    if (!platnik->oOsoba) return brak("danych płatnika (OsobaFizyczna lub OsobaNiefizyczna)");
    d->oPodmiot = platnik;
    return d;
  }

  void collectivePosition(xmlNodePtr c) {
    EDeklaracja& d = *d_;
    auto poz = d.DodajPozycjeZbiorcza();
    poz->cKodUrzedu = childText(c, "KodUrzedu");
    if (xmlNodePtr p2 = dziecko(c, "Podmiot2", ns(), true)) poz->oPodatnik = podatnik(p2, *wzor_);
    pozycje(d, dziecko(c, "PozycjeSzczegolowe", ns(), true), poz.get());
    d.ZamknijPozycjeZbiorcza();
    zbiorcze_ = true;
  }

  bool jestDeklaracja_ = false;
  std::optional<std::string> ns_;
  xmlNodePtr naglowek_ = nullptr, platnik_ = nullptr, podatnik_ = nullptr, pozycje_ = nullptr,
             pouczenia_ = nullptr, pouczenie_ = nullptr, oswiadczenie_ = nullptr, zalaczniki_ = nullptr;
  std::vector<xmlNodePtr> wczesne_;  // collective positions before the declaration was made
  std::optional<DeclarationTemplate> wzor_;
  std::shared_ptr<EDeklaracja> d_;
  std::optional<Status> blad_;
  bool zbiorcze_ = false;
};

}  // namespace

const char* const kPustyLubZbytDuzy = "Plik nie jest poprawną e-deklaracją: plik jest pusty lub zbyt duży.";

Result<WczytanaEDeklaracja> WczytajPodpisanaEDeklaracje(std::string_view xml) {
  if (xml.empty() || xml.size() > kNajwiekszaEDeklaracja) return Status(StatusCode::Invalid, kPustyLubZbytDuzy);
  // Read as a stream: a collective declaration of many thousand positions is
  // never held as a whole tree, one position at a time.
  Wczytanie wczytanie;
  std::optional<Result<WczytanaEDeklaracja>> wynik;
  DanePodpisu podpis;
  edecl::DeclarationHandlers handlers;
  handlers.declaration = [&](xmlNodePtr dek) { wczytanie.deklaracja(dek); };
  handlers.child = [&](xmlNodePtr c) { wczytanie.przyjmij(c); };
  handlers.end = [&](bool wellFormed) {
    if (wellFormed) wynik = wczytanie.wynik(podpis);
    wczytanie.zwolnij();
  };
  edecl::LibxmlErrors bledy;
  if (!edecl::readSignedDocument(xml, handlers, podpis) || !wynik) {
    // Where the text stops being XML (its first error), so that the user can find it.
    const std::string gdzie = bledy.firstLine() > 0 ? " (błąd w wierszu " + std::to_string(bledy.firstLine()) + ")" : "";
    return Status(StatusCode::Invalid, "Plik nie jest poprawną e-deklaracją: to nie jest dokument XML" + gdzie + ".");
  }
  return std::move(*wynik);
}

Result<std::string> CzytajPlikEDeklaracji(const std::string& plik) {
  std::ifstream in(plik, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "Nie można otworzyć pliku " + plik);
  std::error_code ec;
  const auto rozmiar = std::filesystem::file_size(plik, ec);
  if (!ec && rozmiar > kNajwiekszaEDeklaracja) return Status(StatusCode::Invalid, kPustyLubZbytDuzy);
  // At most one byte past the limit, whatever the size said.
  std::string tekst;
  if (!ec && rozmiar > 0) tekst.reserve(static_cast<size_t>(rozmiar));  // read into a text of its size
  char bufor[64 * 1024];
  while (tekst.size() <= kNajwiekszaEDeklaracja && in.read(bufor, sizeof bufor).gcount() > 0) {
    tekst.append(bufor, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return Status(StatusCode::NotFound, "Nie można odczytać pliku " + plik);
  if (tekst.size() > kNajwiekszaEDeklaracja) return Status(StatusCode::Invalid, kPustyLubZbytDuzy);
  return tekst;
}

Result<WczytanaEDeklaracja> WczytajPodpisanaEDeklaracjeZPliku(const std::string& plik) {
  Result<std::string> tekst = CzytajPlikEDeklaracji(plik);
  if (!tekst) return tekst.status();
  return WczytajPodpisanaEDeklaracje(tekst.value());
}

}  // namespace host
