// File: host/form/form_access.h
//
// What the e-declaration needs of the open form: the box map (`FMapa`) and a
// page (an element of `F`, or the ORD-ZU attachment page in `FOrdZu`). The
// form library's FORMMAPA and page classes implement these; the e-declaration
// reaches them through the host variables as Values holding such objects, so
// its tests can stand in small fakes for them.
#pragma once

#include <cstddef>
#include <string>

#include "host/runtime/value.h"

namespace host {

class BoxMapAccess {
 public:
  virtual ~BoxMapAccess() = default;
  // The text of box n.
  virtual std::string T(double box) = 0;
  // Writes box n (text, number or date).
  virtual void P(double box, const Value& value) = 0;
};

class FormPageAccess {
 public:
  virtual ~FormPageAccess() = default;
  // The number of fields of the page.
  virtual size_t liczbaPol() const = 0;
  // The text (`tresc`) of field n, 1-based; "" outside 1..liczbaPol().
  virtual std::string trescPola(size_t n) const = 0;
  // Sets the text of field n; ignored outside 1..liczbaPol().
  virtual void ustawTrescPola(size_t n, const std::string& tresc) = 0;
};

// The box map in FMapa, or nullptr when FMapa holds none.
BoxMapAccess* currentBoxMap();
// The page in `page` (F[n] or FOrdZu), or nullptr.
FormPageAccess* asFormPage(const Value& page);

}  // namespace host
