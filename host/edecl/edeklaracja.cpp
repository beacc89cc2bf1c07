// File: host/edecl/edeklaracja.cpp
//
// The e-declaration base: positions, checks, restoring, the document and
// `Aktywuj` (see edeklaracja.h).
#include "host/edecl/edeklaracja.h"

#include <algorithm>
#include <cstdio>

#include "host/edecl/official_codes.h"
#include "host/form/form_access.h"
#include "host/runtime/error.h"
#include "host/runtime/output_file.h"
#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/rounding.h"
#include "host/vars/host.h"

namespace host {

TAXSLIP_DEFINE_CLASS(EDeklaracjaCel, "EDeklaracjaCel", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPozycjaZbiorcza, "EDeklaracjaPozycjaZbiorcza", EDeklaracjaCel::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaZalacznik, "EDeklaracjaZalacznik", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracja, "EDeklaracja", EDeklaracjaCel::Class())

const ClassObject& EDEKLARACJA() { return EDeklaracja::Class(); }

void EDeklaracjaZalacznik::StworzXML(const XmlElementRef&) {}

// --- the ordered list -----------------------------------------------------

namespace {

struct Klucz {
  bool numeryczna;
  long numer;
  std::string reszta;
};

Klucz klucz(const std::string& n) {
  if (n.size() > 2 && (n[0] == 'P' || n[0] == 'p') && n[1] == '_') {
    size_t i = 2;
    long num = 0;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9' && i < 12) num = num * 10 + (n[i++] - '0');
    if (i > 2) return {true, num, n.substr(i)};
  }
  return {false, 0, n};
}

}  // namespace

bool positionNameBefore(const std::string& a, const std::string& b) {
  Klucz ka = klucz(a), kb = klucz(b);
  if (ka.numeryczna != kb.numeryczna) return ka.numeryczna;
  if (ka.numer != kb.numer) return ka.numer < kb.numer;
  return ka.reszta < kb.reszta;
}

void EDeklaracjaListaPozycji::ustaw(EDeklaracjaPozycja pozycja) {
  auto it = std::lower_bound(pozycje_.begin(), pozycje_.end(), pozycja.nazwa,
                             [](const EDeklaracjaPozycja& p, const std::string& n) {
                               return positionNameBefore(p.nazwa, n);
                             });
  if (it != pozycje_.end() && it->nazwa == pozycja.nazwa) {
    *it = std::move(pozycja);
    return;
  }
  pozycje_.insert(it, std::move(pozycja));
}

const EDeklaracjaPozycja* EDeklaracjaListaPozycji::znajdz(const std::string& nazwa) const {
  auto it = std::lower_bound(pozycje_.begin(), pozycje_.end(), nazwa,
                             [](const EDeklaracjaPozycja& p, const std::string& n) {
                               return positionNameBefore(p.nazwa, n);
                             });
  return it != pozycje_.end() && it->nazwa == nazwa ? &*it : nullptr;
}

std::vector<const EDeklaracjaPozycja*> EDeklaracjaListaPozycji::zapisywane() const {
  std::vector<const EDeklaracjaPozycja*> out;
  for (const auto& p : pozycje_)
    if (p.lZawsze || !p.pusta) out.push_back(&p);
  return out;
}

// --- values ---------------------------------------------------------------

namespace {

double liczba(const Value& v) {
  if (v.isNumber()) return v.number();
  if (v.isText()) return textToNumber(v.text());
  if (v.isLogical()) return v.logical() ? 1 : 0;
  return 0;
}

std::string kwota(double x, int miejsca) {
  double r = ZAOKRAGLIJ(x, miejsca);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", miejsca, r);
  return buf;
}

std::string outputFileName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  if (trim(name).empty()) name = "e-deklaracja";
  return name + ".xml";
}

}  // namespace

// --- the declaration --------------------------------------------------------

EDeklaracja::EDeklaracja() = default;

EDeklaracjaCel& EDeklaracja::defaultTarget() {
  if (otwarta_) return *otwarta_;
  return *this;
}

void EDeklaracja::dropFinishedBuild() {
  if (!zbudowana_) return;
  zbudowana_ = false;
  aPozycjeSzczegolowe.wyczysc();
  aPozycje.clear();
  aZalaczniki.clear();
  otwarta_.reset();
}

