// File: host/exports/exports.cpp
//
// The exported-function table.
#include "host/exports/exports.h"

#include "host/runtime/error.h"
#include "host/runtime/text.h"

namespace host {

// Maps upper-cased names to callables; adding, removing and finding fold the name the same way, so
// any spelling of its case reaches one entry. Both forms of call resolve through find, the vector
// form after wrapping its values in an Args.
void ExportTable::add(std::string_view name, ExportedFunction fn) { functions_[upperCase(name)] = std::move(fn); }

void ExportTable::remove(std::string_view name) { functions_.erase(upperCase(name)); }

const ExportedFunction* ExportTable::find(std::string_view name) const {
  auto it = functions_.find(upperCase(name));
  return it == functions_.end() ? nullptr : &it->second;
}

Value ExportTable::call(std::string_view name, Args& args) const {
  const ExportedFunction* fn = find(name);
  if (!fn) throw RuntimeError("no exported function " + upperCase(name));
  return (*fn)(args);
}

Value ExportTable::call(std::string_view name, std::vector<Value> args) const {
  // This Args ends with the call, so what the function writes back into it never reaches the
  // caller.
  Args list(std::move(args));
  return call(name, list);
}

std::vector<std::string> ExportTable::names() const {
  std::vector<std::string> out;
  out.reserve(functions_.size());
  for (const auto& [name, fn] : functions_) out.push_back(name);
  return out;
}

ExportTable& exports() { return current().service<ExportTable>(); }

}  // namespace host
