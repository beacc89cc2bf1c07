// File: host/payroll/employee_index.cpp
//
// The index of an employee table by ID, NIP, PESEL and names, read once per
// table file and kept per host while the table is unchanged.
#include "host/payroll/employee_index.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/payroll/person.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace host {
namespace {

const EmployeeIndex::Records kNone;

template <typename Map, typename Key>
const EmployeeIndex::Records& lookup(const Map& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? kNone : it->second;
}

std::string namesKey(std::string_view first, std::string_view surname) {
  std::string key(first);
  key += '\0';
  key += surname;
  return key;
}

// The indexes kept for the host, by table file, each with the mark of the
// table it was read at.
class EmployeeIndexes : public Service {
 public:
  explicit EmployeeIndexes(Host&) {}
  struct Kept {
    WorkArea::ContentMark mark;
    std::shared_ptr<const EmployeeIndex> index;
  };
  std::map<std::string, Kept> byFile;
};

// The fields the index reads: a write of any of them makes it stale.
WorkArea::ContentMark markOf(WorkArea& area) {
  return area.contentMark({"ID", "NIP", "PESEL", "IMIE_P", "NAZWISKO"});
}

}  // namespace

const EmployeeIndex::Records& EmployeeIndex::byId(double id) const {
  if (std::isnan(id)) return kNone;
  return lookup(ids_, id == 0 ? 0.0 : id);
}
const EmployeeIndex::Records& EmployeeIndex::byNip(std::string_view nip) const { return lookup(nips_, std::string(nip)); }
const EmployeeIndex::Records& EmployeeIndex::byNormalizedNip(std::string_view nip) const {
  return lookup(normalizedNips_, std::string(nip));
}
const EmployeeIndex::Records& EmployeeIndex::byPesel(std::string_view pesel) const {
  return lookup(pesels_, std::string(pesel));
}
const EmployeeIndex::Records& EmployeeIndex::byNames(std::string_view first, std::string_view surname) const {
  return lookup(names_, namesKey(first, surname));
}

std::shared_ptr<const EmployeeIndex> EmployeeIndex::read(WorkArea& area) {
  auto index = std::make_shared<EmployeeIndex>();
  const long at = area.recNo();
  for (long r = 1, count = area.recCount(); r <= count; ++r) {
    area.goTo(static_cast<double>(r));
    const double id = area.number("ID");
    if (!std::isnan(id)) index->ids_[id == 0 ? 0.0 : id].push_back(r);
    const std::string nip = area.text("NIP");
    index->nips_[trim(nip)].push_back(r);
    index->normalizedNips_[normalizedNip(nip)].push_back(r);
    index->pesels_[trim(area.text("PESEL"))].push_back(r);
    index->names_[namesKey(trim(area.text("IMIE_P")), trim(area.text("NAZWISKO")))].push_back(r);
  }
  area.goTo(static_cast<double>(at));
  return index;
}

std::shared_ptr<const EmployeeIndex> employeeIndexOf(WorkArea& area) {
  EmployeeIndexes& kept = current().service<EmployeeIndexes>();
  const WorkArea::ContentMark mark = markOf(area);
  auto it = kept.byFile.find(area.file());
  if (it != kept.byFile.end() && it->second.mark == mark && mark.connection != 0) return it->second.index;
  auto index = EmployeeIndex::read(area);
  kept.byFile[area.file()] = {mark, index};
  return index;
}

std::vector<long> recordsOfAny(std::initializer_list<const EmployeeIndex::Records*> lookups) {
  std::vector<long> out;
  for (const EmployeeIndex::Records* r : lookups) out.insert(out.end(), r->begin(), r->end());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace host