void EDeklaracja::dodaj(const std::string& nazwa, std::string tresc, bool pusta, const Value& flaga,
                        EDeklaracjaCel* cel) {
  dropFinishedBuild();
  EDeklaracjaCel& c = cel ? *cel : defaultTarget();
  c.aPozycjeSzczegolowe.ustaw({nazwa, std::move(tresc), flaga.isTrue(), pusta});
}

void EDeklaracja::DodajPozycje(const std::string& nazwa, const Value& wartosc, const Value& flaga, EDeklaracjaCel* cel) {
  std::string t;
  if (wartosc.isText())
    t = wartosc.text();
  else if (wartosc.isNumber())
    t = trim(numberToText(wartosc.number()));
  else if (wartosc.isDate())
    t = wartosc.date().textIso();
  bool pusta = trim(t).empty();
  dodaj(nazwa, t, pusta, flaga, cel);
}

void EDeklaracja::DodajPozycjeKwote2Nieujemna(const std::string& nazwa, const Value& wartosc, const Value& flaga,
                                             EDeklaracjaCel* cel) {
  double x = ZAOKRAGLIJ(liczba(wartosc), 2);
  if (x < 0) aUwagi.push_back("Kwota w pozycji " + nazwa + " nie może być ujemna: " + kwota(x, 2));
  dodaj(nazwa, kwota(x, 2), x == 0, flaga, cel);
}

void EDeklaracja::DodajPozycjeKwoteCNieujemna(const std::string& nazwa, const Value& wartosc, const Value& flaga,
                                             EDeklaracjaCel* cel) {
  double x = ZAOKRAGLIJ(liczba(wartosc), 0);
  if (x < 0) aUwagi.push_back("Kwota w pozycji " + nazwa + " nie może być ujemna: " + kwota(x, 0));
  dodaj(nazwa, kwota(x, 0), x == 0, flaga, cel);
}

void EDeklaracja::DodajPozycjeKwoteC(const std::string& nazwa, const Value& wartosc, const Value& flaga,
                                    EDeklaracjaCel* cel) {
  double x = ZAOKRAGLIJ(liczba(wartosc), 0);
  dodaj(nazwa, kwota(x, 0), x == 0, flaga, cel);
}

void EDeklaracja::DodajPozycjeWyborTakNie(const std::string& nazwa, const Value& wartosc, const Value& flaga,
                                         EDeklaracjaCel* cel) {
  double x = ZAOKRAGLIJ(liczba(wartosc), 0);
  dodaj(nazwa, kwota(x, 0), x == 0, flaga, cel);
}

std::shared_ptr<EDeklaracjaPozycjaZbiorcza> EDeklaracja::DodajPozycjeZbiorcza() {
  dropFinishedBuild();
  otwarta_ = std::make_shared<EDeklaracjaPozycjaZbiorcza>();
  aPozycje.push_back(otwarta_);
  return otwarta_;
}

void EDeklaracja::ZamknijPozycjeZbiorcza() {
  if (otwarta_) otwarta_->aPozycjeSzczegolowe.dopasuj();
  otwarta_.reset();
}

void EDeklaracja::DodajZalacznik(const std::shared_ptr<EDeklaracjaZalacznik>& zalacznik) {
  dropFinishedBuild();
  if (zalacznik) aZalaczniki.push_back(zalacznik);
}

std::shared_ptr<EDeklaracjaZalacznik> EDeklaracja::ZnajdzZalacznik(const ClassObject& klasa) const {
  for (const auto& z : aZalaczniki)
    if (z->classObject().isDerivedFrom(klasa)) return z;
  return nullptr;
}

// --- checks ---------------------------------------------------------------

bool EDeklaracja::WymaganaTresc(const Value& wartosc, const std::string& uwaga) {
  bool jest = (wartosc.isText() && !trim(wartosc.text()).empty()) || wartosc.isNumber() ||
              (wartosc.isDate() && !wartosc.date().empty());
  if (!jest) aUwagi.push_back(uwaga);
  return jest;
}

