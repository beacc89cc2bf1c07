// File: host/payroll/enumerator_rekordow.cpp
//
// The walk over one table of a business directory, year by year.
#include "host/payroll/enumerator_rekordow.h"

#include <cmath>

#include "host/payroll/expected_tables.h"
#include "host/payroll/internal/walk.h"
#include "host/payroll/office.h"
#include "host/runtime/error.h"
#include "host/table/structures.h"
#include "host/table/tables.h"

namespace host {

// Walks the records of one table through a business's year directories, one record per call.
// Otworz checks the table name and fixes the range of years; Nastepny then advances within the
// open table, or closes it and opens the next year's. The year, the open area and the record
// position carry the place between calls, and zamknij ends the walk on exhaustion, error,
// reopening or destruction.
TAXSLIP_DEFINE_CLASS(ENUMERATORREKORDOW, "ENUMERATORREKORDOW", objectClass())

using payroll_internal::isCurrentHost;
using payroll_internal::isOpenArea;

namespace {
// The range is tested before the cast, which is undefined for a double that does not fit an int.
// 2023.9 becomes 2023; 0, 10000 and NaN give the fallback.
int yearOr(const Value& v, int fallback) {
  if (!v.isNumber() || !std::isfinite(v.number()) || v.number() < 1 || v.number() >= 10000) return fallback;
  return static_cast<int>(v.number());
}
}  // namespace

ENUMERATORREKORDOW::ENUMERATORREKORDOW(std::string table, Value, Value, std::string directory)
    : table_(std::move(table)), directory_(std::move(directory)) {}

std::shared_ptr<ENUMERATORREKORDOW> ENUMERATORREKORDOW::New(const Value& table, const Value& second,
                                                           const Value& third, const Value& directory) {
  return std::make_shared<ENUMERATORREKORDOW>(table.textOr(""), second, third, directory.textOr(""));
}

ENUMERATORREKORDOW::~ENUMERATORREKORDOW() {
  try {
    zamknij();
  } catch (...) {  // a destructor ends the walk as far as it can
  }
}

void ENUMERATORREKORDOW::Otworz() {
  zamknij();
  const TableDeclaration* declared = findTable(table_);
  if (!declared) throw RuntimeError("ENUMERATORREKORDOW: no table " + table_ + " is declared");
  // Takes the declared spelling, which the comparison with "PRACOW" in Nastepny relies on.
  table_ = std::string(declared->name);
  host_ = &current();
  const int dataYearNow = dataYear();
  year_ = yearOr(OdRoku, dataYearNow);
  lastYear_ = yearOr(DoRoku, dataYearNow);
  Rok = 0;
  // No start year is known, so an empty range makes the first Nastepny answer false, even when
  // DoRoku is set.
  if (year_ == 0) lastYear_ = -1;
}

void ENUMERATORREKORDOW::closeArea() {
  if (area_ && isOpenArea(area_)) tables().close(*area_);
  area_ = nullptr;
}

bool ENUMERATORREKORDOW::Nastepny() {
  if (!isCurrentHost(host_)) return false;
  try {
    for (;;) {
      const long last = wybor ? static_cast<long>(chosen_.size()) : area_ && isOpenArea(area_) ? area_->recCount() : 0;
      if (area_ && isOpenArea(area_) && nextRecord_ <= last) {
        // Counts from 1 in both modes: with chosen_ holding 4 and 9, position 2 reads chosen_[1],
        // record 9.
        const long r = nextRecord_++;
        area_->goTo(static_cast<double>(wybor ? chosen_[static_cast<size_t>(r - 1)] : r));
        tables().select(*area_);
        Rok = year_;
        return true;
      }
      // The year advances only once its table has been tried. A table that did not open has last =
      // 0 and is passed over here too.
      if (area_) {
        closeArea();
        ++year_;
      }
      if (year_ > lastYear_) {
        zamknij();
        return false;
      }
      const std::string directory = yearDirectory(directory_, year_);
      WorkArea& a = tables().open(directory, table_);
      // Set before the check below, so that if it throws, zamknij can still close this area.
      area_ = &a;
      if (table_ == "PRACOW") requireEmployeeTable(directory, a);
      nextRecord_ = 1;
      chosen_.clear();
      if (wybor && a.isOpen()) chosen_ = wybor(a);
    }
  } catch (...) {
    zamknij();
    throw;
  }
}

void ENUMERATORREKORDOW::zamknij() {
  if (!host_) return;
  // Under another host the area is not closed, only forgotten.
  if (isCurrentHost(host_)) closeArea();
  host_ = nullptr;
  area_ = nullptr;
}

}  // namespace host
