// File: host/payroll/placa.h
//
// `PLACA`, the payroll library's payroll record class, and `PRACOWNIK`, the
// employee object a record answers as its `pracownik`.
//
// A payroll record answers the values stored with its pay in the payroll
// table PLACE (the host keeps the payroll arithmetic; a record only reports
// it). Members and operations are named as the host names them; the host's
// language does not tell a member from an operation by case, so both
// `kosztyUzyskaniaPrzychodu` and `KosztyUzyskaniaPrzychodu` answer the costs.
//
// The class operations read the payroll of the business and year of the data
// directory current at the call (`KatalogDanych`): the year `Y` of a query is
// read from the year directory `Y` of that business, where the pays for the
// months of `Y` are kept. They open no work area of the caller's table
// engine: the caller's selection and positions stay as they were.
//
//   dlaPracownika(ID, nothing, Y, "PIT11", lZgodnieZZasadamiPlac)
//       the employee's pays of year Y: with the flag exactly true those that
//       belong to a month of Y by the payroll rules (pay_rules.h: a December
//       pay of Y-1 paid out in January of Y is in, one of Y paid out in
//       January of Y+1 is out), otherwise those for the months of Y; ordered
//       by the month they belong to, then payout date and entry order.
//   dlaPracownika(ID, m, Y, "PIT11")
//       the pays for month m of Y (the month entered).
//   dlaPracownika(ID, m, Y, "PIT11", dData)
//       of the pays for month m of Y, those that belong by the payroll rules
//       to the month of the cut-off date dData (a date; the empty date or
//       another kind counts as no cut-off date).
//   dlaPracownika(ID, nothing, nothing, "PIT11")
//       the pays for the months of the data directory's year, in month order,
//       the latest last.
//   A month of nothing with a year, or a year of nothing with a month, takes
//   the data directory's year; a month outside 1..12, an ID or year that is
//   not a number, answer an empty array. The purpose ("PIT11") does not
//   change which pays are answered. A year without a payroll table has no
//   pays; a payroll table that cannot be read is a RuntimeError naming it.
//   dlaPracownikaPrzynajmniejJedna(same arguments): whether that answer holds
//   at least one pay.
//   MiesiacWstecz(@year, @month, n): moves year and month n months back,
//   across the turn of the year (negative n moves forward).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/date.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"

namespace host {

// The employee of a payroll record, read from the employee table PRACOW of
// the pay's year by its ID. An ID without an employee record answers a
// contract kind of one blank and no cooperating person.
class PRACOWNIK : public Object {
  TAXSLIP_CLASS(PRACOWNIK)
 public:
  PRACOWNIK() = default;
  PRACOWNIK(double id, std::string typUmowy, bool cooperating)
      : ID(id), cTypUmowy(std::move(typUmowy)), cooperating_(cooperating) {}

  double ID = 0;
  // TYP_UMOWY as stored (one character: "P", "Z", "D", ...; " " when empty).
  std::string cTypUmowy = " ";
  // WSPOLPRAC: a cooperating person (a family member working in the business).
  bool osobaWspolpracujaca() const { return cooperating_; }

  // A member or operation by name (any case): "ID", "cTypUmowy",
  // "osobaWspolpracujaca". RuntimeError for any other name.
  Value member(std::string_view name) const;

 private:
  bool cooperating_ = false;
};

// The stored values of one pay (one record of PLACE).
struct PayValues {
  double id = 0;               // ID: the employee record's ID
  int year = 0;                // ROK: the year the pay is for
  int month = 0;               // MIESIAC: the month it is for
  Date paid;                   // DATA_WYP: paid out on (empty: not given)
  double rate = 0;             // STAWKA
  bool flatRate = false;       // RYCZALT
  std::string flatRateMark = " ";  // CRYCZALT
  double income = 0;           // PRZYCHOD
  double basicPay = 0;         // PLACA_POD
  double otherPay = 0;         // PLACA_POZ
  double costs = 0;            // KOSZTY
  bool costs50 = false;        // KOSZTY50
  double advance = 0;          // ZALICZKA
  double social = 0;           // UB_SPOL
  double healthDeductible = 0;     // UB_ZDR_OD
  double healthHypothetical = 0;   // UB_ZDR_HIP
  bool exempt = false;         // ZWOLNIONY
  bool exemptionDue = false;   // PRZYSL_ZW
  double refundZus = 0;        // ZWROT_ZUS
  double refundEmployer = 0;   // ZWROT_ZP
  double refundFund = 0;       // ZWROT_FGSP
  long recno = 0;              // entry order within its table
};

class PLACA : public Object {
  TAXSLIP_CLASS(PLACA)
 public:
  PLACA() = default;
  PLACA(const PayValues& values, std::shared_ptr<PRACOWNIK> employee);

  // --- members ---
  std::string cRyczalt = " ";
  std::shared_ptr<PRACOWNIK> pracownik;
  double kosztyUzyskaniaPrzychodu = 0;
  bool kosztyUzyskaniaPrzychoduArt22Ust9Pkt3 = false;
  double nZaliczkaNaPodatek = 0;
  bool lZwolnienieZPodatku = false;
  double nUbezpieczenieZdrowotneDoOdliczenia = 0;
  double nZwrotZZakladuPracy = 0;
  double nZwrotZFunduszuGwarancyjnego = 0;
  double KosztyUzyskaniaPrzychodu() const { return kosztyUzyskaniaPrzychodu; }

  // --- operations ---
  double stawkaPodatku() const { return values_.rate; }
  bool ryczalt() const { return values_.flatRate; }
  double przychodPIT11() const { return values_.income; }
  double ubezpieczenieSpoleczne() const { return values_.social; }
  double ubezpieczenieZdrowotneHipotetyczne() const { return values_.healthHypothetical; }
  bool przyslugujeZwolnienieZPodatku() const { return values_.exemptionDue; }
  double zwrotZZUS() const { return values_.refundZus; }
  double placaPodstawowa() const { return values_.basicPay; }
  double placaPozostala() const { return values_.otherPay; }
  // The month the pay is for (1..12).
  double miesiac() const { return values_.month; }

  // The stored values behind this record (for the host's own code and tests).
  const PayValues& stored() const { return values_; }

  // A member or operation by name (any case), as the language reads it;
  // "pracownik" answers the employee object. RuntimeError for another name.
  Value member(std::string_view name) const;

  // --- class operations (see the file comment) ---
  using Records = std::vector<std::shared_ptr<PLACA>>;
  static Records dlaPracownika(const Value& id, const Value& month, const Value& year, const Value& purpose,
                               const Value& fifth = Value());
  static bool dlaPracownikaPrzynajmniejJedna(const Value& id, const Value& month, const Value& year,
                                             const Value& purpose, const Value& fifth = Value());
  static void MiesiacWstecz(double& year, double& month, double n);

  // The same at the language's level: arguments by position, answers an
  // array of records / a logical; MiesiacWstecz writes arguments 1 and 2 back
  // (RuntimeError when they or n are not numbers) and answers nothing.
  static Value dlaPracownika(Args& args);
  static Value dlaPracownikaPrzynajmniejJedna(Args& args);
  static Value MiesiacWstecz(Args& args);

 private:
  PayValues values_;
};

}  // namespace host
