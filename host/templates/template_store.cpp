// File: host/templates/template_store.cpp
//
// Loading and caching of page templates.
#include "host/templates/template_store.h"

#include <fstream>
#include <sstream>

#include "host/templates/internal/field_table.h"
#include "host/templates/internal/layout.h"

namespace host {

namespace {

// Turns a template name into a laid-out page: the name is checked, its table file is read whole,
// parsed and then laid out, and the first step that fails ends the load with its status.
// TemplateStore::load puts a per-host cache in front of this path.
bool isSafeName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

Result<PageTemplate> loadTemplateFile(const std::string& directory, std::string_view name) {
  if (!isSafeName(name))
    return Status(StatusCode::Invalid, "invalid page template name \"" + std::string(name) + "\"");
  // The name becomes part of the path, so the check above must come first: "../x" is refused for
  // its dots and slash.
  const std::string path = directory + "/fields/" + std::string(name) + ".tsv";
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "no page template \"" + std::string(name) + "\" (" + path + ")");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Status(StatusCode::Io, "cannot read page template " + path);
  auto table = templates_internal::parseFieldTable(text.str(), path);
  if (!table) return table.status();
  return templates_internal::layOut(*table, name);
}

Result<const PageTemplate*> TemplateStore::load(std::string_view name) {
  // A hit skips the name check, since only names that loaded successfully become keys. Failures
  // are not kept, so a later call tries the file again.
  if (auto it = loaded_.find(name); it != loaded_.end()) return static_cast<const PageTemplate*>(it->second.get());
  auto loaded = loadTemplateFile(host_.settings.templateFolder(), name);
  if (!loaded) return loaded.status();
  auto made = std::make_unique<PageTemplate>(std::move(*loaded));
  // The page lives on the heap, so this pointer survives the move into the map.
  const PageTemplate* ref = made.get();
  loaded_.emplace(std::string(name), std::move(made));
  return ref;
}

}  // namespace host
