// File: host/exports/exports.h
//
// The table of the library's exported functions: upper-case name -> callable
// taking `Value` arguments and answering a `Value`. A missing argument reads
// as nothing; an argument passed by reference is written back into the
// caller's `Args`. Each host has its own table; the library fills it with
// `taxslip::registerExports` (taxslip.h), and a caller finds a function by
// name, as the host does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host {

using ExportedFunction = std::function<Value(Args&)>;

class ExportTable : public Service {
 public:
  explicit ExportTable(Host&) {}

  // Registers `fn` under the upper case of `name`, replacing an earlier one.
  void add(std::string_view name, ExportedFunction fn);
  void remove(std::string_view name);
  // The function of that name (any case), or nullptr.
  const ExportedFunction* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Calls the function of that name; a RuntimeError when there is none.
  Value call(std::string_view name, Args& args) const;
  Value call(std::string_view name, std::vector<Value> args = {}) const;
  // Every registered name, in order.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ExportedFunction, std::less<>> functions_;
};

// The current host's table.
ExportTable& exports();

}  // namespace host
