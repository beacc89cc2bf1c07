// File: bench/edecl/collective_bench.cpp
//
// A collective e-declaration of 10,000 positions, each with its taxpayer,
// address and twenty amounts, built and written by the declaration classes,
// against the same elements written straight with libxml2 in the same run;
// then the written document read back by the signed-declaration preview,
// against a straight libxml2 parse of the same file.
// Prints the time ratio of writing (the target is at most 1.5) and, from a
// counting allocator, the most heap memory each path holds at once: writing
// above the built declaration (the target is at most three times the
// document's size), and reading, which holds the document's text and the
// declaration it makes (the target is a few times the document's size).
// TAXSLIP_BENCH_POSITIONS overrides the number of positions.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench/support/heap_counter.h"
#include "host/edecl/edeklaracja.h"
#include "host/edecl/preview.h"
#include "host/edecl/registry.h"
#include "host/vars/host.h"

namespace {

using namespace host;

// Builds one and the same document twice, once through the declaration classes and once with plain
// libxml2 calls, and sets the cost of the first against the second. Both writers take their size
// from positions(), and every element, attribute and text that Zbiorcza and podatnik fill in has
// its counterpart in viaLibxml2, so a change on one side needs the same change on the other.
// Timing comes first; measureMemory then repeats the writing, saves the result to a temporary file
// and reads that file back along both paths.
int positions() {
  static const int n = [] {
    // Read once, on the first call, so every loop in the run agrees on the count. Text that is not
    // a number gives 0, and the document then has no positions.
    const char* v = std::getenv("TAXSLIP_BENCH_POSITIONS");
    return v ? std::atoi(v) : 10000;
  }();
  return n;
}

// `a` followed by the number (appended, not concatenated: GCC 12 warns
// falsely about operator+ on temporaries at -O3).
std::string cat(const char* a, int n) {
  std::string s(a);
  s.append(std::to_string(n));
  return s;
}
// Amounts per position: P_29 (28 + 1) to P_48 (28 + 20) in both writers.
constexpr int kKwoty = 20;
// The default namespace of the document. The one below is bound to the prefix etd and holds the
// identity elements, such as NIP, PESEL and Nazwisko.
const std::string kForm = "http://crd.gov.pl/wzor/2020/07/10/9719/";
const std::string kEtd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/";

// Makes the taxpayer of position i. Only the PESEL and the surname differ between positions, and
// the Polish letters put multi-byte UTF-8 into each one.
std::shared_ptr<EDeklaracjaOsobaFizyczna> podatnik(int i) {
  auto p = std::make_shared<EDeklaracjaOsobaFizyczna>();
  p->cRola = "Podatnik";
  p->cPrzedrostekDlaDzieci = "";
  auto id = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
  id->nWyborNIPPESEL = 1;
  // The remainder keeps the number at eleven digits: position 12 gets 02070803622.
  id->cPESEL = cat("0207080362", i % 10);
  id->cImiePierwsze = "Jan";
  id->cNazwisko = cat("Kowalski-Żółć ", i);
  id->cDataUrodzenia = "1980-03-15";
  p->oOsoba = id;
  p->oAdres = std::make_shared<EDeklaracjaAdres>(false);
  p->oAdres->lDziedziczPrzedrostek = false;
  auto a = std::make_shared<EDeklaracjaAdresPolski>();
  a->lTworzWewnatrzKontenera = true;
  // In the straight version the address and its children are in the form's own namespace, not in
  // etd.
  a->lDziedziczPrzedrostek = false;
  // The _Poz values P_19A here and P_23 at the street correspond to the poz attributes that
  // viaLibxml2 sets on KodKraju and Ulica.
  a->cKodKraju = "PL", a->cKodKraju_Poz = "P_19A";
  a->cWojewodztwo = "MAZOWIECKIE", a->cPowiat = "Warszawa", a->cGmina = "Warszawa";
  a->cUlica = "Długa", a->cUlica_Poz = "P_23", a->cNrDomu = "1", a->cMiejscowosc = "Warszawa";
  a->cKodPocztowy = "00-001";
  a->lPoczta = false;
  p->oAdres->oAdres = a;
  return p;
}

// The declaration being measured. It serves writing, where viaLibrary and measureMemory build it,
// and reading, where the registered template's factory makes one for the preview.
class Zbiorcza : public EDeklaracja {
 public:
  // Fills in header, payer and positions first and calls the base class last, with everything in
  // place.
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
    for (int i = 0; i < positions(); ++i) {
      // Each position opened here is closed by ZamknijPozycjeZbiorcza at the end of the same pass,
      // after its taxpayer and amounts are added.
      auto p = DodajPozycjeZbiorcza();
      p->cKodUrzedu = "1471";
      p->oPodatnik = podatnik(i);
      // Adds the amounts from P_48 down to P_29, whereas the straight writer goes up. The value
      // depends on both numbers: position 3 has 103 in P_29 and 2003 in P_48.
      for (int k = kKwoty; k >= 1; --k) DodajPozycjeKwote2Nieujemna(cat("P_", 28 + k), 100.0 * k + i, true, p.get());
      ZamknijPozycjeZbiorcza();
    }
    cPouczenie.assign(1, '1');  // assign(): GCC 12 warns falsely on = "1" here
    return EDeklaracja::Stworz();
  }
  // Lets the base class build the root, then declares on it the two namespaces that the straight
  // version makes with xmlNewNs.
  XmlElementRef StworzXML() override {
    auto r = EDeklaracja::StworzXML();
    r->setAtribute("xmlns", kForm);
    r->setAtribute("xmlns:etd", kEtd);
    return r;
  }
  // The preview reads the document back into this class and shows nothing.
  bool MoznaObejrzecFormularz() override { return true; }
  Value ObejrzyjFormularz(const Value&, const Value&, const Value&, const Value&) override { return {}; }
};

