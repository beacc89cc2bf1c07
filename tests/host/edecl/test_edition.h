// File: tests/host/edecl/test_edition.h
//
// A small edition for the e-declaration tests, built the way the PIT-11
// (25) edition builds its declaration: its header, payer and taxpayer with
// the same prefix settings, namespaces on the root, the taxpayer written as
// Podmiot2 after the payer, and positions given by the test.
#pragma once

#include <functional>
#include <string>

#include "host/edecl/edeklaracja.h"
#include "host/edecl/ordzu.h"
#include "host/form/form_access.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"
#include "host/edecl/registry.h"

namespace edecl_test {

// The test edition attaches ORD-ZU when the (fake) attachment page in FOrdZu
// holds any text, as an edition does through the form library's check.
inline bool attachmentPageHoldsAnything() {
  // The page stays null when FOrdZu holds no object, or an object that gives no FormPageAccess.
  // Both cases then count as an empty attachment page.
  auto* page = dynamic_cast<host::FormPageAccess*>(host::current().FOrdZu.isObject() ? host::current().FOrdZu.object().get() : nullptr);
  if (!page) return false;
  // Fields are numbered from 1 up to and including liczbaPol(). The text is trimmed first, so a
  // field of blanks alone does not bring in an attachment.
  for (size_t i = 1; i <= page->liczbaPol(); ++i)
    if (!host::trim(page->trescPola(i)).empty()) return true;
  return false;
}


using namespace host;

// The base is read from the current host at each call and joined to the path with no separator, so
// a path must bring its own leading slash.
inline std::string ns(const std::string& path) { return current().settings.namespaceBase + path; }

class TestNaglowek : public EDeklaracjaNaglowek {
  TAXSLIP_CLASS(TestNaglowek)
};

class TestIdentyfikator : public EDeklaracjaIdentyfikatorOsobyFizycznej {
  TAXSLIP_CLASS(TestIdentyfikator)
 public:
  std::string cZagranicznyNrID_Wartosc, cZagranicznyNrID_Poz = "P_13";
  // The base class builds the element first, so NrId comes after the children it has written. An
  // empty value writes no NrId at all.
  XmlElementRef StworzXML(const XmlElementRef& a, const std::string& b) override {
    auto e = EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(a, b);
    if (!cZagranicznyNrID_Wartosc.empty()) e->addChild("NrId", cZagranicznyNrID_Wartosc)->setAtribute("poz", cZagranicznyNrID_Poz);
    return e;
  }
  // The reading side of StworzXML: NrId gives back both its text and its poz, which replaces the
  // default P_13, so writing the object again keeps the position that was read. Elements with
  // other names are ignored.
  void WczytajDodatkowyElement(const std::string& n, const std::string& t, const std::string& poz) override {
    if (n == "NrId") cZagranicznyNrID_Wartosc = t, cZagranicznyNrID_Poz = poz;
  }
};

// The nip is empty by default, so podatnik identifies a default person by PESEL. The birth date is
// text with the day first, which podatnik passes through PrzygotujDate.
struct Osoba {
  std::string nazwisko = "Kowalski", imie = "Jan", pesel = "02070803628", nip, urodzony = "15-03-1980";
  std::string kraj = "PL", woj = "MAZOWIECKIE", miejscowosc = "Warszawa", kod = "00-001", ulica = "Długa";
};

// Builds a complete taxpayer with both oOsoba and oAdres set. StworzPoPodmiocieXML depends on
// that, since it dereferences the two without a check.
inline std::shared_ptr<EDeklaracjaOsobaFizyczna> podatnik(const Osoba& o) {
  auto p = std::make_shared<EDeklaracjaOsobaFizyczna>();
  p->cRola = "Podatnik";
  auto id = std::make_shared<TestIdentyfikator>();
  id->Init();
  id->cNazwisko = o.nazwisko;
  id->cImiePierwsze = o.imie;
  id->cDataUrodzenia = EDeklaracja::PrzygotujDate(o.urodzony);
  // A NIP wins over a PESEL: when nip is set, choice 0 is stored and the PESEL is not copied. The
  // comma keeps both assignments under the one condition.
  if (o.nip.empty()) id->nWyborNIPPESEL = 1, id->cPESEL = o.pesel;
  else id->nWyborNIPPESEL = 0, id->cNIP = EDeklaracja::PrzygotujNIP(o.nip);
  p->oOsoba = id;
  p->oAdres = std::make_shared<EDeklaracjaAdres>(false);
  p->oAdres->cRodzajAdresu = "RAD";
  p->oAdres->lDziedziczPrzedrostek = false;
  auto a = std::make_shared<EDeklaracjaAdresPolski>();
  a->lTworzWewnatrzKontenera = true;
  a->lDziedziczPrzedrostek = false;
  a->cPrzedrostek = "";
  a->cKodKraju = EDeklaracja::PrzygotujKodKraju(o.kraj);
  a->cKodKraju_Poz = "P_19A";
  a->cWojewodztwo = o.woj;
  // Powiat, gmina and house number are the same for every person; the other address texts come
  // from Osoba.
  a->cPowiat = "Warszawa";
  a->cGmina = "Warszawa";
  a->cUlica = o.ulica;
  a->cUlica_Poz = "P_23";
  a->cNrDomu = "1";
  a->cMiejscowosc = o.miejscowosc;
  a->cKodPocztowy = o.kod;
  a->lPoczta = false;
  p->oAdres->oAdres = a;
  return p;
}

class TestDeklaracja : public EDeklaracja {
  TAXSLIP_CLASS(TestDeklaracja)
 public:
  // The positions of one taxpayer, given by the test (called with the target).
  std::function<void(TestDeklaracja&, EDeklaracjaCel*)> pozycje;
  std::vector<Osoba> osoby{Osoba{}};
  // Copied into the header only when Stworz builds one, so a test must set it before the first
  // Stworz.
  std::string cel = "1";
  // Not enough alone: the attachment page must hold some text as well.
  bool ordzu = false;

