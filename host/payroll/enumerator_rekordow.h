// File: host/payroll/enumerator_rekordow.h
//
// `ENUMERATORREKORDOW`: every record of one table of a business directory,
// year by year. Made with the table name, two further arguments (accepted
// and not used) and the business directory; `OdRoku` and `DoRoku` give the
// years (nothing: the year of the data directory current at `Otworz`).
// `Nastepny` makes the next record current in the selected work area (the
// year's table, opened by the enumerator) and sets `Rok` to its year; false
// after the last record of the last year. Years are walked from `OdRoku` up
// to `DoRoku`, records in record order; a year without its directory or
// table is passed over, as is a table that cannot be opened, except that an
// employee table PRACOW that cannot be read, or one this host has seen
// readable before and is now gone, makes `Nastepny` raise TableError
// (expected_tables.h).
//
// `wybor`, when set, chooses the records of each year's table that the walk
// yields: it gets the opened table and answers record numbers in ascending
// order (a caller that looks the records up in an index need not have every
// record visited).
//
// The table name must be a declared table (structures.h): `Otworz` raises
// RuntimeError for any other name. The directory goes through the office
// path layer, so nothing outside the host's directories is read.
//
// Its work area is closed and the caller's selection restored when
// `Nastepny` answers false, at `zamknij`, when `Nastepny` raises an error and
// when the object is destroyed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host {

class WorkArea;

class ENUMERATORREKORDOW : public Object {
  TAXSLIP_CLASS(ENUMERATORREKORDOW)
 public:
  ENUMERATORREKORDOW() = default;
  ENUMERATORREKORDOW(std::string table, Value second, Value third, std::string directory);
  ~ENUMERATORREKORDOW() override;
  ENUMERATORREKORDOW(const ENUMERATORREKORDOW&) = delete;
  ENUMERATORREKORDOW& operator=(const ENUMERATORREKORDOW&) = delete;

  // `new` of the language: (table, x, y, directory); texts expected for the
  // table and the directory (anything else counts as "").
  static std::shared_ptr<ENUMERATORREKORDOW> New(const Value& table, const Value& second, const Value& third,
                                                 const Value& directory);

  Value OdRoku;
  Value DoRoku;
  double Rok = 0;
  std::function<std::vector<long>(WorkArea&)> wybor;

  void Otworz();
  bool Nastepny();
  void zamknij();

 private:
  void closeArea();

  std::string table_;
  std::string directory_;
  Host* host_ = nullptr;
  int year_ = 0, lastYear_ = 0;
  WorkArea* area_ = nullptr;
  long nextRecord_ = 0;
  // The records `wybor` chose in the open year's table (used when it is set).
  std::vector<long> chosen_;
};

}  // namespace host