bool EDeklaracja::WymaganaWartoscNiezerowa(const Value& wartosc, const std::string& uwaga) {
  Value v = wartosc;
  if (v.isArray() && v.size() >= 2) {
    Value strony = current().F;
    FormPageAccess* strona = stronaFormularza(strony.get(static_cast<size_t>(liczba(v.get(1)))));
    v = strona ? Value(strona->trescPola(static_cast<size_t>(liczba(v.get(2))))) : Value();
  }
  bool jest = false;
  if (v.isNumber()) jest = v.number() != 0;
  if (v.isText()) jest = textToNumber(trim(v.text())) != 0;
  if (v.isLogical()) jest = v.logical();
  if (v.isDate()) jest = !v.date().empty();
  if (!jest) aUwagi.push_back(uwaga);
  return jest;
}

// --- restoring ------------------------------------------------------------

void EDeklaracja::PrzywrocPozycje(const std::string& nazwa, Value& tekst, EDeklaracjaCel* cel) const {
  const EDeklaracjaCel& c = cel ? *cel : static_cast<const EDeklaracjaCel&>(*this);
  const EDeklaracjaPozycja* p = c.aPozycjeSzczegolowe.znajdz(nazwa);
  tekst = p ? p->tresc : std::string();
}

void EDeklaracja::PrzywrocPozycjeZMapy(double n, EDeklaracjaCel* cel) const {
  BoxMapAccess* mapa = biezacaMapa();
  if (!mapa) throw RuntimeError("PrzywrocPozycjeZMapy: FMapa holds no box map");
  Value t;
  PrzywrocPozycje("P_" + trim(numberToText(n)), t, cel);
  mapa->P(n, t);
}

std::string EDeklaracja::PrzywrocDate(const std::string& data, const std::string& format) const {
  std::optional<Date> d = Date::parse(trim(data));
  if (!d || d->empty()) return "";
  bool bezKresek = format.empty() ? lDataFormularzaBezKresek : format == "DDMMYYYY";
  return bezKresek ? d->textCompact() : d->textDashed();
}

// --- hooks ----------------------------------------------------------------

std::shared_ptr<EDeklaracja> EDeklaracja::Stworz() {
  otwarta_.reset();
  zbudowana_ = true;
  return std::static_pointer_cast<EDeklaracja>(shared_from_this());
}

XmlElementRef EDeklaracja::StworzXML() {
  if (!dokument_) dokument_ = edecl::XmlDocument::make();
  return dokument_->root("Deklaracja");
}

Value EDeklaracja::StworzPoPodmiocieXML(const XmlElementRef&) { return Value(ObjectRef(dokument_)); }

std::string EDeklaracja::PobierzKodSystemowy() {
  if (oNaglowek && oNaglowek->oKodFormularza) return oNaglowek->oKodFormularza->cKodSystemowy;
  return "";
}

std::string EDeklaracja::PobierzKodNazwe() {
  if (oNaglowek && oNaglowek->oKodFormularza) return oNaglowek->oKodFormularza->cKodFormularza;
  return "Nieokreślony";
}

Value EDeklaracja::WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) {
  return Value(shared_from_this());
}

bool EDeklaracja::MoznaObejrzecFormularz() { return false; }

Value EDeklaracja::ObejrzyjFormularz(const Value&, const Value&, const Value&, const Value&) { return {}; }

void EDeklaracja::addPositions(const XmlElementRef& parent, const EDeklaracjaListaPozycji& lista) const {
  auto zapis = lista.zapisywane();
  if (zapis.empty()) return;
  auto e = parent->addChild("PozycjeSzczegolowe");
  for (const EDeklaracjaPozycja* p : zapis) e->addChild(p->nazwa, p->tresc);
}

