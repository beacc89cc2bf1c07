// File: host/edecl/ordzu.cpp
//
// The ORD-ZU attachment objects (see ordzu.h).
#include "host/edecl/ordzu.h"

#include "host/form/form_access.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace host {

TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZu, "EDeklaracjaOrdZu", EDeklaracjaZalacznik::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV2, "EDeklaracjaOrdZuV2", EDeklaracjaOrdZu::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV2V2012, "EDeklaracjaOrdZuV2V2012", EDeklaracjaOrdZu::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOrdZuV3, "EDeklaracjaOrdZuV3", EDeklaracjaOrdZu::Class())

const ClassObject& EDEKLARACJAORDZUV2() { return EDeklaracjaOrdZuV2::Class(); }
const ClassObject& EDEKLARACJAORDZUV2V2012() { return EDeklaracjaOrdZuV2V2012::Class(); }
const ClassObject& EDEKLARACJAORDZUV3() { return EDeklaracjaOrdZuV3::Class(); }

// The reason begins in the given field and runs to the page's last field:
// the fields before it carry the identification that the editions copy from
// the form (the 2009 generation writes the reason over fields 11 to 15).
const std::vector<OrdZuGeneracja>& generacjeOrdZu() {
  static const std::vector<OrdZuGeneracja> g = {
      {"V2", 15, 11, "2", "1-0E"},
      {"V2V2012", 15, 15, "2", "1-0E"},
      {"V3", 12, 12, "3", "4-0E"},
  };
  return g;
}

EDeklaracjaOrdZu::EDeklaracjaOrdZu() {
  cPrzedrostek = "zzu:";
  cPrzedrostekDlaDzieci = "zzu:";
}

const OrdZuGeneracja& EDeklaracjaOrdZu::Generacja() const { return generacjeOrdZu()[2]; }

void EDeklaracjaOrdZu::WczytajZeStrony() {
  aPola.assign(Generacja().liczbaPol, std::string());
  FormPageAccess* strona = stronaFormularza(current().FOrdZu);
  if (!strona) return;
  for (size_t i = 1; i <= aPola.size(); ++i) aPola[i - 1] = strona->trescPola(i);
}

std::string EDeklaracjaOrdZu::Uzasadnienie() const {
  std::string tekst;
  for (size_t n = Generacja().poleUzasadnienia; n >= 1 && n <= aPola.size(); ++n) {
    const std::string linia = trim(aPola[n - 1]);
    if (linia.empty()) continue;
    if (!tekst.empty()) tekst += ' ';
    tekst += linia;
  }
  return tekst;
}

void EDeklaracjaOrdZu::UstawUzasadnienie(const std::string& tekst) {
  size_t n = Generacja().poleUzasadnienia;
  if (aPola.size() < Generacja().liczbaPol) aPola.resize(Generacja().liczbaPol);
  if (n >= 1 && n <= aPola.size()) aPola[n - 1] = tekst;
}

void EDeklaracjaOrdZu::StworzXML(const XmlElementRef& zalaczniki) {
  const std::string p = PrzedrostekDzieci(cPrzedrostek);
  auto e = zalaczniki->addChild(cPrzedrostek + "Zalacznik_ORD-ZU");
  auto naglowek = e->addChild(p + "Naglowek");
  auto kod = naglowek->addChild(p + "KodFormularza", "ORD-ZU");
  kod->setAtribute("kodSystemowy", std::string("ORD-ZU (") + Generacja().wariant + ")");
  kod->setAtribute("wersjaSchemy", cWersjaSchemy.empty() ? Generacja().wersjaDomyslna : cWersjaSchemy);
  naglowek->addChild(p + "WariantFormularza", Generacja().wariant);
  auto pozycje = e->addChild(p + "PozycjeSzczegolowe");
  std::string uzasadnienie = trim(Uzasadnienie());
  if (!uzasadnienie.empty()) pozycje->addChild(p + "P_13", uzasadnienie);
}

Value EDeklaracjaOrdZu::WypelnijFormularzPodgladu() {
  // Only the reason: the identification fields before it hold what the
  // edition copied from the form, which an attachment read back from a
  // document does not carry.
  if (FormPageAccess* strona = stronaFormularza(current().FOrdZu))
    for (size_t i = Generacja().poleUzasadnienia; i >= 1 && i <= aPola.size(); ++i)
      strona->ustawTrescPola(i, aPola[i - 1]);
  return Value(shared_from_this());
}

EDeklaracjaOrdZuV2::EDeklaracjaOrdZuV2() { WczytajZeStrony(); }
const OrdZuGeneracja& EDeklaracjaOrdZuV2::Generacja() const { return generacjeOrdZu()[0]; }

EDeklaracjaOrdZuV2V2012::EDeklaracjaOrdZuV2V2012() { WczytajZeStrony(); }
const OrdZuGeneracja& EDeklaracjaOrdZuV2V2012::Generacja() const { return generacjeOrdZu()[1]; }

EDeklaracjaOrdZuV3::EDeklaracjaOrdZuV3() { WczytajZeStrony(); }
EDeklaracjaOrdZuV3::EDeklaracjaOrdZuV3(const Value&, const Value&, const std::string& wersjaSchemy) {
  cWersjaSchemy = wersjaSchemy;
  WczytajZeStrony();
}
const OrdZuGeneracja& EDeklaracjaOrdZuV3::Generacja() const { return generacjeOrdZu()[2]; }

}  // namespace host
