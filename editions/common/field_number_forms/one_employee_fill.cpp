// File: editions/common/field_number_forms/one_employee_fill.cpp
//
// The fill from payroll of the editions before V24 (field_number_forms/one_employee_fill.h): the
// employee's record read first (nothing is filled without it), the payer and
// the taxpayer into page 1 and the ORD-ZU page, the completion walk, the
// gathering walk over the employee table or the business directories, the
// placement on page 2, the handlers, the copy into FormData and the save.
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editions/common/edeclaration_places.h"
#include "editions/common/fill/business_directories.h"
#include "editions/common/exported_call.h"
#include "editions/common/exported_names.h"
#include "editions/common/field_number_forms/fill_cost_cells.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/fill/run_tables.h"
#include "editions/common/fill/fill_outcome.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/nip_pesel.h"
#include "host/payroll/employee_index.h"
#include "host/payroll/enumerator_rekordow.h"
#include "host/payroll/kontekst_zbioru.h"
#include "host/payroll/office.h"
#include "host/payroll/placa.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/paths.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::one_employee {
namespace {

using fill::IncomeKindSums;
using fill::OpenedTable;
using host::trim;
using host::Value;

constexpr const char* kNoNip = "9999999999";
constexpr const char* kNoPesel = "99999999999";

void setText(int pageNumber, int field, const std::string& text) {
  if (field == 0) return;
  if (auto pg = page(pageNumber))
    if (auto f = pg->Pole.find(field)) f->tresc = text;
}

std::string fieldText(int pageNumber, int field) {
  if (auto pg = page(pageNumber))
    if (auto f = pg->Pole.find(field)) return f->tresc;
  return "";
}

std::string withoutDashes(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '-') out += c;
  return trim(out);
}

// The fill's identification: the pages by field number hold dates as
// DDMMYYYY, eight blanks for an empty one, and keep the other payer kind's
// fields; the attachment is of the fifteen fields.
fill::IdentityRules identityRules(const FillTable& t) {
  return {
      .dates = fill::PageDate::CompactBlanks,
      .clearsOtherPayerKind = false,
      .firmNameAsPersonName = false,
      .writesObligationKind = t.writesObligationKind,
      .foreignFromRecord = t.foreignFromRecord,
      .filesWhenPurposeEmpty = false,
      .ordZu = &fill::kOrdZuV2V2012,
  };
}

// Who is the same person: by NIP, by PESEL, or (with placeholders, when
// neither is known) by name.
struct Person {
  double id = 0;
  std::string nip, pesel, imie, nazwisko;
  bool byNip = false, byPesel = false, byName = false;
};

bool isNoNip(const FillTable& t, const std::string& nip) { return t.byPlaceholders && withoutDashes(nip) == kNoNip; }
bool isNoPesel(const FillTable& t, const std::string& pesel) { return t.byPlaceholders && trim(pesel) == kNoPesel; }

const host::EmployeeIndex::Records kNoRecords;

// A person without a NIP takes the one of the first record with the same
// PESEL, one without a PESEL the one of the first record with the same NIP.
// Only records of that PESEL (or NIP) can give one: they are looked up in the
// table's index and taken in record order.
void completeNumbers(const FillTable& t, Person& person) {
  OpenedTable table("PRACOW");
  host::WorkArea& p = table.area();
  const auto index = host::employeeIndexOf(p);
  const bool withoutNip = trim(person.nip).empty(), withoutPesel = trim(person.pesel).empty();
  const host::EmployeeIndex::Records& candidates = withoutNip && !withoutPesel   ? index->byPesel(trim(person.pesel))
                                                   : withoutPesel && !withoutNip ? index->byNip(trim(person.nip))
                                                                                 : kNoRecords;
  for (long r : candidates) {
    p.goTo(static_cast<double>(r));
    if (trim(person.nip).empty() && !trim(person.pesel).empty() && trim(p.text("PESEL")) == trim(person.pesel) &&
        !isNoPesel(t, person.pesel))
      person.nip = p.text("NIP");
    if (trim(person.pesel).empty() && !trim(person.nip).empty() && trim(p.text("NIP")) == trim(person.nip) &&
        !isNoNip(t, person.nip))
      person.pesel = p.text("PESEL");
  }
}

