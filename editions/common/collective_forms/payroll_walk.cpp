// File: editions/common/collective_forms/payroll_walk.cpp
//
// The host variables of a fill and the walk over the person's employee
// records and months (collective_forms/payroll_walk.h).
#include "editions/common/collective_forms/payroll_walk.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/log/diagnostics.h"
#include "host/payroll/enumerator_pracownika.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::trim;

// The per-record trace texts.
constexpr std::string_view kTraceRecord = " + ";
constexpr std::string_view kTraceId = " id:";
constexpr std::string_view kTracePerson = " p:";

// The payroll records of employee record `id` (of data year `recordYear`)
// for month m of the accounting year, by the pay rule.
host::PLACA::Records paysForMonth(const FillChoice& c, double id, double recordYear, double year, int m) {
  host::Host& h = host::current();
  host::PLACA::Records list;
  if (c.payRule > 1) {
    // The month entered: only the month itself, of the record of this year.
    if (recordYear == year) list = host::PLACA::dlaPracownika(id, m, year, "PIT11");
    return list;
  }
  // By the payroll rules: the months back to the one whose pays may still
  // be paid out in month m (at least the month before), oldest first, each
  // asked of the record that belongs to that month's year.
  h.dData = host::OSTATNIDZIENMIESIACA(year, m);
  const double ahead = h.Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod;
  for (double j = std::min(-1.0, -ahead); j <= 0; j += 1) {
    double y = year;
    double month = m;
    host::PLACA::MiesiacWstecz(y, month, -j);
    if (recordYear != y) continue;
    host::PLACA::Records more = host::PLACA::dlaPracownika(id, month, y, "PIT11", h.dData);
    list.insert(list.end(), more.begin(), more.end());
  }
  return list;
}

}  // namespace

void gatherPayroll(const FillChoice& c, const KeptEmployee& kept, RecordSums& sums) {
  const double year = host::current().RokKsiegowy.numberOr(0);
  host::ENUMERATORPRACOWNIKA records;
  records.lWszyscy = c.samePerson;
  records.nPracownikID = kept.id;
  records.cNIP = kept.nip;
  records.cPESEL = kept.pesel;
  records.cImie = kept.imie;
  records.cNazwisko = kept.nazwisko;
  records.nWyplataWNastepnymMiesiacu = c.payRule;
  records.lWszystkieDzialalnosci = c.allSameNip || c.allAnyNip;
  records.lWszystkieDzialalnosciTenSamNIP = c.allSameNip;
  records.lWszystkieDzialalnosciRoznyNIP = c.allAnyNip;
  records.lQuiet = c.quiet;
  records.Otworz();
  while (records.Nastepny()) {
    host::WorkArea& record = host::selected();
    const bool sameEmployment = record.text("TYP_UMOWY") == kept.typUmowy && record.date("DATA_ZA") == kept.dataZa;
    if (!c.samePerson && !sameEmployment) continue;
    const double id = record.number("ID");
    host::Diagnostyka()->trace(std::string(kTraceRecord) + host::STRTRIM(records.Rok) + std::string(kTraceId) +
                               host::STRTRIM(id) + std::string(kTracePerson) + trim(record.text("IMIE_P")) + " " +
                               trim(record.text("NAZWISKO")));
    sums.startRecord(record);
    for (int m = 1; m <= 12; ++m) {
      if (m == 12 && kept.employedToYearEnd && !c.december) continue;
      for (const auto& pay : paysForMonth(c, id, records.Rok, year, m)) sums.add(*pay);
    }
    sums.closeRecord(host::selected());
  }
  records.zamknij();
}

}  // namespace taxslip::editions::fill
