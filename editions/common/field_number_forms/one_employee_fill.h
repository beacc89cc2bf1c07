// File: editions/common/field_number_forms/one_employee_fill.h
//
// The update dialog and the fill from payroll of the editions before V24,
// which address page fields by number and fill one employee at a time:
//
// - `updateDialog`, the modal "Aktualizacja": the employee (one item per
//   employee not gone before the accounting year, the open one preselected),
//   whether the firm or a partner pays, the December pay, the same person's
//   other records, and where the edition has them the pay rule and all
//   businesses of the firm's NIP. "OK" saves the open form, fills the chosen
//   employee's and closes; an edition whose dialog calls its fill by name
//   (`Edition::dialogCallsFillByName`, editions 2009 and 2011, whose fill is
//   their own) gets the choice's first five arguments instead.
// - `fillFromPayroll`, the fill: the payer and the taxpayer into page 1 (and the
//   ORD-ZU page when open), the person's NIP or PESEL completed from another
//   record of the same person (first walk), the person's payroll gathered
//   record by record (second walk) over the employee table, or over the
//   employee tables of the business directories month by month, summed by
//   income kind (field_number_forms/income_kind_sums.h), placed on page 2, the pages' change
//   handlers run, the pages copied into FormData and the form saved.
//
// Both are driven by the edition's `OneEmployeeUpdate` tables; the pages are read,
// recomputed and saved through the edition's exported functions
// (PIT11<label>CZYTAJ, ZMIANAPIT111<label>, ZMIANAPIT112<label>,
// PIT111<label>USTAWWIDOCZNOSCWGPOLA, PIT11<label>ZAPISZ).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editions/common/fill/business_directories.h"
#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "editions/common/fill/fill_signer.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/fill/run_tables.h"
#include "host/runtime/value.h"

namespace taxslip::editions::one_employee {

// The dialog of one edition: its window and where its rows begin. Rows
// stand 30 units apart from `topRow` down, in this order: the employee list,
// the payer row, the partner, December, the pay rule (when the edition has
// it), the same person, all businesses (when it has it); the buttons at
// y = 10. The captions are the edition's `Edition::dialog`: no payerIsFirm
// caption makes the payer row the form library's payer-data field, one makes
// it a check box; no payRule, no pay-rule list ("Wypłata": by the payroll
// rules or the month entered); no allSameNip, no all-businesses box, which is
// unticked and closed on a local copy of the data, in the network version
// and while the journal is kept in an SQL store.
struct DialogTable {
  double width, height;
  double topRow;
  bool samePersonTickedAtOpening;
};

// How the payroll is gathered.
//   EmployeeTable        the employee table of the data directory, each
//                        matching record's pays of the year at once, the
//                        December pay by its month
//   BusinessDirectories  the employee tables of the current business (or of
//                        every business of the firm's NIP), month by month
//                        under the pay rule, by the payroll rules reaching
//                        into the year before
enum class PayrollWalk { EmployeeTable, BusinessDirectories };

// What the closing copies after the page handlers have run:
//   Page2IntoFormData  page 1 and page 2 into FormData, page 1's cost cells'
//                      previous contents set to their texts
//   Page2FromFormData  page 1 into FormData, page 2 shown again from FormData
enum class ClosingCopy { Page2IntoFormData, Page2FromFormData };

// How the fill marks page 1's four cost cells (the places' costChoice):
//   ByEmployeeCosts  the first or the third by the employee's kind of
//                    costs, after page 1's handler
//   FirstCellMarked  the first "1" with the payer, the other cells kept
enum class CostMark { ByEmployeeCosts, FirstCellMarked };

// The fill writes page 1 and the signer at the edition's places
// (`Edition::places`); the table says what else differs.
struct FillTable {
  // true: the kind of tax obligation is written from the record (OGROBPOD);
  // false: the stored one stays.
  bool writesObligationKind;
  // true: the foreign number, its kind and country come from the record
  // (ZAGRNUMID, RODZZNI, KRAJZNI); false: the stored ones stay, a number
  // that is the first name is dropped, and a kind of 0 empties the country.
  bool foreignFromRecord;
  bool writesDialogDefaults;  // the fill keeps its choices for the dialog's next opening
  PayrollWalk walk;
  // Recognition of the same person: NIP or PESEL; with `byPlaceholders`
  // also the nines as no number, and the name when neither is known.
  bool byPlaceholders;
  const fill::IncomeKindScheme* sums;
  int flagField;                    // page 2: "2"
  int page1CopiedFields;            // page-1 fields 1..n lie in slots 1..n
  int page2Fields, page2SlotBase;   // page-2 field n in slot page2SlotBase + n
  ClosingCopy closing;
  // The changed field the closing passes to the page-1 and page-2 handlers;
  // 0: that page's handler is not run.
  int page1HandlerField = 40, page2HandlerField = 36;
  CostMark costMark = CostMark::ByEmployeeCosts;
  // The ORD-ZU page's fields go into FormData before the save, so that the
  // payer and taxpayer the fill wrote into it are stored with the form.
  bool storesOrdZu = false;
  // Who signs, in the places' two signer fields: the host's names while
  // both are set, or the paying partner (Never: the partner always).
  fill::HostSigner signer = fill::HostSigner::BothNamesSet;
  // The payer fields' kinds by the payer kind, set by the fill itself; nullptr:
  // the edition's exported PIT111<label>USTAWWIDOCZNOSCWGPOLA sets them.
  void (*payerFieldKinds)() = nullptr;
};

struct OneEmployeeUpdate {
  DialogTable dialog;
  FillTable fill;
};

// How far the fill's walk reaches, for the tables check (Edition::fillReach).
constexpr fill::WalkReach reachOf(const OneEmployeeUpdate& u) {
  return u.fill.walk == PayrollWalk::BusinessDirectories ? fill::WalkReach::BusinessDirectories
                                                         : fill::WalkReach::AccountingYear;
}

void updateDialog(const Edition& e);
// A fill whose tables cannot be read (collective_forms/fill_run.h) or whose employee record
// cannot be read fills and saves nothing; both are told.
// Of the choice (fill/fill_choice.h) it reads the one employee, the payer, the
// December pay, the same person, the pay rule and all businesses of the
// same NIP.
void fillFromPayroll(const Edition& e, const FillChoice& c);
// The exported fill PIT11<label>AKTUALIZACJA: fillFromPayroll with its arguments
// read as FillChoice::of(args, kOneEmployeeLeftOut).
void fillEntry(const Edition& e, host::Args& args);


inline constexpr std::string_view kNoEmployeesListed = "Nie ma wprowadzonych pracowników";
inline constexpr std::string_view kFirmWithoutNip =
    "Firma nie ma numeru NIP: uwzględniono tylko bieżącą działalność.";
// The fill stops, before anything is written, when the employee's record
// cannot be read, and tells fill::unreadEmployeeText (fill/fill_identity.h).

}  // namespace taxslip::editions::one_employee
