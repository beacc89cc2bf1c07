// File: editions/V26/exports.cpp
//
// Edition V26's entries in the exported-function table: each takes its
// arguments from the call (missing ones read as nothing) and answers what the
// function answers (nothing for those that answer nothing).
#include "editions/V26/exports.h"

#include "editions/V26/v26.h"

namespace taxslip {

namespace {

using host::Args;
using host::Value;

template <typename Fn>
host::ExportedFunction none(Fn fn) {
  return [fn](Args& a) {
    fn(a);
    return Value();
  };
}

Value pageValue(const std::shared_ptr<host::FORMULARZ>& p) { return Value(std::static_pointer_cast<host::Object>(p)); }

}  // namespace

void registerV26Exports(host::ExportTable& table) {
  using namespace v26;
  table.add("URUCHOMPIT11V26", [](Args& a) { return Value(URUCHOMPIT11V26(a)); });

  table.add("ZROBPIT111V26", [](Args& a) { return pageValue(ZROBPIT111V26(a[1], a[2])); });
  table.add("ZROBPIT112V26", [](Args& a) { return pageValue(ZROBPIT112V26(a[1], a[2])); });
  table.add("ZROBPIT113V26", [](Args& a) { return pageValue(ZROBPIT113V26(a[1], a[2])); });
  table.add("ZROBPIT114V26", [](Args& a) { return pageValue(ZROBPIT114V26(a[1], a[2])); });
  table.add("RYSUJPIT111V26", none([](Args& a) { RYSUJPIT111V26(a[1]); }));
  table.add("RYSUJPIT112V26", none([](Args& a) { RYSUJPIT112V26(a[1]); }));
  table.add("RYSUJPIT113V26", none([](Args& a) { RYSUJPIT113V26(a[1]); }));
  table.add("RYSUJPIT114V26", none([](Args& a) { RYSUJPIT114V26(a[1]); }));

  table.add("ZBUDUJMAPEPIT11V26", none([](Args&) { ZBUDUJMAPEPIT11V26(); }));

  table.add("PIT11V26PRZECZYTAJ", none([](Args& a) { PIT11V26PRZECZYTAJ(a[1], a[2]); }));
  table.add("PIT11V26CZYTAJ", none([](Args& a) { PIT11V26CZYTAJ(a[1]); }));
  table.add("PIT11V26PRZECZYTAJZRECORDU", none([](Args&) { PIT11V26PRZECZYTAJZRECORDU(); }));
  table.add("PIT11V26ZAPISZ", none([](Args&) { PIT11V26ZAPISZ(); }));

  table.add("ZMIANAPIT111V26", none([](Args& a) { ZMIANAPIT111V26(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT112V26", none([](Args& a) { ZMIANAPIT112V26(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT113V26", none([](Args& a) { ZMIANAPIT113V26(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT114V26", none([](Args& a) { ZMIANAPIT114V26(a[1], a[2], a[3], a[4]); }));
  table.add("PIT111V26USTAWWIDOCZNOSCWGPOLA", none([](Args&) { PIT111V26USTAWWIDOCZNOSCWGPOLA(); }));
  table.add("UAKTUALNIJZRODLAPIT11V26", none([](Args&) { UAKTUALNIJZRODLAPIT11V26(); }));

  table.add("PRZEPISZPIT11V26ORDZU", none([](Args&) { PRZEPISZPIT11V26ORDZU(); }));
  table.add("WYPELNIJPIT11V26ORDZU", none([](Args&) { WYPELNIJPIT11V26ORDZU(); }));
  table.add("ZMIANAPIT11V26ORDZU", [](Args& a) { return ZMIANAPIT11V26ORDZU(a[1], a[2], a[3], a[4]); });
}

}  // namespace taxslip