size_t viaLibrary() {
  // Declared before the declaration, so it is destroyed after it. Building, writing and releasing
  // all fall inside the measured time, as they do in viaLibxml2.
  HostScope scope;
  auto d = std::make_shared<Zbiorcza>();
  d->Stworz();
  auto xml = d->ZbudujXML();
  // A failed build gives 0, which shows up in the document sizes that main prints.
  return xml.isOk() ? xml.value().size() : 0;
}

xmlNodePtr add(xmlNodePtr parent, xmlNsPtr ns, const char* name, const std::string& text = {}) {
  // xmlNewTextChild escapes the text, which "Firma & Syn" needs; xmlNewChild would take the
  // ampersand as the start of an entity. Without text the element is left empty.
  return xmlNewTextChild(parent, ns, BAD_CAST name, text.empty() ? nullptr : BAD_CAST text.c_str());
}

size_t viaLibxml2() {
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  // The root starts without a namespace, because xmlNewNs needs an existing node to declare one
  // on; xmlSetNs then puts the root in it.
  xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "Deklaracja", nullptr);
  xmlDocSetRootElement(doc, root);
  xmlNsPtr f = xmlNewNs(root, BAD_CAST kForm.c_str(), nullptr);
  xmlNsPtr e = xmlNewNs(root, BAD_CAST kEtd.c_str(), BAD_CAST "etd");
  xmlSetNs(root, f);
  xmlNodePtr n = add(root, f, "Naglowek");
  xmlNodePtr k = add(n, f, "KodFormularza", "PIT-11Z");
  // Only the first pair spells out its type; the bare braces after it are converted to that type.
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
  for (int i = 0; i < positions(); ++i) {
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
      // The name made by cat is a temporary that lives until the call ends, long enough for
      // libxml2 to copy it.
      add(ps, f, cat("P_", 28 + kk).c_str(), buf);
    }
  }
  add(root, f, "Pouczenie", "1");
  xmlChar* mem = nullptr;
  int size = 0;
  // libxml2 allocates the output, indented because of the final 1, and the caller must release it
  // with xmlFree. Only the size is used afterwards.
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
// These two feed the framework's own report; the ratio against the target comes from the separate
// timing in main.
BENCHMARK(BM_CollectiveDeclaration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightLibxml2)->Unit(benchmark::kMillisecond);

// Average wall time of one call, in seconds. Handing the result to DoNotOptimize keeps the
// compiler from dropping the work.
template <typename F>
double seconds(F f, int runs) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(f());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

// The most heap memory that each path holds at once, in bytes.
struct Memory {
  size_t document = 0;     // the document's size
  size_t declaration = 0;  // the built declaration (what Stworz leaves)
  size_t writing = 0;      // ZbudujXML above the built declaration, its text included
  size_t straightWriting = 0;
  size_t reading = 0;      // the preview of the written file, the declaration it makes included
  size_t straightReading = 0;
};

