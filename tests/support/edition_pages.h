// File: tests/support/edition_pages.h
//
// A host with an edition's pages in F as the window makes them and 151
// FormData slots, for the tests of the page handlers and of what is read
// from the pages: the pages' fields, the slots, the ORD-ZU attachment, and
// the user's edit through the page's handler.
//
//   class MyPages : public ::testing::Test, protected taxslip_test::EditionPages {
//     MyPages() { openPages(taxslip::v24::edition()); }
//   };
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "editions/common/edition.h"
#include "editions/common/pages.h"
#include "host/form/page.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace taxslip_test {

class EditionPages {
 public:
  // F holds every page of `e`, FormData 151 slots of `slotText`.
  void openPages(const taxslip::editions::Edition& e, const std::string& slotText = "") {
    edition_ = &e;
    host::Array pages;
    for (int n = 1; n <= e.pageCount(); ++n)
      pages.push_back(host::Value(
          std::static_pointer_cast<host::Object>(taxslip::editions::makePage(e, n, host::Value(), host::Value()))));
    h().F = host::Value::array(std::move(pages));
    h().FormData = host::Value::array(host::Array(151, host::Value(slotText)));
  }

  host::Host& h() { return scope.host(); }
  host::FORMULARZ& page(int n) { return *h().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>(); }
  std::string& text(int p, int field) { return page(p).Pole[field]->tresc; }
  std::string slot(size_t n) { return h().FormData.get(n).textOr("?"); }
  host::FORMULARZ* ordZu() { return h().FOrdZu.as<host::FORMULARZ>().get(); }
  const taxslip::editions::Edition& pagesEdition() const { return *edition_; }

  // The user's edit: the text, then the page's handler as its change
  // callback calls it (no fourth value).
  void edit(int p, int field, const char* typed) {
    text(p, field) = typed;
    edition_->page(p).onChange(*edition_, p, host::Value(), host::Value(double(field)), host::Value(), host::Value());
  }

  host::HostScope scope;

 private:
  const taxslip::editions::Edition* edition_ = nullptr;
};

}  // namespace taxslip_test