Result<std::string> EDeklaracja::ZbudujXML() {
  dokument_ = edecl::XmlDocument::make();
  XmlElementRef root = StworzXML();
  if (!root || !root->exists()) return Status(StatusCode::Invalid, "e-deklaracja: StworzXML answered no root element");
  if (oNaglowek) oNaglowek->StworzXML(root);
  if (oPodmiot) oPodmiot->StworzXML(root, "Podmiot1");
  StworzPoPodmiocieXML(root);
  for (const auto& pozycja : aPozycje) {
    auto e = root->addChild(kElementPozycjiZbiorczej);
    if (!pozycja->cKodUrzedu.empty()) e->addChild("KodUrzedu", pozycja->cKodUrzedu);
    if (pozycja->oPodatnik) pozycja->oPodatnik->StworzXML(e, "Podmiot2");
    addPositions(e, pozycja->aPozycjeSzczegolowe);
  }
  addPositions(root, aPozycjeSzczegolowe);
  if (!trim(cPouczenie).empty()) root->addChild(cElementPouczenia, trim(cPouczenie));
  if (!trim(cOswiadczenie).empty()) root->addChild("Oswiadczenie", cOswiadczenie);
  if (!aZalaczniki.empty()) {
    auto z = root->addChild("Zalaczniki");
    for (const auto& zalacznik : aZalaczniki) zalacznik->StworzXML(z);
  }
  Result<std::string> text = dokument_->text();
  // Texts from the tables may hold what the document cannot carry: it was
  // left out, and the remarks say where and what was written.
  for (const edecl::XmlDocument::CleanedText& c : dokument_->cleanedTexts()) {
    std::string uwaga = "Z pozycji " + c.name +
                        " usunięto znaki, których nie można zapisać w e-deklaracji (znaki sterujące lub bajty spoza "
                        "UTF-8); zapisano: \"" + c.kept + "\"";
    if (std::find(aUwagi.begin(), aUwagi.end(), uwaga) == aUwagi.end()) aUwagi.push_back(std::move(uwaga));
  }
  dokument_.reset();  // the tree is not needed once written
  return text;
}

void EDeklaracja::DodajWierszeUwag(EDeklaracjaWiersze& w) const {
  if (aUwagi.empty()) return;
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Uwagi");
  for (const std::string& uwaga : aUwagi) {
    w.NowyWierszPola();
    w.DodajPole(20, 400, uwaga, Value(), true);
  }
}

Value EDeklaracja::Aktywuj() {
  Host& host = current();
  // Without every code list the document would differ from the one the lists
  // give (a country code left out, a Polish address written as a foreign
  // one): the step stops before anything is built.
  host.service<OfficialCodeLists>().require();
  EDeklaracjaOkno okno;
  try {
    Stworz();
    Result<std::string> xml = ZbudujXML();
    if (!xml) {
      NIEPOWODZENIE("Nie udało się utworzyć dokumentu e-deklaracji: " + xml.status().message());
      return {};
    }
    okno.xml = xml.value();
    auto wiersze = std::make_shared<EDeklaracjaWiersze>();
    WypelnijWierszeIntefejsu(*wiersze);
    // An edition whose rows show no remarks still lets the user see them
    // (a negative amount, a required value missing), after its rows.
    const bool pokazane = std::any_of(wiersze->wiersze().begin(), wiersze->wiersze().end(), [](const auto& w) {
      return w.rodzaj == EDeklaracjaWiersz::Rodzaj::Opis && !w.elementy.empty() && w.elementy[0].tresc == "Uwagi";
    });
    if (!pokazane) DodajWierszeUwag(*wiersze);
    okno.wiersze = wiersze->wiersze();
    okno.tekst = wiersze->tekst();
    okno.nazwa = PobierzKodNazwe();
    okno.kodSystemowy = PobierzKodSystemowy();
  } catch (const RuntimeError& e) {
    NIEPOWODZENIE(std::string("Nie udało się utworzyć e-deklaracji: ") + e.what());
    return {};
  }
  okno.plik = host.ui().chooseOutputFile(outputFileName(okno.nazwa));
  if (okno.plik) {
    // Written whole or not at all: a failed write leaves the previous file.
    const Status written = writeOutputFile(*okno.plik, okno.xml);
    if (!written) {
      NIEPOWODZENIE("Nie można zapisać e-deklaracji do pliku " + *okno.plik + " (" + written.message() + ")");
      okno.bladZapisu = written.message();
      okno.plik.reset();
    }
  }
  host.service<EDeklaracjaOkna>().okna.push_back(std::move(okno));
  return {};
}

// --- form access ----------------------------------------------------------

BoxMapAccess* biezacaMapa() {
  const Value& m = current().FMapa;
  if (!m.isObject()) return nullptr;
  return dynamic_cast<BoxMapAccess*>(m.object().get());
}

FormPageAccess* stronaFormularza(const Value& page) {
  if (!page.isObject()) return nullptr;
  return dynamic_cast<FormPageAccess*>(page.object().get());
}

}  // namespace host
