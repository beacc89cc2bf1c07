// File: editions/common/collective_forms/printing.cpp
//
// The print menu and the two print runs shared by editions V24 to V27
// (collective_forms/printing.h).
#include "editions/common/collective_forms/printing.h"

#include <functional>
#include <memory>
#include <string>

#include "editions/common/open_form.h"
#include "editions/common/stored_form/stored_form.h"
#include "editions/common/collective_forms/update_dialog.h"
#include "host/form/form_printing.h"
#include "host/print/printer.h"
#include "host/runtime/text.h"
#include "host/ui/control.h"
#include "host/ui/form_button.h"
#include "host/ui/menu.h"
#include "host/ui/progress.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions {
namespace {

using host::Args;
using host::Value;

// One print run: the chosen employees or positions, what to do once before
// the first is read into the window, and how to bring chosen element k into
// the window (answering the text that names the person on its printout).
struct PrintRun {
  Value chosen;
  std::function<void()> beforeFirst;
  std::function<std::string(const Value& k)> bringIntoWindow;
};

void paintSelectedTab() {
  auto tabs = host::current().ZFormularz.as<host::GRUPAZAKLADEK>();
  if (!tabs) return;
  if (auto tab = tabs->wybrana()) tab->Paint();
}

void print(const PrintRun& run) {
  if (run.chosen.size() == 0) {
    host::NIEPOWODZENIE(kChooseAtLeastOne);
    return;
  }
  host::ZRESETUJDOWYBORUDRUKARKI();
  host::DRUKARKAUSTALORIENTACJEPREFEROWANA(1);
  host::PROPONOWANANAZWAWYDRUKU(host::USTALPROPONOWANANAZWEWYDRUKU());
  if (!host::WYBORDRUKARKI(false, true, Value(), Value(), true)) return;
  paintSelectedTab();

  const host::Array chosen = run.chosen.items();  // a copy: reading forms does not change the run
  auto progress = std::make_shared<host::OKNOPOSTEPU>(static_cast<double>(chosen.size()));
  struct EndRun {
    std::shared_ptr<host::OKNOPOSTEPU> progress;
    ~EndRun() {
      progress->destroy();
      // The run's printer choice ends with the run: its file is complete and
      // a later print asks for a printer of its own.
      (void)host::print::finishPrinting();  // a failure has been told to the user
    }
  } end{progress};
  if (run.beforeFirst) run.beforeFirst();
  for (const Value& k : chosen) {
    const std::string person = run.bringIntoWindow(k);
    host::DRUKUJFORMULARZ_SAMWYDRUK(Value(), Value(), Value(), person);
    progress->zrob();
  }
}

}  // namespace

void printMenu(const Edition& edition) {
  host::Host& h = host::current();
  const bool collectivePreview = h.FormTylkoPodglad.isTrue() && h.FormPodgladZbiorczy.isTrue();
  auto menu = std::make_shared<host::PopupMenu>(Value(host::desktop()));
  menu->create();
  menu->addItem(std::string(kPrintThisEmployee));
  menu->addItem(std::string(kPrintMany));
  const Edition* e = &edition;
  menu->itemSelected = Value::block([collectivePreview, e](Args& a) {
    if (a[1].numberOr(0) == 1)
      host::DRUKUJFORMULARZ(false);
    else if (collectivePreview)
      printManyPreview(*e);
    else
      printMany(*e);
    return Value();
  });
  auto button = h.FormPrzyciskDruk.as<host::FormButton>();
  const Value owner = button ? button->owner : Value();
  const host::Pair position = button ? button->position : host::Pair{};
  menu->popUp(owner, host::DPISCALE::Scale(position));
}

void printMany(const Edition& edition) {
  // The stored forms are not read in the preview: every form printed would
  // show the previewed declaration's texts.
  if (isPreview()) {
    host::NIEPOWODZENIE(kNotInPreview);
    return;
  }
  Value merge, payRules, stillEmployed;
  if (!chooseManyEmployees(std::string(kPrintChooserTitle), Value(), merge, payRules, stillEmployed))
    return;
  host::Host& h = host::current();
  PrintRun run;
  run.chosen = h.aPit11WieluPracownikow;
  // Each chosen employee is read into the window from its stored form; the
  // open one is saved first so that its unsaved edits are not lost.
  const Edition* e = &edition;
  run.beforeFirst = [e] { writeForm(*e); };
  run.bringIntoWindow = [e](const Value& record) {
    readEmployee(*e, record);
    std::string name;
    for (const Place& place : e->printName)
      if (place.box != 0 || place.page != 0) name += " " + host::trim(placeText(place));
    return name;
  };
  print(run);
}

void printManyPreview(const Edition&) {
  Value merge, payRules, stillEmployed;
  if (!chooseManyEmployees(std::string(kPrintChooserTitle), Value(), merge, payRules, stillEmployed))
    return;
  host::Host& h = host::current();
  PrintRun run;
  run.chosen = h.aPit11WieluPracownikowPodglad;
  run.bringIntoWindow = [](const Value& k) {
    host::Host& hh = host::current();
    hh.FormPodgladZbiorczyNr = k;
    // The previewed declaration refills the pages from position k.
    if (hh.FormWypelnijPodglad.isBlock()) host::runAction(hh.FormWypelnijPodglad);
    const Value position = hh.FormPodgladZbiorczyPozycje.get(static_cast<size_t>(k.numberOr(0)));
    return " " + position.get(1).textOr("") + " " + position.get(2).textOr("");
  };
  print(run);
}

}  // namespace taxslip::editions
