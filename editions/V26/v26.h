// File: editions/V26/v26.h
//
// The exported functions of edition V26 (the PIT-11 form for the accounting
// year 2020) as C++ functions; exports.h registers them under these
// names. Each runs the shared algorithm of editions/common with the V26
// tables (edition_v26.h).
#pragma once

#include <memory>

#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::v26 {

using host::Value;

// --- the form window ---
// (parent, month, record number, preview): see editions/common/window_entry.h.
bool URUCHOMPIT11V26(host::Args& args);

// --- pages: (tab group, tab page) -> the new page object; drawing a target ---
std::shared_ptr<host::FORMULARZ> ZROBPIT111V26(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT112V26(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT113V26(const Value& tabs, const Value& tab);
std::shared_ptr<host::FORMULARZ> ZROBPIT114V26(const Value& tabs, const Value& tab);
void RYSUJPIT111V26(const Value& target);
void RYSUJPIT112V26(const Value& target);
void RYSUJPIT113V26(const Value& target);
void RYSUJPIT114V26(const Value& target);

// --- the box map: FMapa over the pages in F ---
void ZBUDUJMAPEPIT11V26();

// --- the stored form (editions/common/stored_form.h) ---
void PIT11V26PRZECZYTAJ(const Value& record, const Value& save = {});
void PIT11V26CZYTAJ(const Value& record);
void PIT11V26PRZECZYTAJZRECORDU();
void PIT11V26ZAPISZ();

// --- page handlers (a, b, Z, x) and the page-1 rules ---
void ZMIANAPIT111V26(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT112V26(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT113V26(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void ZMIANAPIT114V26(const Value& a, const Value& b, const Value& Z, const Value& x = {});
void PIT111V26USTAWWIDOCZNOSCWGPOLA();
void UAKTUALNIJZRODLAPIT11V26();

// --- the ORD-ZU attachment (editions/common/ordzu.h) ---
void PRZEPISZPIT11V26ORDZU();
void WYPELNIJPIT11V26ORDZU();
// (a, edited field, Z, x): only the field and x are used.
Value ZMIANAPIT11V26ORDZU(const Value& a, const Value& b, const Value& c = {}, const Value& x = {});

}  // namespace taxslip::v26
