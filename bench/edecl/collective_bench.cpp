// File: bench/edecl/collective_bench.cpp
//
// A collective e-declaration of 10,000 positions, each with its taxpayer,
// address and twenty amounts, built and written by the declaration classes,
// against the same elements written straight with libxml2 in the same run.
// Prints the ratio of the two (the target is at most 2) and the peak memory.
#include <benchmark/benchmark.h>
#include <libxml/tree.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "host/edecl/edeklaracja.h"
#include "host/vars/host.h"

namespace {

using namespace host;

constexpr int kPozycje = 10000;

// `a` followed by the number (appended, not concatenated: GCC 12 warns
// falsely about operator+ on temporaries at -O3).
std::string cat(const char* a, int n) {
  std::string s(a);
  s.append(std::to_string(n));
  return s;
}
constexpr int kKwoty = 20;
const std::string kForm = "http://crd.gov.pl/wzor/2020/07/10/9719/";
const std::string kEtd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/";

std::shared_ptr<EDeklaracjaOsobaFizyczna> podatnik(int i) {
  auto p = std::make_shared<EDeklaracjaOsobaFizyczna>();
  p->cRola = "Podatnik";
  p->cPrzedrostekDlaDzieci = "";
  auto id = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  id->nWyborNIPPESEL = 1;
  id->cPESEL = cat("0207080362", i % 10);
  id->cImiePierwsze = "Jan";
  id->cNazwisko = cat("Kowalski-Żółć ", i);
  id->cDataUrodzenia = "1980-03-15";
  p->oOsoba = id;
  p->oAdres = std::make_shared<EDeklaracjaAdres>(false);
  p->oAdres->lDziedziczPrzedrostek = false;
  auto a = std::make_shared<EDeklaracjaAdresPolski>();
  a->lTworzWewnatrzKontenera = true;
  a->lDziedziczPrzedrostek = false;
  a->cKodKraju = "PL", a->cKodKraju_Poz = "P_19A";
  a->cWojewodztwo = "MAZOWIECKIE", a->cPowiat = "Warszawa", a->cGmina = "Warszawa";
  a->cUlica = "Długa", a->cUlica_Poz = "P_23", a->cNrDomu = "1", a->cMiejscowosc = "Warszawa";
  a->cKodPocztowy = "00-001";
  a->lPoczta = false;
  p->oAdres->oAdres = a;
  return p;
}

class Zbiorcza : public EDeklaracja {
 public:
  std::shared_ptr<EDeklaracja> Stworz() override {
    auto n = std::make_shared<EDeklaracjaNaglowek>();
    n->oKodFormularza = std::make_shared<EDeklaracjaNaglowekKodFormularza>();
    n->oKodFormularza->Stworz("PIT-11Z", "PIT-11 (25)", "PIT", "Z", "3-1E");
    n->cWariantFormularza = "25", n->cRok = "2019", n->cKodUrzedu = "0000";
    oNaglowek = n;
    auto platnik = std::make_shared<EDeklaracjaPodmiotDowolnyBezAdresu>();
    auto firma = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    firma->cNIP = "5260001246", firma->cPelnaNazwa = "Firma & Syn";
    platnik->cRola = "Płatnik/Składający", platnik->oOsoba = firma;
    oPodmiot = platnik;
    for (int i = 0; i < kPozycje; ++i) {
      auto p = DodajPozycjeZbiorcza();
      p->cKodUrzedu = "1471";
      p->oPodatnik = podatnik(i);
      for (int k = kKwoty; k >= 1; --k) DodajPozycjeKwote2Nieujemna(cat("P_", 28 + k), 100.0 * k + i, true, p.get());
      ZamknijPozycjeZbiorcza();
    }
    cPouczenie.assign(1, '1');  // assign(): GCC 12 warns falsely on = "1" here
    return EDeklaracja::Stworz();
  }
  XmlElementRef StworzXML() override {
    auto r = EDeklaracja::StworzXML();
    r->setAtribute("xmlns", kForm);
    r->setAtribute("xmlns:etd", kEtd);
    return r;
  }
};

size_t viaLibrary() {
  HostScope scope;
  auto d = std::make_shared<Zbiorcza>();
  d->Stworz();
  auto xml = d->ZbudujXML();
  return xml.isOk() ? xml.value().size() : 0;
}

xmlNodePtr add(xmlNodePtr parent, xmlNsPtr ns, const char* name, const std::string& text = {}) {
  return xmlNewTextChild(parent, ns, BAD_CAST name, text.empty() ? nullptr : BAD_CAST text.c_str());
}

size_t viaLibxml2() {
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "Deklaracja", nullptr);
  xmlDocSetRootElement(doc, root);
  xmlNsPtr f = xmlNewNs(root, BAD_CAST kForm.c_str(), nullptr);
  xmlNsPtr e = xmlNewNs(root, BAD_CAST kEtd.c_str(), BAD_CAST "etd");
  xmlSetNs(root, f);
  xmlNodePtr n = add(root, f, "Naglowek");
  xmlNodePtr k = add(n, f, "KodFormularza", "PIT-11Z");
  for (auto [a, v] : {std::pair{"kodSystemowy", "PIT-11 (25)"}, {"kodPodatku", "PIT"}, {"rodzajZobowiazania", "Z"},
                      {"wersjaSchemy", "3-1E"}})
    xmlSetProp(k, BAD_CAST a, BAD_CAST v);
  add(n, f, "WariantFormularza", "25");
  add(n, f, "Rok", "2019");
  add(n, f, "KodUrzedu", "0000");
  xmlNodePtr p1 = add(root, f, "Podmiot1");
  xmlSetProp(p1, BAD_CAST "rola", BAD_CAST "Płatnik/Składający");
  xmlNodePtr on = add(p1, e, "OsobaNiefizyczna");
  add(on, e, "NIP", "5260001246");
  add(on, e, "PelnaNazwa", "Firma & Syn");
  char buf[32];
  for (int i = 0; i < kPozycje; ++i) {
    xmlNodePtr inf = add(root, f, "Informacja");
    add(inf, f, "KodUrzedu", "1471");
    xmlNodePtr p2 = add(inf, f, "Podmiot2");
    xmlSetProp(p2, BAD_CAST "rola", BAD_CAST "Podatnik");
    xmlNodePtr of = add(p2, f, "OsobaFizyczna");
    add(of, e, "PESEL", cat("0207080362", i % 10));
    add(of, e, "ImiePierwsze", "Jan");
    add(of, e, "Nazwisko", cat("Kowalski-Żółć ", i));
    add(of, e, "DataUrodzenia", "1980-03-15");
    xmlNodePtr az = add(p2, f, "AdresZamieszkania");
    xmlSetProp(az, BAD_CAST "rodzajAdresu", BAD_CAST "RAD");
    xmlSetProp(add(az, f, "KodKraju", "PL"), BAD_CAST "poz", BAD_CAST "P_19A");
    add(az, f, "Wojewodztwo", "MAZOWIECKIE");
    add(az, f, "Powiat", "Warszawa");
    add(az, f, "Gmina", "Warszawa");
    xmlSetProp(add(az, f, "Ulica", "Długa"), BAD_CAST "poz", BAD_CAST "P_23");
    add(az, f, "NrDomu", "1");
    add(az, f, "Miejscowosc", "Warszawa");
    add(az, f, "KodPocztowy", "00-001");
    xmlNodePtr ps = add(inf, f, "PozycjeSzczegolowe");
    for (int kk = 1; kk <= kKwoty; ++kk) {
      std::snprintf(buf, sizeof buf, "%.2f", 100.0 * kk + i);
      add(ps, f, cat("P_", 28 + kk).c_str(), buf);
    }
  }
  add(root, f, "Pouczenia", "1");
  xmlChar* mem = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 1);
  xmlFree(mem);
  xmlFreeDoc(doc);
  return static_cast<size_t>(size);
}

void BM_CollectiveDeclaration(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(viaLibrary());
}
void BM_StraightLibxml2(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(viaLibxml2());
}
BENCHMARK(BM_CollectiveDeclaration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightLibxml2)->Unit(benchmark::kMillisecond);

template <typename F>
double seconds(F f, int runs) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(f());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  size_t a = viaLibrary(), b = viaLibxml2();
  double lib = seconds(viaLibrary, 5), raw = seconds(viaLibxml2, 5);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  std::printf("documents: %zu bytes (declaration classes), %zu bytes (straight libxml2)\n", a, b);
  std::printf("collective of %d positions: %.1f ms, straight libxml2: %.1f ms, ratio %.2f (target <= 2)\n", kPozycje,
              lib * 1e3, raw * 1e3, lib / raw);
  std::printf("peak memory (max RSS of the run): %.1f MiB\n", ru.ru_maxrss / 1024.0);
  return 0;
}
