// File: editions/V26/v26.cpp
//
// Edition V26's exported functions over the shared algorithms.
#include "editions/V26/v26.h"

#include "editions/V26/edition_v26.h"
#include "editions/common/box_map.h"
#include "editions/common/ordzu.h"
#include "editions/common/page_handlers.h"
#include "editions/common/pages.h"
#include "editions/common/stored_form.h"
#include "editions/common/window_entry.h"

namespace taxslip::v26 {

namespace common = taxslip::editions;

// Thin forwarding layer that binds V26 to the algorithms shared by the editions: each function
// asks edition() for this edition's tables at the time of the call and passes them on with its own
// arguments. No state is held here and no argument is checked or converted, so rules for empty or
// odd values belong to the shared code. Control comes in through the window entry, the page makers
// and the change handlers. The functions without parameters have only the edition to go by and
// work on state held elsewhere.
bool URUCHOMPIT11V26(host::Args& args) { return common::openFormWindow(edition(), args); }

std::shared_ptr<host::FORMULARZ> ZROBPIT111V26(const Value& tabs, const Value& tab) {
  return common::makePage(edition(), 1, tabs, tab);
}
// The literal is the one-based page number and must match the digit before V26: ZROBPIT112V26
// passes 2, as does RYSUJPIT112V26.
std::shared_ptr<host::FORMULARZ> ZROBPIT112V26(const Value& tabs, const Value& tab) {
  return common::makePage(edition(), 2, tabs, tab);
}
std::shared_ptr<host::FORMULARZ> ZROBPIT113V26(const Value& tabs, const Value& tab) {
  return common::makePage(edition(), 3, tabs, tab);
}
std::shared_ptr<host::FORMULARZ> ZROBPIT114V26(const Value& tabs, const Value& tab) {
  return common::makePage(edition(), 4, tabs, tab);
}
void RYSUJPIT111V26(const Value& target) { common::drawPage(edition(), 1, target); }
void RYSUJPIT112V26(const Value& target) { common::drawPage(edition(), 2, target); }
void RYSUJPIT113V26(const Value& target) { common::drawPage(edition(), 3, target); }
void RYSUJPIT114V26(const Value& target) { common::drawPage(edition(), 4, target); }

void ZBUDUJMAPEPIT11V26() { common::buildBoxMap(edition()); }

// A caller that omits save passes an empty Value, handed on as it is.
void PIT11V26PRZECZYTAJ(const Value& record, const Value& save) { common::switchEmployee(edition(), record, save); }
void PIT11V26CZYTAJ(const Value& record) { common::readEmployee(edition(), record); }
void PIT11V26PRZECZYTAJZRECORDU() { common::readRecord(edition()); }
void PIT11V26ZAPISZ() { common::writeForm(edition()); }

// The four change handlers each call a separate shared function instead of passing a page number.
void ZMIANAPIT111V26(const Value& a, const Value& b, const Value& Z, const Value& x) {
  common::page1Change(edition(), a, b, Z, x);
}
void ZMIANAPIT112V26(const Value& a, const Value& b, const Value& Z, const Value& x) {
  common::page2Change(edition(), a, b, Z, x);
}
void ZMIANAPIT113V26(const Value& a, const Value& b, const Value& Z, const Value& x) {
  common::page3Change(edition(), a, b, Z, x);
}
void ZMIANAPIT114V26(const Value& a, const Value& b, const Value& Z, const Value& x) {
  common::page4Change(edition(), a, b, Z, x);
}
void PIT111V26USTAWWIDOCZNOSCWGPOLA() { common::showPayerNameByKind(edition()); }
void UAKTUALNIJZRODLAPIT11V26() { common::keepBox28Consistent(edition()); }

void PRZEPISZPIT11V26ORDZU() { common::copyBoxesIntoOrdZu(edition()); }
void WYPELNIJPIT11V26ORDZU() { common::fillOrdZuFromFormData(edition()); }
// Unlike the page handlers, this one returns the shared handler's result to its caller.
Value ZMIANAPIT11V26ORDZU(const Value&, const Value& b, const Value&, const Value& x) {
  return common::ordZuChange(edition(), b, x);
}

}  // namespace taxslip::v26
