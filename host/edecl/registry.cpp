// File: host/edecl/registry.cpp
//
// The process-wide registry of declaration factories (see registry.h).
#include "host/edecl/registry.h"

#include <mutex>
#include <vector>

#include "host/runtime/text.h"

namespace host {

namespace {

struct Registry {
  std::mutex lock;
  std::vector<DeclarationTemplate> entries;
};

// The static is made on the first call, so an edition may register itself during static
// initialization, whatever the order of the source files.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void registerDeclarationTemplate(DeclarationTemplate entry) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  entry.formCode = trim(entry.formCode);
  entry.variant = trim(entry.variant);
  // The keys are stored trimmed, so " 25" and "25" meet here and one entry per form code and
  // variant remains.
  for (auto& e : r.entries)
    if (e.formCode == entry.formCode && e.variant == entry.variant) {
      e = std::move(entry);
      return;
    }
  r.entries.push_back(std::move(entry));
}

// Answers a copy made under the lock, which stays valid when the entry is later replaced or
// cleared.
std::optional<DeclarationTemplate> findDeclarationTemplate(const std::string& formCode, const std::string& variant) {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  for (const auto& e : r.entries)
    if (e.formCode == trim(formCode) && e.variant == trim(variant)) return e;
  return std::nullopt;
}

void clearDeclarationTemplates() {
  Registry& r = registry();
  std::lock_guard<std::mutex> g(r.lock);
  r.entries.clear();
}

}  // namespace host
