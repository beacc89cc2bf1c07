// File: editions/V27/exports.cpp
//
// Edition V27's entries in the exported-function table: each takes its
// arguments from the call (missing ones read as nothing) and answers what the
// function answers (nothing for those that answer nothing).
#include "editions/V27/exports.h"

#include "editions/V27/v27.h"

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

void registerV27Exports(host::ExportTable& table) {
  using namespace v27;
  table.add("URUCHOMPIT11V27", [](Args& a) { return Value(URUCHOMPIT11V27(a)); });

  table.add("ZROBPIT111V27", [](Args& a) { return pageValue(ZROBPIT111V27(a[1], a[2])); });
  table.add("ZROBPIT112V27", [](Args& a) { return pageValue(ZROBPIT112V27(a[1], a[2])); });
  table.add("ZROBPIT113V27", [](Args& a) { return pageValue(ZROBPIT113V27(a[1], a[2])); });
  table.add("ZROBPIT114V27", [](Args& a) { return pageValue(ZROBPIT114V27(a[1], a[2])); });
  table.add("RYSUJPIT111V27", none([](Args& a) { RYSUJPIT111V27(a[1]); }));
  table.add("RYSUJPIT112V27", none([](Args& a) { RYSUJPIT112V27(a[1]); }));
  table.add("RYSUJPIT113V27", none([](Args& a) { RYSUJPIT113V27(a[1]); }));
  table.add("RYSUJPIT114V27", none([](Args& a) { RYSUJPIT114V27(a[1]); }));

  table.add("ZBUDUJMAPEPIT11V27", none([](Args&) { ZBUDUJMAPEPIT11V27(); }));

  table.add("PIT11V27PRZECZYTAJ", none([](Args& a) { PIT11V27PRZECZYTAJ(a[1], a[2]); }));
  table.add("PIT11V27CZYTAJ", none([](Args& a) { PIT11V27CZYTAJ(a[1]); }));
  table.add("PIT11V27PRZECZYTAJZRECORDU", none([](Args&) { PIT11V27PRZECZYTAJZRECORDU(); }));
  table.add("PIT11V27ZAPISZ", none([](Args&) { PIT11V27ZAPISZ(); }));

  table.add("ZMIANAPIT111V27", none([](Args& a) { ZMIANAPIT111V27(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT112V27", none([](Args& a) { ZMIANAPIT112V27(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT113V27", none([](Args& a) { ZMIANAPIT113V27(a[1], a[2], a[3], a[4]); }));
  table.add("ZMIANAPIT114V27", none([](Args& a) { ZMIANAPIT114V27(a[1], a[2], a[3], a[4]); }));
  table.add("PIT111V27USTAWWIDOCZNOSCWGPOLA", none([](Args&) { PIT111V27USTAWWIDOCZNOSCWGPOLA(); }));
  table.add("UAKTUALNIJZRODLAPIT11V27", none([](Args&) { UAKTUALNIJZRODLAPIT11V27(); }));

  table.add("PRZEPISZPIT11V27ORDZU", none([](Args&) { PRZEPISZPIT11V27ORDZU(); }));
  table.add("WYPELNIJPIT11V27ORDZU", none([](Args&) { WYPELNIJPIT11V27ORDZU(); }));
  table.add("ZMIANAPIT11V27ORDZU", [](Args& a) { return ZMIANAPIT11V27ORDZU(a[1], a[2], a[3], a[4]); });
}

}  // namespace taxslip
