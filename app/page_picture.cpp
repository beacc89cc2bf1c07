// File: app/page_picture.cpp
//
// Drawing a page of the open form into a PNG file (see page_picture.h).
#include "app/page_picture.h"

#include <iostream>

#include "app/exit_codes.h"
#include "host/form/form_printing.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace taxslip::app {

int drawPagePicture(const std::string& page, const std::string& file) {
  const host::Host& h = host::current();
  // With three pages in F and an attachment in FOrdZu, pages 1 to 4 are accepted; without the
  // attachment, 1 to 3.
  const int pages = static_cast<int>(h.F.size()) + (h.FOrdZu.as<host::FORMULARZ>() ? 1 : 0);
  int n = 0;
  // Text that starts with no number, or with one too large for int, leaves n at 0, which the range
  // check refuses while quoting the text as given.
  try {
    n = std::stoi(page);
  } catch (const std::exception&) {
  }
  if (n < 1 || n > pages) {
    std::cerr << "taxslip: the form has no page " << page << " (it has " << pages << ")\n";
    return kExitUsage;
  }
  const host::Status status = host::zapiszObrazStronyFormularza(n, file);
  if (!status) {
    std::cerr << "taxslip: " << status.message() << "\n";
    return kExitEnvironment;
  }
  std::cout << "Page " << n << " drawn into " << file << "\n";
  return kExitOk;
}

}  // namespace taxslip::app