void recognise(const FillTable& t, Person& person) {
  person.byNip = !trim(person.nip).empty() && !isNoNip(t, person.nip);
  person.byPesel = !trim(person.pesel).empty() && !isNoPesel(t, person.pesel);
  person.byName = t.byPlaceholders && !person.byNip && !person.byPesel;
}

bool matches(const Person& person, bool samePerson, host::WorkArea& record) {
  if (!samePerson) return record.number("ID") == person.id;
  return (person.byNip && trim(record.text("NIP")) == trim(person.nip)) ||
         (person.byPesel && trim(record.text("PESEL")) == trim(person.pesel)) ||
         (person.byName && trim(record.text("IMIE_P")) == trim(person.imie) &&
          trim(record.text("NAZWISKO")) == trim(person.nazwisko));
}

// The records of the table that can match the person (matches() decides),
// in record order, found in the table's index instead of by visiting every
// record: by ID, or for the same person by each way the person is told.
std::vector<long> candidates(const Person& person, bool samePerson, host::WorkArea& table) {
  const auto index = host::employeeIndexOf(table);
  if (!samePerson) return index->byId(person.id);
  return host::recordsOfAny({person.byNip ? &index->byNip(trim(person.nip)) : &kNoRecords,
                             person.byPesel ? &index->byPesel(trim(person.pesel)) : &kNoRecords,
                             person.byName ? &index->byNames(trim(person.imie), trim(person.nazwisko)) : &kNoRecords});
}

// Walk over the employee table: each matching record's pays of the year;
// the December pay of an employee still employed at the year's end only
// when asked for. The employee's own record always matches. Records that
// cannot match only reset the record's sums, so they are not visited.
void walkEmployeeTable(const FillChoice& c, const Person& person, bool employedToYearEnd,
                       IncomeKindSums& sums) {
  OpenedTable table("PRACOW");
  host::WorkArea& p = table.area();
  std::vector<long> records = candidates(person, c.samePerson, p);
  const double own = c.employee();
  if (own >= 1 && own <= static_cast<double>(p.recCount()) && own == std::floor(own)) {
    const std::vector<long> ownRecord = {static_cast<long>(own)};
    records = host::recordsOfAny({&records, &ownRecord});
  }
  for (long r : records) {
    p.goTo(static_cast<double>(r));
    sums.startRecord();
    if (static_cast<double>(r) != own && !matches(person, c.samePerson, p)) continue;
    const double id = p.number("ID");
    const std::string kind = p.text("RODZ_PRZ");
    for (const auto& pay : host::PLACA::dlaPracownika(id, Value(), Value(), "PIT11")) {
      if (employedToYearEnd && !c.december && pay->miesiac() == 12) continue;
      sums.add(*pay);
    }
    p.goTo(static_cast<double>(r));
    sums.closeRecord(kind);
  }
}

}  // namespace


