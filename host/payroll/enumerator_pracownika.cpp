// File: host/payroll/enumerator_pracownika.cpp
//
// The walk over the employee records of one person.
#include "host/payroll/enumerator_pracownika.h"

#include "host/payroll/employee_index.h"
#include "host/payroll/expected_tables.h"
#include "host/payroll/internal/walk.h"
#include "host/payroll/office.h"
#include "host/payroll/pay_rules.h"
#include "host/payroll/person.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"

namespace host {

TAXSLIP_DEFINE_CLASS(ENUMERATORPRACOWNIKA, "ENUMERATORPRACOWNIKA", objectClass())

using payroll_internal::isCurrentHost;
using payroll_internal::isOpenArea;

ENUMERATORPRACOWNIKA::~ENUMERATORPRACOWNIKA() {
  try {
    zamknij();
  } catch (...) {  // a destructor ends the walk as far as it can
  }
}

void ENUMERATORPRACOWNIKA::Otworz() {
  zamknij();
  Host& h = current();
  host_ = &h;
  savedRoot_ = h.KatalogKorzenia;
  savedData_ = h.KatalogDanych;
  Rok = 0;
  try {
    const int year = dataYear();
    if (year == 0) return;
    const int firstYear = nWyplataWNastepnymMiesiacu > 1 ? year : yearOfMonthIndex(monthIndex(year, 1) - monthsAhead());
    const std::string home = businessOf(h.KatalogDanych);
    std::vector<std::string> others;
    if (lWszystkieDzialalnosci) {
      const auto homeKey = canonicalKey(home);
      for (const std::string& b : officeBusinesses())
        if (!homeKey || upperCase(b) != *homeKey) others.push_back(b);
    }
    const bool anyNip = lWszystkieDzialalnosciRoznyNIP;
    const std::string homeNip = others.empty() || anyNip ? std::string() : firmNip(currentYearDirectory(year));
    for (int y = std::max(firstYear, 1); y <= year; ++y) {
      sources_.push_back({home, currentYearDirectory(y), y, y == year});
      for (const std::string& b : others) {
        const std::string dir = yearDirectory(b, y);
        // A year the business does not have holds no firm of the NIP; whether
        // it has one is part of the office layout a run keeps (office.h).
        if (!anyNip && (homeNip.empty() || !canonicalKey(dir) || firmNip(dir) != homeNip)) continue;
        sources_.push_back({b, dir, y, false});
      }
    }
  } catch (...) {
    zamknij();
    throw;
  }
}

void ENUMERATORPRACOWNIKA::openSource(const Source& s) {
  WorkArea& a = tables().open(s.directory, "PRACOW");
  area_ = &a;
  source_ = &s;
  records_.clear();
  nextRecord_ = 0;
  if (!a.isOpen()) {
    // A year the office does not have is passed over; a table that is there
    // and cannot be read, or one seen readable before, stops the walk.
    requireEmployeeTable(s.directory, a);
    closeArea();
    return;
  }
  expectEmployeeTable(s.directory);
  // Only the record itself in its own business and year: found by its ID
  // without visiting every record (through the SQL index on ID that the
  // table is made with), so a fill over many employees stays linear.
  if (s.home && !lWszyscy) {
    records_ = a.recordsWhere({{"ID", Value(nPracownikID)}});
    return;
  }
  // The person's records, looked up in the table's index (read once for
  // the table and kept while it is unchanged), so that a walk for each of
  // many employees costs what it yields, not the whole table.
  const auto index = employeeIndexOf(a);
  const PersonKey person = PersonKey::of(cNIP, cPESEL, cImie, cNazwisko);
  const EmployeeIndex::Records none;
  const bool byName = person.nip.empty() && person.pesel.empty() && !person.surname.empty();
  records_ = recordsOfAny({s.home ? &index->byId(nPracownikID) : &none,
                           person.nip.empty() ? &none : &index->byNormalizedNip(person.nip),
                           person.pesel.empty() ? &none : &index->byPesel(person.pesel),
                           byName ? &index->byNames(person.firstName, person.surname) : &none});
}

void ENUMERATORPRACOWNIKA::closeArea() {
  if (area_ && isOpenArea(area_)) tables().close(*area_);
  area_ = nullptr;
  source_ = nullptr;
  records_.clear();
  nextRecord_ = 0;
}

void ENUMERATORPRACOWNIKA::showRecordDirectories(const Source& s) {
  Host& h = *host_;
  if (s.home) {
    h.KatalogKorzenia = savedRoot_;
    h.KatalogDanych = savedData_;
  } else {
    h.KatalogKorzenia = s.business + "/";
    h.KatalogDanych = s.directory + "/";
  }
}

bool ENUMERATORPRACOWNIKA::Nastepny() {
  if (!isCurrentHost(host_)) return false;
  try {
    for (;;) {
      if (area_ && nextRecord_ < records_.size() && isOpenArea(area_)) {
        area_->goTo(static_cast<double>(records_[nextRecord_++]));
        tables().select(*area_);
        Rok = source_->year;
        showRecordDirectories(*source_);
        return true;
      }
      closeArea();
      if (nextSource_ >= sources_.size()) {
        zamknij();
        return false;
      }
      openSource(sources_[nextSource_++]);
    }
  } catch (...) {
    zamknij();
    throw;
  }
}

void ENUMERATORPRACOWNIKA::zamknij() {
  if (!host_) return;
  if (isCurrentHost(host_)) {
    closeArea();
    host_->KatalogKorzenia = savedRoot_;
    host_->KatalogDanych = savedData_;
  }
  host_ = nullptr;
  area_ = nullptr;
  source_ = nullptr;
  records_.clear();
  sources_.clear();
  nextSource_ = 0;
}

}  // namespace host
