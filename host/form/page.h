// File: host/form/page.h
//
// `FORMULARZ`, a page of the form window, and the page operations of the form
// library (`FORMULARZZMIANA`, `POKAZ`).
//
// An edition makes a page like this:
//
//   auto page = std::make_shared<FORMULARZ>(38, 2100, 2950, 800, 1123, tabs, tab, "rys");
//   page->Tlo = Value::block([](Args& a) { RYSUJPIT111V27(a[1]); return Value(); });
//   page->Pole = REPLIKATOR::WczytajZmienna("PIT11-27-1");
//   page->Zmiana = Value::block([](Args& a) { return ZMIANAPIT111V27(a[1], a[2], a[3]); });
//
// When the user edits field b of a page (OKNOFORMULARZA's FormSurface), the
// field's `poptresc` becomes its former text, `tresc` the text typed (as the
// field takes it, typed_text.h: an amount in the form's spelling), the
// page's `aktPole` b, and `Zmiana` runs with three values: the page itself
// (the value `a` that the handlers hand to FORMULARZZMIANA), b, and the tab
// group the page was made with (the object whose `wybrana` is the selected
// tab). Drawing runs `Tlo` with a DrawingTarget (host/templates) and then
// draws the fields' texts over what it drew.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/form/form_access.h"
#include "host/form/form_field.h"
#include "host/runtime/object.h"
#include "host/runtime/status.h"
#include "host/templates/page_drawing.h"

namespace host {

class FORMULARZ : public Object, public FormPageAccess {
  TAXSLIP_CLASS(FORMULARZ)
 public:
  FORMULARZ() = default;
  // (number of fields, 2100, 2950, 800, 1123, tab group, tab page, "rys"): the
  // page's size in page units, its size on the screen in pixels, the tab
  // group and tab page it is shown on, and its kind. The page starts with
  // `nPol` empty fields, until `Pole` is assigned its template's fields.
  FORMULARZ(double nPol, double szerokosc, double wysokosc, double szerokoscEkranu, double wysokoscEkranu,
            Value grupa, Value zakladka, std::string rodzaj);

  Value Tlo;             // drawing action: one value, the drawing target
  PolaFormularza Pole;   // the fields
  Value Zmiana;          // change action: (a, b, Z), see the file comment
  double nr = 0, nrmin = 0, nrmax = 0;
  // Scroll placement of the page in the window: the horizontal start, the
  // vertical start and the whole scrollable height (screen pixels).
  double X = 0, Y = 0, wY = 0;
  bool przerysuj = true;  // redraws are wanted (false: PrzerysujPola draws nothing)
  double aktPole = 0;     // the active field
  double aktPoleP = 0;    // its copy

  double szerokosc = 2100, wysokosc = 2950, szerokoscEkranu = 800, wysokoscEkranu = 1123;
  Value grupa;    // the tab group
  Value zakladka; // the tab page
  std::string rodzaj;
  // The template the page was made from, when the form library made it (the
  // ORD-ZU pages); "" for pages the editions make.
  std::string szablon;

  // Field n as a number (host::textToNumber of its text; empty is 0). A field
  // outside the page is a RuntimeError.
  double W(double n) const;
  double w(double n) const { return W(n); }
  // Writes `value` into field n as text (host/form/field_text.h). A field
  // outside the page is a RuntimeError.
  void P(double n, const Value& value);
  void p(double n, const Value& value) { P(n, value); }
  // Keeps the amount of field n at most `limit`: a larger amount is replaced
  // by the limit, written as P writes it; a smaller one is left as typed.
  void ogr(double n, double limit);
  // Redraws the fields after a change (the flag and the field number are
  // accepted as the handlers pass them; the whole page is redrawn). Nothing
  // is drawn while `przerysuj` is false.
  void PrzerysujPola(const Value& flaga = {}, const Value& pole = {});
  // How many times the page was redrawn and shown again (for tests).
  int redraws() const { return redraws_; }
  int shows() const { return shows_; }
  void countShow() { ++shows_; }

  // The user types `text` into field n: see the file comment. A field that is
  // not on the page, that is hidden or a caption, or that does not take the
  // text (typed_text.h) answers a Status and changes nothing.
  Status userEdit(double n, std::string_view text);

  // What the fields show now, for drawing.
  std::vector<FieldView> views() const;
  // Draws the page in page units onto `cr`: `Tlo`, then the fields' texts.
  void draw(cairo_t* cr);
  // Reads what drawing the page needs, drawing nothing: `Tlo` runs with no
  // target (the template store then only loads its template), or the
  // template `szablon` is loaded. A template that cannot be read throws
  // DataFolderError (host/runtime/error.h).
  void prepareDrawing();

  // FormPageAccess
  size_t liczbaPol() const override { return Pole.size(); }
  std::string trescPola(size_t n) const override;
  void ustawTrescPola(size_t n, const std::string& tresc) override;

 private:
  int redraws_ = 0;
  int shows_ = 0;
};

// Whether a change is to be processed: (the change's first value, the field
// number, the handler's fourth value). A pure test: it changes nothing, so two
// calls in a row answer alike. False only for a change of a page's date field
// (`a` the page, `b` a field of kind 4) whose text is neither blank nor a date
// DD-MM-YYYY; true for every other change, the fills' own calls (1, 36, true)
// among them. The test seam FormState::changeAnswer overrides the rule.
bool FORMULARZZMIANA(const Value& a = {}, const Value& b = {}, const Value& x = {});

// Shows `page` again after its fields' kinds changed: (page, the tab group,
// its selected tab, flag). The page is redrawn whatever `przerysuj` says.
// Answers true; a value that is not a page answers false.
bool POKAZ(const Value& page, const Value& grupa = {}, const Value& wybrana = {}, const Value& flaga = {});

}  // namespace host
