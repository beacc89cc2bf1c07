// File: host/payroll/payroll.h
//
// The payroll library: PLACA (payroll records and their class operations),
// ENUMERATORPRACOWNIKA (the employee records of one person),
// ENUMERATORREKORDOW (one table of a business, year by year) and
// KONTEKSTZBIORU (table contexts).
#pragma once

#include "host/payroll/enumerator_pracownika.h"
#include "host/payroll/enumerator_rekordow.h"
#include "host/payroll/kontekst_zbioru.h"
#include "host/payroll/pay_rules.h"
#include "host/payroll/placa.h"
