// File: host/form/page.cpp
//
// Form pages: numbers in fields, the user's edit, drawing.
#include "host/form/page.h"

#include "host/form/field_text.h"
#include "host/form/form_state.h"
#include "host/form/typed_text.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/templates/replikator.h"
#include "host/ui/control.h"
#include "host/ui/toolkit.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace host {

// Carries a user's change into a page and the page's fields onto a drawing. userEdit checks the
// typed text, stores it and runs Zmiana, whose handler can read and write numbers through W, P and
// ogr. For drawing, draw paints Tlo or else the template, then lays the texts from views over it;
// prepareDrawing takes the same branch without a target. FORMULARZZMIANA and POKAZ take loose
// values, so they first test whether they were given a page.
TAXSLIP_DEFINE_CLASS(FORMULARZ, "FORMULARZ", objectClass())

FORMULARZ::FORMULARZ(double nPol, double szerokosc, double wysokosc, double szerokoscEkranu, double wysokoscEkranu,
                     Value grupa, Value zakladka, std::string rodzaj)
    : Pole(nPol > 0 ? static_cast<size_t>(nPol) : 0),
      szerokosc(szerokosc),
      wysokosc(wysokosc),
      szerokoscEkranu(szerokoscEkranu),
      wysokoscEkranu(wysokoscEkranu),
      grupa(std::move(grupa)),
      zakladka(std::move(zakladka)),
      rodzaj(std::move(rodzaj)) {
  // The page scrolls over its screen height; the window shows its top first.
  wY = wysokoscEkranu;
}

double FORMULARZ::W(double n) const { return fieldNumber(Pole[n]->tresc); }

void FORMULARZ::P(double n, const Value& value) { Pole[n]->tresc = fieldText(value, "P"); }

void FORMULARZ::ogr(double n, double limit) {
  // With a limit of 100, 120 becomes 100, while 100 and 99.5 are not rewritten and keep their
  // spelling.
  if (W(n) > limit) P(n, limit);
}

void FORMULARZ::PrzerysujPola(const Value&, const Value&) {
  if (przerysuj) ++redraws_;
}

namespace {

// How the user's messages name a page: the form's ORD-ZU attachment page as
// that (its number is 1, as page 1 of the form's own is), any other by number.
std::string pageName(const FORMULARZ& page) {
  if (current().FOrdZu.as<FORMULARZ>().get() == &page) return "the ORD-ZU page";
  return "page " + STRTRIM(page.nr);
}

}  // namespace

Status FORMULARZ::userEdit(double n, std::string_view text) {
  // find answers null for a missing field, so a wrong number becomes a status here and not the
  // error that W and P raise.
  auto field = Pole.find(n);
  const std::string page = pageName(*this);
  if (!field) {
    return Status(StatusCode::NotFound, page + " has no field " + STRTRIM(n) + " (it has " +
                                            std::to_string(Pole.size()) + ")");
  }
  if (!field->isOpenToEntry()) {
    return Status(StatusCode::Refused, "field " + STRTRIM(n) + " of " + page + " is not open to entry");
  }
  // Box 29 with cell 2 is named "box 29.2", and with cell 0 "box 29"; without a box the field
  // number and page are used.
  const std::string fieldName = field->definicja.box > 0
                                    ? "box " + std::to_string(field->definicja.box) +
                                          (field->definicja.cell > 0 ? "." + std::to_string(field->definicja.cell) : "")
                                    : "field " + STRTRIM(n) + " of " + page;
  Result<std::string> taken = typedFieldText(*field, text, fieldName);
  if (!taken) return taken.status();
  // The former text must be saved before it is overwritten. Text, poptresc and aktPole are all set
  // before Zmiana runs, so its handler sees the finished edit.
  field->poptresc = field->tresc;
  field->tresc = std::move(taken.value());
  aktPole = n;
  if (Zmiana.isBlock()) {
    // shared_from_this needs a page owned by a shared_ptr, as make_shared gives; a page on the
    // stack could not run its action.
    runAction(Zmiana, {Value(std::static_pointer_cast<Object>(shared_from_this())), n, grupa});
  } else {
    PrzerysujPola({}, n);
  }
  return Status::ok();
}

std::vector<FieldView> FORMULARZ::views() const {
  std::vector<FieldView> all;
  all.reserve(Pole.size());
  for (const auto& field : Pole) {
    FieldView view;
    view.text = field->tresc;
    view.typ = field->typ;
    view.zerowpis = field->zerowpis;
    if (field->kolorTla.isNumber()) {
      const Rgb c = rgbParts(field->kolorTla);
      view.background = PageColour{c.red, c.green, c.blue};
    }
    all.push_back(std::move(view));
  }
  return all;
}

void FORMULARZ::draw(cairo_t* cr) {
  if (Tlo.isBlock()) {
    runAction(Tlo, {Value(std::make_shared<DrawingTarget>(cr))});
  } else if (!szablon.empty()) {
    REPLIKATOR().Wczytaj(cr, szablon);
  }
  // The fields are drawn by their own definitions; fields made without a
  // template have no place on the page.
  PageTemplate layout;
  std::vector<FieldView> shown;
  const auto all = views();
  size_t i = 0;
  for (const auto& field : Pole) {
    if (field->definicja.rect.empty() && field->definicja.frame.empty()) {
      // The index follows Pole, so a skipped field must advance it too. If field 2 of 3 has no
      // place, layout and shown both hold fields 1 and 3, in step; otherwise texts would land in
      // the wrong boxes.
      ++i;
      continue;
    }
    layout.fields.push_back(field->definicja);
    shown.push_back(all[i++]);
  }
  // Keeps changes that drawFields makes to the cairo state from reaching the caller's later
  // drawing.
  cairo_save(cr);
  drawFields(cr, layout, shown);
  cairo_restore(cr);
}

void FORMULARZ::prepareDrawing() {
  if (Tlo.isBlock()) {
    runAction(Tlo, {Value()});
  } else if (!szablon.empty()) {
    REPLIKATOR().Wczytaj(Value(), szablon);
  }
}

std::string FORMULARZ::trescPola(size_t n) const {
  auto field = Pole.find(static_cast<double>(n));
  return field ? field->tresc : std::string();
}

void FORMULARZ::ustawTrescPola(size_t n, const std::string& tresc) {
  if (auto field = Pole.find(static_cast<double>(n))) field->tresc = tresc;
}

bool FORMULARZZMIANA(const Value& a, const Value& b, const Value&) {
  if (auto forced = FormState::current().changeAnswer) return *forced;
  auto page = a.as<FORMULARZ>();
  if (!page || !b.isNumber()) return true;
  auto field = page->Pole.find(b.number());
  if (!field || field->typ != kTypDate) return true;
  // userEdit refuses a bad date before Zmiana runs, so false arises for text that came another
  // way, such as through P or ustawTrescPola.
  return isDateFieldText(field->tresc);
}

bool POKAZ(const Value& page, const Value&, const Value&, const Value&) {
  auto shown = page.as<FORMULARZ>();
  if (!shown) return false;
  shown->countShow();
  return true;
}

}  // namespace host
