// File: host/payroll/kontekst_zbioru.cpp
//
// Table contexts: which open work areas belong to the current context.
#include "host/payroll/kontekst_zbioru.h"

#include <algorithm>

#include "host/table/tables.h"
#include "host/vars/host.h"

namespace host {

TAXSLIP_DEFINE_CLASS(KONTEKSTZBIORU, "KONTEKSTZBIORU", objectClass())

namespace {

// A work area as it was seen when a context began. The file and name are
// kept as well as the address, so that a work area opened later at the
// address of one closed in between is not taken for the earlier one.
struct SeenArea {
  const WorkArea* area;
  std::string file;
  std::string name;
  bool operator==(const SeenArea&) const = default;
};

SeenArea seen(const WorkArea* a) { return {a, a->file(), a->name()}; }

class TableContexts : public Service {
 public:
  explicit TableContexts(Host&) {}
  // The work areas open when each context began, innermost last.
  std::vector<std::vector<SeenArea>> stack;
};

TableContexts& contexts() { return current().service<TableContexts>(); }

}  // namespace

KONTEKSTZBIORU::Scope::Scope() {
  std::vector<SeenArea> before;
  for (const WorkArea* a : tables().openAreas()) before.push_back(seen(a));
  contexts().stack.push_back(std::move(before));
}

KONTEKSTZBIORU::Scope::~Scope() {
  try {
    auto& stack = contexts().stack;
    if (!stack.empty()) stack.pop_back();
  } catch (...) {  // no host any more: nothing to end
  }
}

void KONTEKSTZBIORU::zamknijWszystkie() {
  Tables& t = tables();
  const auto& stack = contexts().stack;
  const std::vector<SeenArea> none;
  const std::vector<SeenArea>& before = stack.empty() ? none : stack.back();
  // Latest first, as tables are closed one after another.
  auto open = t.openAreas();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (std::find(before.begin(), before.end(), seen(*it)) == before.end()) t.close(**it);
}

}  // namespace host
