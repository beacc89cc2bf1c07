// File: editions/V27/v27.h
//
// The exported functions of edition V27 (the PIT-11 form for accounting
// years from 2021 on) as C++ functions; exports.h registers them under these
// names. Each runs the shared algorithm of editions/common with the V27
// tables (edition_v27.h).
#pragma once

#include <memory>

#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::v27 {

using host::Value;

// --- the form window ---
// (parent, month, record number, preview): see editions/common/window_entry.h.
bool URUCHOMPIT11V27(host::Args& args);

// --- pages: (tab group, tab page) -> the new page object; drawing a target ---
std::shared_ptr<host::FORMULARZ> ZROBPIT111V27(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT112V27(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT113V27(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT114V27(const Value& tabs, const Value& tab);
void RYSUJPIT111V27(const Value& target);
void RYSUJPIT112V27(const Value& target);
void RYSUJPIT113V27(const Value& target);
void RYSUJPIT114V27(const Value& target);

// --- the box map: FMapa over the pages in F ---
void ZBUDUJMAPEPIT11V27();

// --- the stored form (editions/common/stored_form.h) ---
void PIT11V27PRZECZYTAJ(const Value& record, const Value& save = {});
void PIT11V27CZYTAJ(const Value& record);
void PIT11V27PRZECZYTAJZRECORDU();
void PIT11V27ZAPISZ();

// --- page handlers (a, b, Z, x) and the page-1 rules ---
void ZMIANAPIT111V27(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT112V27(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT113V27(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT114V27(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void PIT111V27USTAWWIDOCZNOSCWGPOLA();
void UAKTUALNIJZRODLAPIT11V27();

// --- the ORD-ZU attachment (editions/common/ordzu.h) ---
void PRZEPISZPIT11V27ORDZU();
void WYPELNIJPIT11V27ORDZU();
// (a, edited field, Z, x): only the field and x are used.
Value ZMIANAPIT11V27ORDZU(const Value& a, const Value& b, const Value& c = {}, const Value& x = {});

}  // namespace taxslip::v27
