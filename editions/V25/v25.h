// File: editions/V25/v25.h
//
// The exported functions of edition V25 (the PIT-11 form for the accounting
// year 2019) as C++ functions; exports.h registers them under these
// names. Each runs the shared algorithm of editions/common with the V25
// tables (edition_v25.h).
#pragma once

#include <memory>

#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::v25 {

using host::Value;

// --- the form window ---
// (parent, month, record number, preview): see editions/common/window_entry.h.
bool URUCHOMPIT11V25(host::Args& args);

// --- pages: (tab group, tab page) -> the new page object; drawing a target ---
std::shared_ptr<host::FORMULARZ> ZROBPIT111V25(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT112V25(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT113V25(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT114V25(const Value& tabs, const Value& tab);
void RYSUJPIT111V25(const Value& target);
void RYSUJPIT112V25(const Value& target);
void RYSUJPIT113V25(const Value& target);
void RYSUJPIT114V25(const Value& target);

// --- the box map: FMapa over the pages in F ---
void ZBUDUJMAPEPIT11V25();

// --- the stored form (editions/common/stored_form.h) ---
void PIT11V25PRZECZYTAJ(const Value& record, const Value& save = {});
void PIT11V25CZYTAJ(const Value& record);
void PIT11V25PRZECZYTAJZRECORDU();
void PIT11V25ZAPISZ();

// --- page handlers (a, b, Z, x) and the page-1 rules ---
void ZMIANAPIT111V25(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT112V25(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT113V25(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT114V25(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void PIT111V25USTAWWIDOCZNOSCWGPOLA();
void UAKTUALNIJZRODLAPIT11V25();

// --- the ORD-ZU attachment (editions/common/ordzu.h) ---
void PRZEPISZPIT11V25ORDZU();
void WYPELNIJPIT11V25ORDZU();
// (a, edited field, Z, x): only the field and x are used.
Value ZMIANAPIT11V25ORDZU(const Value& a, const Value& b, const Value& c = {}, const Value& x = {});

}  // namespace taxslip::v25
