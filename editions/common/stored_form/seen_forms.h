// File: editions/common/stored_form/seen_forms.h
//
// What this process last saw of each employee's stored form: the bytes of
// the memo as it last read them or read back what it wrote, per table file
// and record, and beside them the bytes of a save that never read back as
// written. A save compares them, under the record lock, with what is stored
// then; stored bytes that are none of them mean another writer (another
// process or workstation) saved that employee since, and writing now would
// drop that writer's edit.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/vars/host.h"

namespace taxslip::editions {

class SeenForms : public host::Service {
 public:
  explicit SeenForms(host::Host&) {}
  // `bytes` are now what this process knows of record `record` of `file`,
  // in place of all it knew before.
  void remember(const std::string& file, double record, std::string bytes);
  // This process wrote `bytes` into the record but could not read them back:
  // the record holds them or what it held before. Nothing for a record it
  // never saw.
  void alsoWritten(const std::string& file, double record, std::string bytes);
  // Whether `stored`, the record's memo as it stands, is what this process
  // knows of it; true for a record it never read nor wrote (nothing seen,
  // nothing to lose).
  bool unchanged(const std::string& file, double record, std::string_view stored) const;

 private:
  static std::string key(const std::string& file, double record);
  std::unordered_map<std::string, std::vector<std::string>> seen_;
};

// The current host's record of what it saw.
SeenForms& seenForms();

}  // namespace taxslip::editions
