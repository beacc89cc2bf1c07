// File: host/form/form_field.h
//
// The fields of a form page: `POLEFORMULARZA`, one field with the members the
// library reads and sets (`tresc`, `poptresc`, `kolorTla`, `typ`, `zerowpis`),
// and `PolaFormularza`, a page's `Pole`: field n is element n (1-based).
//
// A page's `Pole` is assigned what the template store answers for its template
// (`Pole = REPLIKATOR::WczytajZmienna("PIT11-27-1")`): each field starts empty,
// with the kind and zero-entry flag its template gives, and keeps its
// definition (caption, rectangle) for drawing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/templates/page_template.h"

namespace host {

// The display kinds of `typ`.
inline constexpr int kTypEntry = 0;     // shown, open to entry
inline constexpr int kTypDate = 4;      // a date open to entry
inline constexpr int kTypCaption = -1;  // shown, not open to entry
inline constexpr int kTypHidden = -2;   // not shown

class POLEFORMULARZA : public Object {
  TAXSLIP_CLASS(POLEFORMULARZA)
 public:
  POLEFORMULARZA() = default;
  explicit POLEFORMULARZA(FieldDefinition definition);

  std::string tresc;     // the content; every value of a page is text
  std::string poptresc;  // the content before the latest edit
  Value kolorTla;        // background colour (an RGB number), nothing: by the field's kind
  int typ = kTypEntry;   // display kind (see above)
  bool zerowpis = false; // an empty amount is shown (and printed) as 0.00
  // Shown as it is but closed to the user's entry (the number a NIP/PESEL
  // switch greys); the editions never set it.
  bool blokada = false;

  // The template's definition of the field (number 0 for a field made without
  // a template: it is held but not drawn).
  FieldDefinition definicja;

  // Whether the user can type into the field (kinds 0 and 4, not closed).
  bool isOpenToEntry() const { return (typ == kTypEntry || typ == kTypDate) && !blokada; }
};

class PolaFormularza {
 public:
  PolaFormularza() = default;
  // `count` empty fields without definitions.
  explicit PolaFormularza(size_t count);
  // The fields of a template, in its order.
  PolaFormularza(const std::vector<FieldDefinition>& definitions);
  PolaFormularza& operator=(const std::vector<FieldDefinition>& definitions);

  size_t size() const { return fields_.size(); }
  // Field n (1-based). Outside 1..size() a RuntimeError, as an array index
  // outside its bounds is in the host's language.
  const std::shared_ptr<POLEFORMULARZA>& operator[](double n) const;
  // Field n, or nullptr outside 1..size().
  std::shared_ptr<POLEFORMULARZA> find(double n) const;

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

 private:
  std::vector<std::shared_ptr<POLEFORMULARZA>> fields_;
};

}  // namespace host
