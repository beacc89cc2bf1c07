// File: tests/editions/common/differences/edition_host.cpp
//
// The host of the edition-difference tables (edition_host.h).
#include "tests/editions/common/differences/edition_host.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "data/sample/sample_office.h"
#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/box_map.h"
#include "host/form/page.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/script.h"
#include "host/ui/window.h"
#include "host/vars/host.h"

namespace taxslip_test {

using host::Value;

namespace {

// A year the entry opens each edition in.
struct EditionYear {
  std::string_view label;
  int year;
};
// The number in a label is not a guide to the year: "2009" is opened in 2010 and "2015A" in 2014.
// A new edition needs an entry here, or yearOf fails its test.
constexpr EditionYear kYears[] = {{"2009", 2010}, {"2011", 2011},  {"2012", 2012}, {"2013", 2013},
                                  {"2015A", 2014}, {"2015B", 2015}, {"2016", 2016}, {"V24", 2018},
                                  {"V25", 2019},  {"V26", 2020},   {"V27", 2021}};

// The sample office, made once for the whole program (its making is slow on
// a busy disk) and copied into each test's office folder.
class MasterOffice {
 public:
  // The process id in the folder's name keeps test programs running side by side apart, and
  // remove_all clears what an earlier process with the same id may have left. If the making fails,
  // made_ stays false and each later copyTo returns false.
  MasterOffice()
      : dir_(std::filesystem::temp_directory_path() / ("taxslip-differences-master-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    const host::Status s = taxslip::sample::createSampleOffice(dir_.string());
    made_ = s.isOk();
    EXPECT_TRUE(made_) << s.message();
  }
  ~MasterOffice() { std::filesystem::remove_all(dir_); }
  // Not copyable, since the destructor of a copy would delete the folder the other object still
  // uses.
  MasterOffice(const MasterOffice&) = delete;
  MasterOffice& operator=(const MasterOffice&) = delete;

  bool copyTo(const std::filesystem::path& office) const {
    // A failed copy is reported through this code instead of an exception. When the master was not
    // made, nothing is copied and the code stays clear, so only the return value tells.
    std::error_code failed;
    if (made_) std::filesystem::copy(dir_, office, std::filesystem::copy_options::recursive, failed);
    EXPECT_FALSE(failed) << failed.message();
    return made_ && !failed;
  }

 private:
  std::filesystem::path dir_;
  bool made_ = false;
};

bool copySampleOffice(const std::filesystem::path& office) {
  // Made on the first call, when a test is running that its checks can report to, then kept until
  // the program ends, when the destructor removes the folder.
  static const MasterOffice master;
  return master.copyTo(office);
}

}  // namespace

// Walks the library's own list and not the table's, so an edition added to the library fails here
// until the table gets a row for it or names it in `without`.
void expectARowPerEdition(const std::vector<std::string_view>& labels, std::span<const std::string_view> without) {
  auto names = [](const auto& list, std::string_view label) {
    return std::find(std::begin(list), std::end(list), label) != std::end(list);
  };
  for (const auto* e : taxslip::allEditions()) {
    if (names(without, e->label)) continue;
    EXPECT_TRUE(names(labels, e->label)) << "edition " << e->label << " has no row";
  }
}

// An unknown label marks the test as failed and yields the first edition, because a reference has
// to refer to something.
const taxslip::editions::Edition& editionOf(std::string_view label) {
  for (const auto* e : taxslip::allEditions())
    if (e->label == label) return *e;
  ADD_FAILURE() << "no edition " << label;
  return *taxslip::allEditions().front();
}

int yearOf(std::string_view label) {
  for (const EditionYear& y : kYears)
    if (y.label == label) return y.year;
  ADD_FAILURE() << "no year for edition " << label;
  return 0;
}

// The base class is built first, so `office` is there when the sample is copied into it. A
// constructor cannot use ASSERT, so the outcome is kept in made_, which show and open check.
EditionHost::EditionHost(std::string_view label)
    : OfficeHost("differences", "ALFA", yearOf(label), {taxslip::registerExports}),
      edition_(editionOf(label)),
      made_(copySampleOffice(office)) {}

// Builds a declaration by hand, with no payroll or open form behind it: a firm as payer and a
// person with a Polish address as taxpayer. A test can change it through taxpayer, foreignAddress
// and personPayer before it calls show.
std::shared_ptr<host::EDeklaracja> EditionHost::declaration() {
  auto d = std::dynamic_pointer_cast<host::EDeklaracja>(edition_.edeclarationClasses.declaration().New());
  auto firm = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
  firm->cNIP = "5260250274";
  firm->cPelnaNazwa = "Firma Próbna";
  d->oPodmiot = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  d->oPodmiot->oOsoba = firm;

  std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> person;
  // An edition without an identifier class of its own gets the common one. Either way the object
  // is a person's identifier, which taxpayer relies on.
  if (edition_.edeclarationClasses.taxpayerIdentifier)
    person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(
        edition_.edeclarationClasses.taxpayerIdentifier().New());
  else
    person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  // Comes before the values are assigned, so nothing it sets can replace them.
  person->Init();
  person->nWyborNIPPESEL = 1;
  person->cPESEL = "80010154321";
  person->cNazwisko = "Lis";
  person->cImiePierwsze = "Ewa";
  d->oPodatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  d->oPodatnik->oOsoba = person;
  d->oPodatnik->oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  auto polish = std::make_shared<host::EDeklaracjaAdresPolski>();
  polish->cKodKraju = "PL";
  polish->cWojewodztwo = "MAZOWIECKIE";
  polish->cPowiat = "Otwock";
  polish->cGmina = "Karczew";
  polish->cMiejscowosc = "Karczew";
  d->oPodatnik->oAdres->oAdres = polish;
  return d;
}

// Refers to the object inside d, so it is good only while d keeps that person.
host::EDeklaracjaIdentyfikatorOsobyFizycznej& EditionHost::taxpayer(host::EDeklaracja& d) {
  return *std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d.oPodatnik->oOsoba);
}

// Replaces only the inner address, so the outer oAdres from declaration must exist. The Polish
// parts, such as cPowiat, go with the old object.
void EditionHost::foreignAddress(host::EDeklaracja& d) {
  auto foreign = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
  foreign->cKodKraju = "DE";
  foreign->cMiejscowosc = "Monachium";
  d.oPodatnik->oAdres->oAdres = foreign;
}

void EditionHost::personPayer(host::EDeklaracja& d, const std::string& nip, const std::string& pesel) {
  auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  person->cNIP = nip;
  person->cPESEL = pesel;
  person->cNazwisko = "Nowak";
  person->cImiePierwsze = "Jan";
  d.oPodmiot->oOsoba = person;
}

// Success is judged by the host having become read-only; the result is also returned so that a
// caller can stop.
bool EditionHost::show(host::EDeklaracja& d) {
  EXPECT_TRUE(made_);
  d.ObejrzyjFormularz(Value("REF-1"), Value(""), Value(), Value());
  EXPECT_TRUE(host().FormTylkoPodglad.isTrue()) << edition_.label << ": the preview did not open read-only";
  return host().FormTylkoPodglad.isTrue();
}

void EditionHost::refill() { host().FormWypelnijPodglad.call(); }

// Calls the entry without an edition label, so the year given to the constructor decides which
// edition opens.
bool EditionHost::open(double record) {
  EXPECT_TRUE(made_);
  const bool opened = host::exports().call("URUCHOMPIT11", {Value(), Value(), record}).isTrue();
  EXPECT_TRUE(opened) << edition_.label << ": the form of record " << record << " did not open";
  return opened;
}

// Writes a script for the update dialog: press "Akt", set the payer if asked, press "OK". With a
// partner of 0 the payer's rows stay as the dialog offers them.
void EditionHost::fill(int partner) {
  const auto& texts = edition_.dialog;
  const std::string in = "in " + host::quoted(std::string(texts.title)) + ": ";
  std::string script = "in form: press \"Akt\"\n";
  if (partner > 0) {
    const auto [first, surname] = partnerNames(partner);
    // The partner list holds just this record, with the surname first, and has to be in place
    // before the script runs.
    host::UiState::of(host()).partners = {{static_cast<double>(partner), surname + " " + first}};
    // The payer's row: the form library's payer-data field, or a firm box.
    script += in + (texts.payerIsFirm.empty() ? std::string("set payer 1 = no")
                                              : "set check " + host::quoted(std::string(texts.payerIsFirm)) + " = no");
    // Follows the payer's row because a dialog may keep the partner row disabled while the firm is
    // the payer, as that of 2009 does.
    script += "\n" + in + "set partner " + host::quoted(std::string(texts.partnerLabel)) + " = record " +
              std::to_string(partner) + "\n";
  }
  act(script + in + "press \"OK\"\n");
}

// The standing answer keeps a question raised on the way from stopping the script.
void EditionHost::act(const std::string& script) { play("always answer yes\n" + script); }

// Changes this test's own copy of the office; the master and the other tests keep the sample's
// name.
void EditionHost::nameTheFirm(const std::string& name) {
  host::WorkArea& t = host::tables().open(host().KatalogDanych, "FIRMA");
  t.goTo(1);
  EXPECT_TRUE(t.lock());
  const host::Status written = t.put("NAZWAPELNA", Value(name));
  EXPECT_TRUE(written.isOk()) << written.message();
  host::tables().close(t);
}

// Returns the first name before the surname; fill turns them round. Trimming keeps padding out of
// the text built from them.
std::pair<std::string, std::string> EditionHost::partnerNames(int record) {
  host::WorkArea& t = host::tables().open(host().KatalogDanych, "WSPOLNIK");
  t.goTo(record);
  std::pair<std::string, std::string> names{host::trim(t.text("IMIE")), host::trim(t.text("NAZWISKO"))};
  host::tables().close(t);
  return names;
}

// A spot with a box number is looked up through the form's map; one without goes straight to its
// page and field in F. If there is no map, binding or page, `page` stays null and the failure
// below is reached.
std::string& EditionHost::at(Spot s) {
  std::shared_ptr<host::FORMULARZ> page;
  int n = s.field;
  if (s.box != 0) {
    auto map = host().FMapa.as<host::FORMMAPA>();
    const auto b = map ? map->binding(s.box, s.cell) : host::FORMMAPA::Binding{};
    page = b.page;
    n = static_cast<int>(b.field);
  } else if (host().F.isArray() && host().F.size() >= static_cast<size_t>(s.page)) {
    page = host().F.get(static_cast<size_t>(s.page)).as<host::FORMULARZ>();
  }
  // Uses find because [] could add the missing field to the page.
  if (page)
    if (auto f = page->Pole.find(n)) return f->tresc;
  ADD_FAILURE() << "no field at box " << s.box << "." << s.cell << ", page " << s.page << " field " << s.field;
  // Static, so the reference outlives the call. The text is set again each time because put may
  // have written into it.
  static std::string none;
  return none = "<none>";
}

std::string EditionHost::text(Spot s) { return at(s); }
void EditionHost::put(Spot s, const std::string& text) { at(s) = text; }

}  // namespace taxslip_test
