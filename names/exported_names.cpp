// File: names/exported_names.cpp
//
// The label of a window entry's name (the names themselves are made in
// exported_names.h, while compiling where they can be).
#include "names/exported_names.h"

namespace taxslip::names {

std::string_view labelOfWindowEntry(std::string_view name) {
  const std::string_view head = exported_names::kNames[static_cast<size_t>(Exported::WindowEntry)].head;
  if (name.size() <= head.size() || name.substr(0, head.size()) != head) return "";
  return name.substr(head.size());
}

}  // namespace taxslip::names
