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

// RODZZNI, the kind of a foreign identity number, as the form codes it.
struct ForeignIdKind {
  double stored;
  std::string_view code;
};
constexpr ForeignIdKind kForeignIdKinds[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "8"}, {6, "9"}};

// The taxpayer's boxes and ORD-ZU fields from the current record of PRACOW;
// answers what the fill keeps of it.
KeptEmployee writeTaxpayer(host::WorkArea& pracow, host::FORMMAPA& map) {
  const KeptEmployee kept = keptEmployeeOf(pracow);
  const std::string nip = trim(kept.nip);
  const std::string pesel = trim(kept.pesel);
  const std::string foreignId = trim(pracow.text("ZAGRNUMID"));
  const host::Date born = pracow.date("DATA_UR");

  map.P(4, formYear(kept.dataZa));
  map.P(5, "01");
  map.P(6, trim(pracow.text("US")));
  map.P(11, pracow.logical("OGROBPOD") ? "2" : "1");
  map.PSub(12, 1, pesel.empty() ? "0" : "1");
  map.PSub(12, 2, nip);
  map.PSub(12, 3, pesel);
  map.P(13, foreignId);
  map.P(14, std::string(foreignIdKind(pracow)));
  map.P(15, trim(pracow.text("KRAJZNI")));
  map.P(16, trim(kept.nazwisko));
  map.P(17, trim(kept.imie));
  map.P(18, Value(born));
  for (size_t i = 0; i < 9; ++i)  // the post office has no box
    map.P(static_cast<double>(19 + i), trim(pracow.text(kAddressFieldNames[i])));
  taxpayerIntoOrdZu(nip, trim(kept.nazwisko), trim(kept.imie), compactDate(born), pesel);
  return kept;
}

}  // namespace

void setOrdZuField(int n, const std::string& text) {
  auto page = common::ordZuPage();
  if (!page) return;
  if (auto field = page->Pole.find(n)) field->tresc = text;
}

KeptEmployee keptEmployeeOf(host::WorkArea& pracow) {
  KeptEmployee kept;
  kept.id = pracow.number("ID");
  kept.nip = pracow.text("NIP");
  kept.pesel = pracow.text("PESEL");
  kept.typUmowy = pracow.text("TYP_UMOWY");
  kept.dataZa = pracow.date("DATA_ZA");
  kept.imie = pracow.text("IMIE_P");
  kept.nazwisko = pracow.text("NAZWISKO");
  kept.costKind = pracow.number("KOSZT_UP");
  kept.employedToYearEnd = pracow.date("DATA_ZW").empty();
  return kept;
}

std::string formYear(const host::Date& hired) {
  const Value year = host::current().RokKsiegowy;
  return hired < host::PIERWSZYDZIENROKU(year) ? host::STRTRIM(year) : host::STRTRIM(double(hired.year()));
}

std::string_view foreignIdKind(host::WorkArea& pracow) {
  if (trim(pracow.text("ZAGRNUMID")).empty()) return "0";
  const double stored = pracow.number("RODZZNI");
  for (const ForeignIdKind& k : kForeignIdKinds)
    if (k.stored == stored) return k.code;
  return "0";
}

PartnerRecord readPartner(double record) {
  OpenedTable table("WSPOLNIK");
  host::WorkArea& wspolnik = table.area();
  wspolnik.setOrder(1);
  wspolnik.goTo(record);
  return {{wspolnik.text("NAZWISKO"), wspolnik.text("IMIE")}, trim(wspolnik.text("NIP")), trim(wspolnik.text("PESEL")),
          wspolnik.date("DATAURODZE")};
}

void payerIntoOrdZu(const std::string& nip, const std::string& field3, const std::string& field4,
                    const std::string& born, const std::string& field6) {
  setOrdZuField(1, nip);
  setOrdZuField(3, field3);
  setOrdZuField(4, field4);
  setOrdZuField(5, born);
  setOrdZuField(6, field6);
}

void partnerIntoOrdZu(const PartnerRecord& partner) {
  payerIntoOrdZu(partner.nip, trim(partner.names.nazwisko), trim(partner.names.imie), compactDate(partner.born),
                 partner.pesel);
}

void taxpayerIntoOrdZu(const std::string& nip, const std::string& surname, const std::string& firstName,
                       const std::string& born, const std::string& pesel) {
  setOrdZuField(2, nip);
  setOrdZuField(7, surname);
  setOrdZuField(8, firstName);
  setOrdZuField(9, born);
  setOrdZuField(10, pesel);
}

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
  payerIntoOrdZu(nip, trim(name), trim(name), "", trim(firma.text("REGON")));
}

KeptPartner fillPartnerPayer(double record) {
  auto map = common::boxMap();
  const PartnerRecord partner = readPartner(record);
  map->PSub(1, 1, partner.nip.empty() ? "1" : "0");
  map->PSub(1, 2, partner.nip);
  map->PSub(1, 3, partner.pesel);
  map->P(8, "2");
  map->P(9, "");
  map->PSub(10, 1, trim(partner.names.nazwisko) + " " + trim(partner.names.imie));
  map->PSub(10, 2, Value(partner.born));
  partnerIntoOrdZu(partner);
  return partner.names;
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
