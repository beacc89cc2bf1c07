// File: host/form/window_entry.h
//
// The form library's operations around opening and ending a form, in the
// order a window entry calls them:
//
//   FORMULARZEINIT();
//   bool keep = false;
//   if (!FORMULARZSPRAWDZILOSC(Value::array({10}), keep)) return false;
//   ... FormData, then USUNBLOKIOBSLUGIFORMULARZA();
//   if (!keep || host.OknoFormularza.isNothing()) {
//     double w = 0, h = 0;
//     FORMULARZUSTALWIELKOSCOKNA(parent, w, h);
//     auto area = obszarOkna(parent);
//     auto okno = std::make_shared<OKNOFORMULARZA>(area, parent, SRODEKOKNA(area, DPISCALE::Scale({w, h})),
//                                                  Pair{w, h}, Value(), Value(), "PIT-11");
//     host.OknoFormularza = okno; okno->icon = 154; okno->create();
//     if (!INICJALIZACJAFORMULARZA(Value(), Value(), true)) return false;
//     host.ZFormularz = Value();
//   }
//   ... tab group, pages, box map, scroll bars, resize/close actions
//   PRZESUNPRZYCISKI(); tabs->dostosuj();
//   if (!okno->ShowOrDestroy()) return false;
//
// Every check answers as FormState (host/form/form_state.h) says, so tests
// can make each of them refuse; by default the form opens.
#pragma once

#include <memory>

#include "host/runtime/value.h"
#include "host/ui/window.h"

namespace host {

class OKNOFORMULARZA;

// The drawing area of a window value: the host's main window, a form window
// or a modal dialog; nullptr for anything else.
std::shared_ptr<DrawingArea> obszarOkna(const Value& window);
// The open form window in OknoFormularza, or nullptr (also once destroyed).
std::shared_ptr<OKNOFORMULARZA> otwarteOknoFormularza();

// Prepares the form library's shared state for a form being opened: the
// window's scroll bars `oScrH` and `oScrV` are made when the host has none.
// Answers true.
bool FORMULARZEINIT();

// Whether a form may open: (the list of form kinds that may share the open
// window, the keep-window flag by reference). False refuses the opening
// (FormState::checkAnswer). Otherwise the flag comes back true when a form
// window is open and the form shown in it is of a kind in the list (the
// previous form's `FormWersja`), so the window and its tab group may be kept;
// false when a new window is to be built: an open window that is not kept is
// then destroyed as it is (its close action does not run) and OknoFormularza
// and ZFormularz become nothing. It saves nothing: the window entry has
// already made the new employee the open one.
bool FORMULARZSPRAWDZILOSC(const Value& rodzaje, Value& zachowaj);
bool FORMULARZSPRAWDZILOSC(const Value& rodzaje, bool& zachowaj);

// Drops the actions that the form open before installed: the save and
// employee-switch actions, the host form buttons' actions, the window's
// resize and close actions, the change and drawing actions of the pages in
// `F` and of the ORD-ZU page.
void USUNBLOKIOBSLUGIFORMULARZA();

// The form window's size for `parent`: a page's screen width (800) with room
// for the scroll bar and margins, and the parent's height less its margins,
// at most what a whole page needs (1123 and its margins). A parent without a
// drawing area counts as a 1280 x 1024 screen.
void FORMULARZUSTALWIELKOSCOKNA(const Value& parent, double& w, double& h);
void FORMULARZUSTALWIELKOSCOKNA(const Value& parent, Value& w, Value& h);

// Readies the new window in OknoFormularza for forms: sizes the scroll boxes
// of `oScrH`/`oScrV` to it. False (FormState::initAnswer) when it cannot.
bool INICJALIZACJAFORMULARZA(const Value& a1 = {}, const Value& a2 = {}, const Value& a3 = {});

// Places the host's form buttons (FormPrzyciskAkt, FormPrzyciskEDeklaracja,
// FormPrzyciskDruk, those that hold a button) along the top of the form
// window, in that order: their owner becomes the window in OknoFormularza.
void PRZESUNPRZYCISKI();

// Ends the open form: runs the save action left in ZakonczIZapiszForm (when
// it holds one) and answers what it answers.
Value ZAKONCZENIEFORMULARZA();

// Closes the open form in its present state, saving nothing: the save and
// switch actions are dropped first, then the window is destroyed;
// OknoFormularza, ZFormularz and FOrdZu become nothing.
void ZAMKNIJFORMULARZJAKJEST();

}  // namespace host
