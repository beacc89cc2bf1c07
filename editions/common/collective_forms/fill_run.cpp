// File: editions/common/collective_forms/fill_run.cpp
//
// The run of the fill from payroll (collective_forms/fill_run.h): the list level under a
// progress window, and for one employee the host variables, the reading of
// the stored form, the identification, the walk over the person's employee
// records month by month under either pay rule, the placement of the sums,
// the page-2 derivations, the copy into FormData and the save.
#include "editions/common/collective_forms/fill_run.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/fill/fill_signer.h"
#include "editions/common/collective_forms/fill_sums.h"
#include "editions/common/open_form.h"
#include "editions/common/page_handlers.h"
#include "editions/common/collective_forms/payroll_walk.h"
#include "editions/common/fill/run_tables.h"
#include "editions/common/fill/fill_outcome.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/nip_pesel.h"
#include "host/log/diagnostics.h"
#include "host/payroll/enumerator_pracownika.h"
#include "host/payroll/office.h"
#include "host/payroll/placa.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/progress.h"
#include "host/util/dates.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::Value;
namespace common = taxslip::editions;

// Ends a progress window on every path.
struct ProgressWindow {
  explicit ProgressWindow(double total) : window(std::make_shared<host::OKNOPOSTEPU>(total)) {}
  ~ProgressWindow() { window->destroy(); }
  std::shared_ptr<host::OKNOPOSTEPU> window;
};

void runFill(const Edition& e, const FillChoice& c, EmployeeFill fillOne);

void runOverList(const Edition& e, const FillChoice& c, EmployeeFill fillOne) {
  const host::Array listed = c.employees.items();  // a copy: the run does not follow later changes
  host::Diagnostyka()->trace(traceManyOf(e) + host::STRTRIM(static_cast<double>(listed.size())));
  ProgressWindow progress(static_cast<double>(listed.size()));
  for (const Value& employee : listed) {
    FillChoice one = c;
    one.employees = employee;
    one.quiet = true;
    runFill(e, one, fillOne);
    progress.window->zrob();
  }
}

// The sums of the edition's payroll scheme, record by record.
class PayrollRecordSums : public RecordSums {
 public:
  explicit PayrollRecordSums(PayrollSums& sums) : sums_(sums) {}
  void startRecord(host::WorkArea& record) override { sums_.startRecord(record.text("RODZ_PRZ")); }
  void add(const host::PLACA& pay) override { sums_.add(pay); }
  void closeRecord(host::WorkArea& record) override {
    sums_.closeRecord(record.text("TYP_UMOWY"), record.text("RODZ_PRZ"));
  }

 private:
  PayrollSums& sums_;
};

// The signer (cell 1 of the edition's signer box): the one set in the host,
// else the partner who pays (first name first); "" for a firm payer without
// a signer. Whether a signer with one of the two names empty is set is the
// edition's rule.
std::string signer(const Edition& e, const KeptPartner& partner) {
  const HostSigner host = e.partnerSignsWithoutEitherName ? HostSigner::BothNamesSet : HostSigner::EitherNameSet;
  return signerInOneBox(host, partner, true);
}

void placeSums(const Edition& e, const PayrollSums& sums, const KeptEmployee& kept, const KeptPartner& partner) {
  auto map = common::boxMap();
  for (const BoxWrite& w : sums.placement(signer(e, partner))) {
    if (w.cell == 0)
      map->P(w.box, w.value);
    else
      map->PSub(w.box, w.cell, w.value);
  }
  // The cost choice from the amounts as placed.
  const DeclarationPlaces& at = common::formPlaces(e);
  bool anyAmount = false;
  for (int k = 1; k <= at.costAmounts.count; ++k) anyAmount = anyAmount || placeNumber(nthOf(at.costAmounts, k)) != 0;
  const char* cells = nullptr;
  if (!anyAmount)
    cells = "0000";
  else if (kept.costKind == 1)
    cells = "1000";
  else if (kept.costKind == 2)
    cells = "0010";
  if (!cells) return;  // another cost choice keeps box 28 as stored
  for (int c = 1; c <= 4; ++c) writePlace(nthCell(at.costChoice, c), std::string(1, cells[c - 1]));
}

void copyIntoFormData(const Edition& e) {
  for (int n = 1; n <= e.pageCount(); ++n) common::copyPageIntoFormData(e, n);
  if (auto ordzu = common::ordZuPage()) {
    for (int i = 1; i <= e.ordZuFields; ++i)
      if (auto field = ordzu->Pole.find(i)) common::setSlot(static_cast<size_t>(e.ordZuSlotBase + i), field->tresc);
  }
}

void fillOne(const Edition& e, const FillChoice& c) {
  const std::optional<FilledIdentity> who = fillIdentity(e, c, common::showPayerNameByKind);
  if (!who) return;
  host::Host& h = host::current();
  auto page1 = common::page(1);
  const DeclarationPlaces& at = common::formPlaces(e);
  for (int b = at.firstAmount.box; b <= e.lastClearedBox; ++b) writePlace({.box = b}, "");
  PayrollSums sums({who->employee.nazwisko, who->employee.imie}, *e.sums, h.RokKsiegowy.numberOr(0));
  PayrollRecordSums recordSums(sums);
  gatherPayroll(c, who->employee, recordSums);
  placeSums(e, sums, who->employee, who->partner);

  common::pageChange(e, 2, 1, 36, Value(), true);
  copyIntoFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(Value(page1), pageFieldOf(at.taxpayerChoice));
  common::writeForm(e);
}

// The run once its tables were found readable: a list employee by employee,
// else the one employee.
void runFill(const Edition& e, const FillChoice& c, EmployeeFill fillOne) {
  if (c.employees.isArray()) {
    runOverList(e, c, fillOne);
    return;
  }
  // A table that fails this employee's fill leaves the form unsaved; the
  // others of a list are filled.
  fillOrTell(e, c.employee(), [&] { fillOne(e, c); });
}

}  // namespace

std::string traceManyOf(const Edition& e) {
  std::string label(e.label);
  for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "Pit11" + label + "Aktualizacja wielu ";
}

void fillFromPayroll(const Edition& e, const FillChoice& c, EmployeeFill fillOne) {
  // The tables are checked once for the whole run: each check reads them
  // whole, so checking again for every listed employee would make a run
  // over a list cost the square of its length. The walk of each employee
  // takes in the businesses that check found, listed once for the run.
  const host::OfficeLayoutForRun layout;
  if (!runTablesReadable(e, c)) return;
  runFill(e, c, fillOne);
}

void fillFromPayroll(const Edition& e, const FillChoice& c) { fillFromPayroll(e, c, fillOne); }

void fillWithTablesChecked(const Edition& e, const FillChoice& c) { runFill(e, c, fillOne); }

}  // namespace taxslip::editions::fill
