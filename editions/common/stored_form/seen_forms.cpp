// File: editions/common/stored_form/seen_forms.cpp
//
// The bytes this process last read or wrote of each stored form, the
// employee its record held when opened and whether an unreadable one could
// not be set aside, kept per table file and record in the host
// (stored_form/seen_forms.h), and the comparison a save makes with what is
// stored then.
#include "editions/common/stored_form/seen_forms.h"

#include <algorithm>
#include <utility>

#include "host/runtime/error.h"
#include "host/runtime/text.h"

namespace taxslip::editions {

std::string OpenedEmployee::name() const { return host::trim(surname + " " + firstName); }

std::optional<OpenedEmployee> employeeAt(host::WorkArea& employees) {
  OpenedEmployee e;
  const bool read = host::guarded([&] {
    e.id = employees.number("ID");
    e.surname = host::trim(employees.text("NAZWISKO"));
    e.firstName = host::trim(employees.text("IMIE_P"));
  });
  if (!read) return std::nullopt;
  return e;
}

std::string SeenForms::key(const std::string& file, double record) {
  return file + '\n' + std::to_string(static_cast<long long>(record));
}

void SeenForms::remember(const std::string& file, double record, std::string bytes) {
  seen_[key(file, record)] = {std::move(bytes)};
}

void SeenForms::alsoWritten(const std::string& file, double record, std::string bytes) {
  const auto it = seen_.find(key(file, record));
  if (it == seen_.end()) return;  // nothing seen: still nothing to lose
  std::vector<std::string>& known = it->second;
  if (std::find(known.begin(), known.end(), bytes) == known.end()) known.push_back(std::move(bytes));
}

bool SeenForms::unchanged(const std::string& file, double record, std::string_view stored) const {
  const auto it = seen_.find(key(file, record));
  return it == seen_.end() || std::find(it->second.begin(), it->second.end(), stored) != it->second.end();
}

void SeenForms::opened(const std::string& file, double record, OpenedEmployee employee) {
  const std::string k = key(file, record);
  employees_[k] = std::move(employee);
  notSetAside_.erase(k);
}

const OpenedEmployee* SeenForms::openedEmployee(const std::string& file, double record) const {
  const auto it = employees_.find(key(file, record));
  return it == employees_.end() ? nullptr : &it->second;
}

void SeenForms::notSetAside(const std::string& file, double record, std::string why) {
  if (why.empty())
    notSetAside_.erase(key(file, record));
  else
    notSetAside_[key(file, record)] = std::move(why);
}

std::string SeenForms::whyNotSetAside(const std::string& file, double record) const {
  const auto it = notSetAside_.find(key(file, record));
  return it == notSetAside_.end() ? std::string() : it->second;
}

SeenForms& seenForms() { return host::current().service<SeenForms>(); }

}  // namespace taxslip::editions
