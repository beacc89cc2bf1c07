// File: tests/host/edecl/fakes.h
//
// Stand-ins for the form library's box map and pages in the e-declaration
// tests: a box map of texts by box number and a page of field texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/form/form_access.h"
#include "host/runtime/object.h"
#include "host/runtime/text.h"

namespace edecl_test {

class FakeMap : public host::Object, public host::BoxMapAccess {
 public:
  std::map<double, std::string> boxes;
  std::string T(double box) override { return boxes.count(box) ? boxes[box] : ""; }
  void P(double box, const host::Value& v) override {
    boxes[box] = v.isText() ? v.text() : v.isNumber() ? host::trim(host::numberToText(v.number())) : "";
  }
};

class FakePage : public host::Object, public host::FormPageAccess {
 public:
  explicit FakePage(size_t n) : fields(n) {}
  std::vector<std::string> fields;
  size_t liczbaPol() const override { return fields.size(); }
  std::string trescPola(size_t n) const override { return n >= 1 && n <= fields.size() ? fields[n - 1] : ""; }
  void ustawTrescPola(size_t n, const std::string& t) override {
    if (n >= 1 && n <= fields.size()) fields[n - 1] = t;
  }
};

}  // namespace edecl_test
