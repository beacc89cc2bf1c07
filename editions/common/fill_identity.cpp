// File: editions/common/fill_identity.cpp
//
// The payer's and the taxpayer's boxes of the fill from payroll (fill_identity.h).
#include "editions/common/fill_identity.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editions/common/open_form.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::Value;
using host::trim;
namespace common = taxslip::editions;

// The ORD-ZU attachment page's field n becomes `text`; nothing when no
// attachment page is open.
void ordZu(int n, const std::string& text) {
  auto page = common::ordZuPage();
  if (!page) return;
  if (auto field = page->Pole.find(n)) field->tresc = text;
}

// RODZZNI, the kind of a foreign identity number, as box 14 codes it.
struct ForeignIdKind {
  double stored;
  std::string_view box;
};
constexpr ForeignIdKind kForeignIdKinds[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "8"}, {6, "9"}};

// Boxes 19 to 27, the taxpayer's address, in box order.
constexpr std::array<std::string_view, 9> kAddressFields = {"KRAJ",   "WOJEWODZ",  "POWIAT",     "GMINA",    "ULICA",
                                                            "NR_DOMU", "NR_LOKALU", "MIEJSCOWOS", "KOD_POCZT"};

// The taxpayer's boxes and ORD-ZU fields from the current record of PRACOW;
// answers what the fill keeps of it.
KeptEmployee writeTaxpayer(host::WorkArea& pracow, host::FORMMAPA& map) {
  const host::Host& h = host::current();
  KeptEmployee kept;
  kept.id = pracow.number("ID");
  kept.nip = pracow.text("NIP");
  kept.pesel = pracow.text("PESEL");
  kept.typUmowy = pracow.text("TYP_UMOWY");
  kept.dataZa = pracow.date("DATA_ZA");
  kept.imie = pracow.text("IMIE_P");
  kept.nazwisko = pracow.text("NAZWISKO");
  kept.kosztUp = pracow.number("KOSZT_UP");
  kept.employedToYearEnd = pracow.date("DATA_ZW").empty();

  const std::string nip = trim(kept.nip);
  const std::string pesel = trim(kept.pesel);
  const std::string foreignId = trim(pracow.text("ZAGRNUMID"));
  const host::Date born = pracow.date("DATA_UR");

  // The year: the accounting year for an employment begun before it, else
  // the year the employment began.
  map.P(4, kept.dataZa < host::PIERWSZYDZIENROKU(h.RokKsiegowy) ? host::STRTRIM(h.RokKsiegowy)
                                                                : host::STRTRIM(double(kept.dataZa.year())));
  map.P(5, "01");
  map.P(6, trim(pracow.text("US")));
  map.P(11, pracow.logical("OGROBPOD") ? "2" : "1");
  map.PSub(12, 1, pesel.empty() ? "0" : "1");
  map.PSub(12, 2, nip);
  map.PSub(12, 3, pesel);
  map.P(13, foreignId);
  std::string_view idKind = "0";
  if (!foreignId.empty()) {
    const double stored = pracow.number("RODZZNI");
    for (const ForeignIdKind& k : kForeignIdKinds)
      if (k.stored == stored) idKind = k.box;
  }
  map.P(14, std::string(idKind));
  map.P(15, trim(pracow.text("KRAJZNI")));
  map.P(16, trim(kept.nazwisko));
  map.P(17, trim(kept.imie));
  map.P(18, Value(born));
  for (size_t i = 0; i < kAddressFields.size(); ++i)
    map.P(static_cast<double>(19 + i), trim(pracow.text(kAddressFields[i])));
  ordZu(2, nip);
  ordZu(7, trim(kept.nazwisko));
  ordZu(8, trim(kept.imie));
  ordZu(9, compactDate(born));
  ordZu(10, pesel);
  return kept;
}

}  // namespace

std::string compactDate(const host::Date& d) { return d.empty() ? "" : d.textCompact(); }

OpenedTable::OpenedTable(std::string_view name) : area_((host::OTWORZZBIOR(name), host::selected())) {}
OpenedTable::~OpenedTable() { host::ZAMKNIJZBIOR(); }

void fillFirmPayer() {
  auto map = common::boxMap();
  OpenedTable table("FIRMA");
  host::WorkArea& firma = table.area();
  const std::string nip = trim(firma.text("NIP"));
  const std::string name = firma.text("NAZWAPELNA");
  std::string nameOnForm = name;
  std::replace(nameOnForm.begin(), nameOnForm.end(), '#', ' ');
  map->PSub(1, 1, "0");
  map->PSub(1, 2, nip);
  map->PSub(1, 3, "");
  map->P(8, "1");
  map->P(9, trim(nameOnForm));
  map->PSub(10, 1, "");
  map->PSub(10, 2, "");
  ordZu(1, nip);
  ordZu(3, trim(name));
  ordZu(4, trim(name));
  ordZu(5, "");
  ordZu(6, trim(firma.text("REGON")));
}

KeptPartner fillPartnerPayer(double record) {
  auto map = common::boxMap();
  OpenedTable table("WSPOLNIK");
  host::WorkArea& wspolnik = table.area();
  wspolnik.setOrder(1);
  wspolnik.goTo(record);
  KeptPartner kept{wspolnik.text("NAZWISKO"), wspolnik.text("IMIE")};
  const std::string nip = trim(wspolnik.text("NIP"));
  const std::string pesel = trim(wspolnik.text("PESEL"));
  const host::Date born = wspolnik.date("DATAURODZE");
  map->PSub(1, 1, nip.empty() ? "1" : "0");
  map->PSub(1, 2, nip);
  map->PSub(1, 3, pesel);
  map->P(8, "2");
  map->P(9, "");
  map->PSub(10, 1, trim(kept.nazwisko) + " " + trim(kept.imie));
  map->PSub(10, 2, Value(born));
  ordZu(1, nip);
  ordZu(3, trim(kept.nazwisko));
  ordZu(4, trim(kept.imie));
  ordZu(5, compactDate(born));
  ordZu(6, pesel);
  return kept;
}

KeptEmployee fillTaxpayer() {
  auto map = common::boxMap();
  KeptEmployee kept;
  {
    OpenedTable table("PRACOW");
    table.area().goTo(host::current().TaxslipPracownik);
    kept = writeTaxpayer(table.area(), *map);
  }
  if (map->T(7).empty()) map->P(7, "1");
  return kept;
}

}  // namespace taxslip::editions::fill
