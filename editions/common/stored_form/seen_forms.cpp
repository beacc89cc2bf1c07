// File: editions/common/stored_form/seen_forms.cpp
//
// The bytes this process last read or wrote of each stored form, kept per
// table file and record in the host (stored_form/seen_forms.h), and the
// comparison a save makes with what is stored then.
#include "editions/common/stored_form/seen_forms.h"

#include <utility>

namespace taxslip::editions {

std::string SeenForms::key(const std::string& file, double record) {
  return file + '\n' + std::to_string(static_cast<long long>(record));
}

void SeenForms::remember(const std::string& file, double record, std::string bytes) {
  seen_[key(file, record)] = std::move(bytes);
}

bool SeenForms::unchanged(const std::string& file, double record, std::string_view stored) const {
  const auto it = seen_.find(key(file, record));
  return it == seen_.end() || it->second == stored;
}

SeenForms& seenForms() { return host::current().service<SeenForms>(); }

}  // namespace taxslip::editions