namespace {

// KatalogKorzenia and KatalogDanych as they were, and the walk's tables
// closed, however the walk ends.
struct DirectoryWalkScope {
  DirectoryWalkScope() : root(host::current().KatalogKorzenia), data(host::current().KatalogDanych) {}
  ~DirectoryWalkScope() {
    host::KONTEKSTZBIORU::zamknijWszystkie();
    host::current().KatalogKorzenia = root;
    host::current().KatalogDanych = data;
  }
  DirectoryWalkScope(const DirectoryWalkScope&) = delete;
  DirectoryWalkScope& operator=(const DirectoryWalkScope&) = delete;
  host::KONTEKSTZBIORU::Scope context;
  std::string root, data;
};

host::PLACA::Records paysForMonth(const FillChoice& c, double id, double recordYear, double year, int m) {
  host::PLACA::Records list;
  auto add = [&list](host::PLACA::Records more) { list.insert(list.end(), more.begin(), more.end()); };
  if (c.payRule > 1) {
    if (recordYear == year) add(host::PLACA::dlaPracownika(id, m, year, "PIT11"));
    return list;
  }
  // By the payroll rules a month takes the month before and its own, both
  // with its own last day; January the year before's December.
  const host::Date last = host::OSTATNIDZIENMIESIACA(year, m);
  if (m == 1) {
    if (recordYear == year - 1) add(host::PLACA::dlaPracownika(id, 12, year - 1, "PIT11", last));
  } else if (recordYear == year) {
    add(host::PLACA::dlaPracownika(id, m - 1, year, "PIT11", last));
  }
  if (recordYear == year) add(host::PLACA::dlaPracownika(id, m, year, "PIT11", last));
  return list;
}

void walkBusinessDirectories(const FillChoice& c, const Person& person, bool samePerson,
                             bool employedToYearEnd, const std::string& firmNip, IncomeKindSums& sums) {
  host::Host& h = host::current();
  const double year = h.RokKsiegowy.numberOr(0);
  const double firstYear = fill::firstWalkYear(c.payRule, year);
  if (c.allSameNip && firmNip.empty()) host::POWIADOMIENIE(std::string(kFirmWithoutNip));
  const std::vector<std::string> directories = fill::businessDirectories(c.allSameNip, firmNip);
  DirectoryWalkScope scope;
  for (const std::string& directory : directories) {
    h.KatalogKorzenia = directory;
    h.KatalogDanych = directory + host::STRTRIM(year) + "\\";
    fill::updateWalkStructures(directory, firstYear, year);
    auto records = host::ENUMERATORREKORDOW::New("PRACOW", Value(), Value(), directory);
    records->OdRoku = firstYear;
    records->DoRoku = year;
    records->wybor = [&person, samePerson](host::WorkArea& table) { return candidates(person, samePerson, table); };
    records->Otworz();
    while (records->Nastepny()) {
      sums.startRecord();
      host::WorkArea& record = host::selected();
      if (!matches(person, samePerson, record)) continue;
      const double id = record.number("ID");
      const std::string kind = record.text("RODZ_PRZ");
      for (int m = 1; m <= 12; ++m) {
        if (m == 12 && employedToYearEnd && !c.december) continue;
        for (const auto& pay : paysForMonth(c, id, records->Rok, year, m)) sums.add(*pay);
      }
      sums.closeRecord(kind);
    }
    records->zamknij();
  }
}

void place(const DeclarationPlaces& at, const FillTable& t, const IncomeKindSums& sums,
           const fill::KeptPartner& partner) {
  for (const fill::FieldWrite& w : sums.placement())
    if (auto pg = page(w.page)) pg->p(w.field, w.value);
  setText(2, t.flagField, "2");
  fill::writeSigner(at, t.signer, partner);
}

void closeFill(const Edition& e, const FillTable& t, double costKind) {
  const DeclarationPlaces& at = formPlaces(e);
  if (t.page1HandlerField != 0)
    callExported(exportedName(e, Exported::PageChange, 1),
                 {1.0, static_cast<double>(t.page1HandlerField), Value(), true});
  if (t.costMark == CostMark::ByEmployeeCosts) fill::markCostKind(at, costKind);
  if (t.page2HandlerField != 0)
    callExported(exportedName(e, Exported::PageChange, 2),
                 {1.0, static_cast<double>(t.page2HandlerField), Value(), true});
  for (int n = 1; n <= t.page1CopiedFields; ++n) setSlot(static_cast<size_t>(n), fieldText(1, n));
  const size_t base = static_cast<size_t>(t.page2SlotBase);
  if (t.closing == ClosingCopy::Page2IntoFormData) {
    fill::keepCostCellsAsShown(at);
    for (int n = 1; n <= t.page2Fields; ++n) setSlot(base + static_cast<size_t>(n), fieldText(2, n));
  } else {
    for (int n = 1; n <= t.page2Fields; ++n) setText(2, n, slotText(base + static_cast<size_t>(n)));
  }
  host::UZUPELNIJFORMULARZNIPPESEL_SS(Value(page(1)), pageFieldOf(at.taxpayerChoice));
  if (t.storesOrdZu)
    if (auto ordzu = ordZuPage()) copyOrdZuIntoFormData(e, *ordzu);
  writeForm(e);
}

}  // namespace

