// File: host/payroll/enumerator_pracownika.h
//
// `ENUMERATORPRACOWNIKA`: the employee records of one person. Set its
// members, call `Otworz`, then `Nastepny` until it answers false; each true
// answer has made the person's next employee record the current record of
// the selected work area, an employee table PRACOW opened by the enumerator,
// so that field reads by name (`host::selected().text("NAZWISKO")`) see it;
// `Rok` is the year of that record's data directory. `zamknij` ends the walk.
//
// Which records: the data directory current at `Otworz` is this business's
// year Y (office.h: dataYear()).
//   - In year Y of this business: the record whose ID is `nPracownikID`;
//     with `lWszyscy` also every other record of the person.
//   - Other years: under the payroll rules (`nWyplataWNastepnymMiesiacu` not
//     above 1) the years before Y whose pays may be paid out into Y (the year
//     Y-1 unless the host counts pays more than twelve months ahead,
//     pay_rules.h), so that the January of Y can take the December of Y-1;
//     under the month-entered rule (above 1) none.
//   - Other businesses, only with `lWszystkieDzialalnosci`: every business
//     directory of the office (office.h) whose firm for that year has the
//     same NIP as this business's firm (`lWszystkieDzialalnosciTenSamNIP`),
//     or any NIP (`lWszystkieDzialalnosciRoznyNIP`); with neither flag, the
//     same NIP. A business is read once however it is spelled.
//   In other years and businesses a record belongs to the person by NIP,
//   PESEL or name (person.h), since employee IDs are kept per year table.
// The person's records of a table are looked up in its index
// (employee_index.h), read once and kept while the table is unchanged, so a
// walk for each of many employees costs what it yields.
// Order: year by year, oldest first; within a year this business first, then
// the others in name order; within a table in record order.
//
// While a record of another year or business is current, the host variables
// `KatalogKorzenia` and `KatalogDanych` name that record's business and year
// directory, so that the payroll library (PLACA) reads the pays of that
// record; they are restored to their values at `Otworz` when the walk ends.
//
// A year table that is missing is passed over, unless this host has seen it
// readable before (expected_tables.h); one that cannot be read, or one seen
// before and gone, makes `Nastepny` raise TableError naming it, whether or
// not `lQuiet` is set: a walk that went on without it would sum too little.
//
// The walk ends, its work area is closed, the caller's selection and the
// directory variables are restored, on every path: when `Nastepny` answers
// false, at `zamknij`, when `Nastepny` raises an error, and when the object
// is destroyed. `zamknij` may be called any number of times.
#pragma once

#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/vars/host.h"

namespace host {

class WorkArea;

class ENUMERATORPRACOWNIKA : public Object {
  TAXSLIP_CLASS(ENUMERATORPRACOWNIKA)
 public:
  ENUMERATORPRACOWNIKA() = default;
  ~ENUMERATORPRACOWNIKA() override;
  ENUMERATORPRACOWNIKA(const ENUMERATORPRACOWNIKA&) = delete;
  ENUMERATORPRACOWNIKA& operator=(const ENUMERATORPRACOWNIKA&) = delete;

  bool lWszyscy = false;
  double nPracownikID = 0;
  std::string cNIP, cPESEL, cImie, cNazwisko;
  // The pay rule: 1 by the payroll rules, 2 (any value above 1) the month entered.
  double nWyplataWNastepnymMiesiacu = 2;
  bool lWszystkieDzialalnosci = false;
  bool lWszystkieDzialalnosciTenSamNIP = false;
  bool lWszystkieDzialalnosciRoznyNIP = false;
  // Kept for the callers that set it; an unreadable table is an error either way.
  bool lQuiet = false;

  // The year of the current record's data; 0 before the first record.
  double Rok = 0;

  // Plans the walk (a walk in progress is ended first).
  void Otworz();
  // Makes the next record of the person current; false when there is none.
  bool Nastepny();
  void zamknij();

  // One employee table the walk reads, in its business and year.
  struct Source {
    std::string business;   // business directory
    std::string directory;  // its year directory (which may not exist)
    int year = 0;
    bool home = false;      // the data directory current at Otworz
  };
  // The year directories planned at Otworz, in walk order (empty before
  // Otworz and after the walk ends), so that a caller can check their
  // tables before the walk meets them.
  const std::vector<Source>& sources() const { return sources_; }

 private:
  void openSource(const Source& s);
  void closeArea();
  void showRecordDirectories(const Source& s);

  Host* host_ = nullptr;  // the host the walk runs in (nullptr: not open)
  std::vector<Source> sources_;
  size_t nextSource_ = 0;
  const Source* source_ = nullptr;
  WorkArea* area_ = nullptr;
  std::vector<long> records_;
  size_t nextRecord_ = 0;
  std::string savedRoot_, savedData_;
};

}  // namespace host