// Each path has its own block, so what one holds is released before the next peak is taken. The
// first block must come first, since the two reading blocks need its file. If writing fails, the
// function returns before the file is made and the remaining figures stay 0.
Memory measureMemory() {
  Memory m;
  const std::string file =
      (std::filesystem::temp_directory_path() / ("taxslip-bench-edecl-" + std::to_string(::getpid()) + ".xml")).string();
  {
    HostScope scope;
    auto d = std::make_shared<Zbiorcza>();
    // Taken after the empty object is made, so the difference is what Stworz adds.
    const size_t before = taxslip::bench::heapInUse();
    d->Stworz();
    m.declaration = taxslip::bench::heapInUse() - before;
    // Has to start between Stworz and ZbudujXML; any earlier, and the cost of building would count
    // as writing.
    taxslip::bench::HeapPeak writing;
    auto xml = d->ZbudujXML();
    m.writing = writing.peak();
    if (!xml.isOk()) return m;
    m.document = xml.value().size();
    // The stream is a temporary, closed at the end of this statement, so the whole text is in the
    // file before the preview opens it.
    std::ofstream(file, std::ios::binary) << xml.value();
  }
  {
    taxslip::bench::HeapPeak straight;
    viaLibxml2();
    m.straightWriting = straight.peak();
  }
  {
    HostScope scope;
    // The code and variant match those Stworz puts in the header. Registering happens before the
    // peak starts, so it is not counted as reading.
    registerDeclarationTemplate({"PIT-11Z", "25", [] { return std::make_shared<Zbiorcza>(); }, nullptr, nullptr});
    taxslip::bench::HeapPeak reading;
    const Status shown = previewSignedDeclaration(file, "1");
    m.reading = reading.peak();
    // A failed preview is only reported; the peak reached up to that point is still returned.
    if (!shown) std::printf("the preview failed: %s\n", shown.message().c_str());
    clearDeclarationTemplates();
  }
  {
    taxslip::bench::HeapPeak straight;
    // The tree is freed at once, as only the peak matters. A failed parse gives null, which
    // xmlFreeDoc accepts.
    xmlFreeDoc(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET));
    m.straightReading = straight.peak();
  }
  std::filesystem::remove(file);
  return m;
}

double mib(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  // Comes before any use of libxml2, whose allocation functions have to be replaced before it
  // allocates anything.
  taxslip::bench::countLibxml2Allocations();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The two sizes are printed side by side to show how closely the documents match.
  size_t a = viaLibrary(), b = viaLibxml2();
  double lib = seconds(viaLibrary, 5), raw = seconds(viaLibxml2, 5);
  std::printf("documents: %zu bytes (declaration classes), %zu bytes (straight libxml2)\n", a, b);
  std::printf("collective of %d positions: %.1f ms, straight libxml2: %.1f ms, ratio %.2f (target <= 1.5)\n",
              positions(), lib * 1e3, raw * 1e3, lib / raw);
  const Memory m = measureMemory();
  // Stands in for a size of 0 after a failed build, so the ratios below do not divide by zero.
  const double doc = static_cast<double>(m.document ? m.document : 1);
  std::printf("heap: built declaration %.1f MiB\n", mib(m.declaration));
  std::printf("heap peak writing: %.1f MiB, %.2f x the document (target <= 3); straight libxml2 %.1f MiB, %.2f x\n",
              mib(m.writing), static_cast<double>(m.writing) / doc, mib(m.straightWriting),
              static_cast<double>(m.straightWriting) / doc);
  std::printf("heap peak reading (preview, the text and the declaration it makes held): %.1f MiB, %.2f x the "
              "document (target: a few times); straight libxml2 parse %.1f MiB, %.2f x\n",
              mib(m.reading), static_cast<double>(m.reading) / doc, mib(m.straightReading),
              static_cast<double>(m.straightReading) / doc);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  // Linux gives ru_maxrss in KiB. It is a high-water mark for the process, so the benchmarks run
  // earlier count too.
  std::printf("peak memory (max RSS of the whole run): %.1f MiB\n", ru.ru_maxrss / 1024.0);
  return 0;
}
