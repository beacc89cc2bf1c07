// File: editions/common/stored_form/seen_forms.cpp
//
// The bytes this process last read or wrote of each stored form, kept per
// table file and record in the host (stored_form/seen_forms.h), and the
// comparison a save makes with what is stored then.
#include "editions/common/stored_form/seen_forms.h"

#include <algorithm>
#include <utility>

namespace taxslip::editions {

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

SeenForms& seenForms() { return host::current().service<SeenForms>(); }

}  // namespace taxslip::editions