  std::shared_ptr<EDeklaracja> Stworz() override {
    // Remarks of an earlier run are dropped, so building twice does not list them twice.
    aUwagi.clear();
    // A header already present is kept, and then later changes of cel or lZbiorcza do not reach
    // it.
    if (!oNaglowek) {
      auto n = std::make_shared<TestNaglowek>();
      n->oKodFormularza = std::make_shared<EDeklaracjaNaglowekKodFormularza>();
      n->oKodFormularza->Stworz(lZbiorcza ? "PIT-11Z" : "PIT-11", "PIT-11 (25)", "PIT", "Z", lZbiorcza ? "3-1E" : "1-1E");
      n->cWariantFormularza = "25";
      n->lCelZlozeniaWymagany = true;
      n->cCelZlozenia = cel;
      n->cCelZlozeniaPoz = "P_7";
      n->cRok = "2019";
      n->cKodUrzedu = lZbiorcza ? "0000" : "1471";
      oNaglowek = n->Stworz();
    }
    cPouczenie = "1";
    auto platnik = std::make_shared<EDeklaracjaPodmiotDowolnyBezAdresu>();
    platnik->cRola = "Płatnik/Składający";
    auto firma = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    firma->cNIP = PrzygotujNIP("526-000-12-46");
    // Quotes, an ampersand, angle brackets and Polish letters, so that the written XML depends on
    // correct escaping and encoding.
    firma->cPelnaNazwa = "Firma \"Zakład\" & <Syn> Łódź";
    platnik->oOsoba = firma;
    oPodmiot = platnik;
    // A single declaration takes only the first person, so osoby must not be empty here. The
    // callback runs once oPodatnik is set and gets the declaration itself as the target.
    if (!lZbiorcza) {
      oPodatnik = podatnik(osoby.front());
      if (pozycje) pozycje(*this, this);
    } else {
      // Each person gets a position of their own. The callback must run between
      // DodajPozycjeZbiorcza and ZamknijPozycjeZbiorcza, with that position as its target.
      for (const Osoba& o : osoby) {
        auto p = DodajPozycjeZbiorcza();
        p->oPodatnik = podatnik(o);
        p->cKodUrzedu = "1471";
        // The message names the person because one collective declaration can hold several.
        WymaganaWartoscNiezerowa(p->cKodUrzedu, "Brakujący kod urzędu dla " + o.nazwisko);
        if (pozycje) pozycje(*this, p.get());
        ZamknijPozycjeZbiorcza();
      }
    }
    // Added before the base class's Stworz runs, so the attachment is already in place for it.
    if (ordzu && attachmentPageHoldsAnything()) DodajZalacznik(std::make_shared<EDeklaracjaOrdZuV3>(Value(), Value(), "4-0E"));
    return EDeklaracja::Stworz();
  }
  XmlElementRef StworzXML() override {
    auto root = EDeklaracja::StworzXML();
    std::string f = ns(lZbiorcza ? "/wzor/2020/07/10/9719/" : "/wzor/2020/07/10/9720/");
    // The default namespace and tns are bound to the same URI, so names without a prefix and names
    // with tns: belong to one namespace.
    root->setAtribute("xmlns", f);
    root->setAtribute("xmlns:tns", f);
    root->setAtribute("xmlns:etd", ns("/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/"));
    root->setAtribute("xmlns:zzu", ns("/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/"));
    return root;
  }
  Value StworzPoPodmiocieXML(const XmlElementRef& parent) override {
    // Called before the taxpayer is written, so whatever the base class adds here comes ahead of
    // Podmiot2.
    Value doc = EDeklaracja::StworzPoPodmiocieXML();
    auto prefixes = [](const std::shared_ptr<EDeklaracjaOsobaFizyczna>& p) {
      p->cPrzedrostekDlaDzieci = "";
      p->oOsoba->cPrzedrostekDlaDzieci = "etd:";
      p->oAdres->cPrzedrostekDlaDzieci = "etd:";
    };
    if (oPodatnik) {
      prefixes(oPodatnik);
      oPodatnik->StworzXML(parent, "Podmiot2");
    }
    // Positions only get their prefixes here; this method does not write them.
    for (auto& p : aPozycje)
      if (p->oPodatnik) prefixes(p->oPodatnik);
    return doc;
  }
  std::string PobierzKodSystemowy() override {
    std::string base = EDeklaracja::PobierzKodSystemowy();
    return lZbiorcza ? "PIT-11Z (25)" : base;
  }
  std::string PobierzKodNazwe() override {
    std::string n = EDeklaracja::PobierzKodNazwe();
    // Adds the NIP, or the PESEL when there is no NIP, then surname and first name. Without
    // oPodatnik the name stays as the base class gives it.
    if (oPodatnik)
      if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba))
        n += " dla " + (o->cNIP.empty() ? o->cPESEL : o->cNIP) + " " + o->cNazwisko + " " + o->cImiePierwsze;
    return n;
  }
  Value WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) override {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "Rok");
    w.DodajOpis(90, "Urząd Skarbowy");
    w.NowyWierszPola();
    // The offsets 20 and 90 repeat those of the description row, so each field stands under its
    // label.
    w.DodajPole(20, 50, oNaglowek->cRok);
    w.DodajPole(90, 300, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu), SprawdzKodUrzedu(oNaglowek->cKodUrzedu, 7));
    w.NowyWierszOpisu();
    w.DodajOpis(20, "Płatnik/Składający");
    oPodmiot->WypelnijWierszeIntefejsu(w);
    if (!aUwagi.empty()) {
      w.NowyWierszOpisu();
      w.DodajOpis(20, "Uwagi");
      for (const auto& u : aUwagi) {
        w.NowyWierszPola();
        w.DodajPole(20, 400, u, Value(), true);
      }
    }
    return Value(shared_from_this());
  }
  bool MoznaObejrzecFormularz() override { return true; }
  // What the preview was given, for the tests.
  inline static std::vector<std::string> obejrzane;
  // Shows no window: it fills the host's preview variables and logs a "shown" line. The log is
  // static, so it is shared by all declarations and keeps its lines until a test clears it.
  Value ObejrzyjFormularz(const Value& nr, const Value& v1, const Value& v2, const Value& v3) override {
    Host& h = current();
    h.FormEdeklaracjaPodgladu = Value(shared_from_this());
    h.FormEdeklaracjaNumerReferencyjny = nr;
    PobierzDanePodpisuZXMLPodpisanego(v1, v2, v3, h.FormEdeklaracjaPodpisImie, h.FormEdeklaracjaPodpisNazwisko,
                                      h.FormEdeklaracjaPodpisData);
    // The block captures nothing and looks the declaration up when it runs, so it refills from
    // whatever the host holds at that moment. It logs "refill" with the collective number.
    h.FormWypelnijPodglad = Value::block([](Args&) {
      auto d = current().FormEdeklaracjaPodgladu.as<TestDeklaracja>();
      obejrzane.push_back("refill " + current().FormPodgladZbiorczyNr.textOr(""));
      return Value(d);
    });
    obejrzane.push_back("shown " + nr.textOr(""));
    return {};
  }
};

inline void zarejestruj() {
  // Both codes share the same factories, and each call of a factory makes a new object. Only the
  // first namespace differs, and it must match the one StworzXML writes for that form.
  for (const char* kod : {"PIT-11", "PIT-11Z"})
    registerDeclarationTemplate({kod, "25", [] { return std::make_shared<TestDeklaracja>(); },
                                 [] { return std::make_shared<TestNaglowek>(); },
                                 [] { return std::make_shared<TestIdentyfikator>(); },
                                 {std::string(kod) == "PIT-11" ? "/wzor/2020/07/10/9720/" : "/wzor/2020/07/10/9719/",
                                  "/wzor/2019/12/19/8981/"}});
}

}  // namespace edecl_test
