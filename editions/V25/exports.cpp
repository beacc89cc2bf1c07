// File: editions/V25/exports.cpp
//
// Edition V25's entries in the exported-function table: each takes its
// arguments from the call (missing ones read as nothing) and answers what the
// function answers (nothing for those that answer nothing).
#include "editions/V25/exports.h"

#include "editions/V25/v25.h"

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

void registerV25Exports(host::ExportTable& table) {
  using namespace v25;
  table.add("URUCHOMPIT11V25", [](Args& a) { return Value(URUCHOMPIT11V25(a)); });

  table.add("ZROBPIT111V25", [](Args& a) { return pageValue(ZROBPIT111V25(a[1], a[2])); });
  table.add("ZROBPIT112V25", [](Args& a) { return pageValue(ZROBPIT112V25(a[1], a[2])); });
  table.add("ZROBPIT113V25", [](Args& a) { return pageValue(ZROBPIT113V25(a[1], a[2])); });
  table.add("ZROBPIT114V25", [](Args& a) { return pageValue(ZROBPIT114V25(a[1], a[2])); });
  table.add("RYSUJPIT111V25", none([](Args& a) { RYSUJPIT111V25(a[1]); }));
  table.add("RYSUJPIT112V25", none([](Args& a) { RYSUJPIT112V25(a[1]); }));
  table.add("RYSUJPIT113V25", none([](Args& a) { RYSUJPIT113V25(a[1]); }));
  table.add("RYSUJPIT114V25", none([](Args& a) { RYSUJPIT114V25(a[1]); }));

  table.add("ZBUDUJMAPEPIT11V25", none([](Args&) { ZBUDUJMAPEPIT11V25(); }));

  table.add("PIT11V25PRZECZYTAJ", none([](Args& a) { PIT11V25PRZECZYTAJ(a[1], a[2]); }));
  table.add("PIT11V25CZYTAJ", none([](Args& a) { PIT11V25CZYTAJ(a[1]); }));
  table.add("PIT11V25PRZECZYTAJZRECORDU", none([](Args&) { PIT11V25PRZECZYTAJZRECORDU(); }));
  table.add("PIT11V25ZAPISZ", none([](Args&) { PIT11V25ZAPISZ(); }));

  table.add("ZMIANAPIT111V25", none([](Args& a) { ZMIANAPIT111V25(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT112V25", none([](Args& a) { ZMIANAPIT112V25(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT113V25", none([](Args& a) { ZMIANAPIT113V25(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT114V25", none([](Args& a) { ZMIANAPIT114V25(a[1], a[2], a[3], a[4]); }));
  table.add("PIT111V25USTAWWIDOCZNOSCWGPOLA", none([](Args&) { PIT111V25USTAWWIDOCZNOSCWGPOLA(); }));
  table.add("UAKTUALNIJZRODLAPIT11V25", none([](Args&) { UAKTUALNIJZRODLAPIT11V25(); }));

  table.add("PRZEPISZPIT11V25ORDZU", none([](Args&) { PRZEPISZPIT11V25ORDZU(); }));
  table.add("WYPELNIJPIT11V25ORDZU", none([](Args&) { WYPELNIJPIT11V25ORDZU(); }));
  table.add("ZMIANAPIT11V25ORDZU", [](Args& a) { return ZMIANAPIT11V25ORDZU(a[1], a[2], a[3], a[4]); });
}

}  // namespace taxslip