void fillEntry(const Edition& e, host::Args& args) { fillFromPayroll(e, FillChoice::of(args, kOneEmployeeLeftOut)); }

namespace {
// The fill once its tables were found readable.
void fillChecked(const Edition& e, const FillChoice& c);
}  // namespace

void fillFromPayroll(const Edition& e, const FillChoice& c) {
  // A fill from tables that cannot be read would save blanks or too little.
  // Checked for each employee filled, the tables are read whole only when
  // another process changed them since; one that goes bad otherwise stops
  // the fill where it is read, and nothing is saved.
  if (!fill::runTablesReadable(e, c, fill::Recheck::WhenChanged)) return;
  fill::fillOrTell(e, c.employee(), [&] { fillChecked(e, c); });
}

namespace {

void fillChecked(const Edition& e, const FillChoice& c) {
  host::Host& h = host::current();
  const FillTable& t = e.oneEmployeeUpdate->fill;
  // Without the employee's record there is nobody to fill: nothing is
  // written, and the form of a record that names no employee is not saved.
  const std::optional<fill::KeptEmployee> employee = fill::readEmployee(c.employee());
  if (!employee) {
    host::NIEPOWODZENIE(fill::unreadEmployeeText(c.employee()));
    return;
  }
  h.TaxslipPracownik = c.employee();
  h.TaxslipFirma = c.payerIsFirm;
  if (t.writesDialogDefaults) {
    h.Pit11Firma = c.payerIsFirm;
    h.PitPlaceWyplataWNastepnymMiesiacu = c.payRule;
    h.PitPlaceUwzgledniajGrudzien = c.december;
    h.FormPit11AktualizujWszystkieDzialalnosci = c.allSameNip;
  }
  callExported(exportedName(e, Exported::ReadEmployee), {c.employee()});

  std::string firmNip;
  if (t.walk == PayrollWalk::BusinessDirectories) {
    OpenedTable firma("FIRMA");
    firmNip = withoutDashes(firma.area().text("NIP"));
  }
  const DeclarationPlaces& at = formPlaces(e);
  const fill::IdentityRules identity = identityRules(t);
  const fill::KeptPartner partner = fill::writePayer(at, identity, c.payerIsFirm, c.payerRecord);
  if (t.costMark == CostMark::FirstCellMarked) writePlace(nthCell(at.costChoice, 1), Value("1"));
  fill::writeTaxpayer(at, identity, *employee);
  if (t.payerFieldKinds)
    t.payerFieldKinds();
  else
    callExported(exportedName(e, Exported::ShowPayerByKind));
  if (!h.FOrdZu.isNothing()) host::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(h.FOrdZu, 0);

  IncomeKindSums sums(*t.sums, h.RokKsiegowy.numberOr(0));
  for (const fill::FieldWrite& w : sums.preparation())
    if (auto pg = page(w.page)) pg->p(w.field, w.value);

  Person person{employee->id, employee->nip, employee->pesel, employee->imie, employee->nazwisko};
  if (c.samePerson) completeNumbers(t, person);
  recognise(t, person);
  if (t.walk == PayrollWalk::EmployeeTable) {
    walkEmployeeTable(c, person, employee->employedToYearEnd, sums);
  } else {
    // By the payroll rules, or over all businesses, records are the same
    // person's by number or name, never by an ID another person may have
    // in another business or year.
    const bool samePerson = c.samePerson || c.payRule == 1 || c.allSameNip;
    walkBusinessDirectories(c, person, samePerson, employee->employedToYearEnd, firmNip, sums);
  }
  place(at, t, sums, partner);
  closeFill(e, t, employee->costKind);
}

}  // namespace

}  // namespace taxslip::editions::one_employee
