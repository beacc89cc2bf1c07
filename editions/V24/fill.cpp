// File: editions/V24/fill.cpp
//
// Edition V24's fill of one employee (fill.h), on the shared walk over the
// person's payroll records and the sums by income kind.
#include "editions/V24/fill.h"

#include "editions/V24/form_tables.h"
#include "editions/V24/page_handlers.h"
#include "editions/V24/pay_sums.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/field_number_forms/fill_cost_cells.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/fill/fill_signer.h"
#include "editions/common/collective_forms/fill_run.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/open_form.h"
#include "editions/common/collective_forms/payroll_walk.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/nip_pesel.h"
#include "host/vars/host.h"

namespace taxslip::v24 {
namespace {

using editions::page;
using host::Value;
namespace fill = editions::fill;

// The income-kind sums, record by record: a record's sums go into the rows
// its RODZ_PRZ chooses.
class IncomeKindRecordSums : public fill::RecordSums {
 public:
  explicit IncomeKindRecordSums(fill::IncomeKindSums& sums) : sums_(sums) {}
  void startRecord(host::WorkArea&) override { sums_.startRecord(); }
  void add(const host::PLACA& pay) override { sums_.add(pay); }
  void closeRecord(host::WorkArea& record) override { sums_.closeRecord(record.text("RODZ_PRZ")); }

 private:
  fill::IncomeKindSums& sums_;
};

void write(const std::vector<fill::FieldWrite>& writes) {
  for (const fill::FieldWrite& w : writes) page(w.page)->P(w.field, w.value);
}

}  // namespace

void fillEmployee(const editions::Edition& e, const editions::FillChoice& c) {
  const std::optional<fill::FilledIdentity> who = fill::fillIdentity(e, c, showPayerFields);
  if (!who) return;
  host::Host& h = host::current();
  const editions::DeclarationPlaces& at = editions::formPlaces(e);
  const auto p1 = page(1);
  const Value page1(std::static_pointer_cast<host::Object>(p1));

  fill::IncomeKindSums sums(kPaySums, h.RokKsiegowy.numberOr(0));
  write(sums.preparation());
  IncomeKindRecordSums recordSums(sums);
  fill::gatherPayroll(c, who->employee, recordSums);
  write(sums.placement());

  const auto p3 = page(3);
  p3->Pole[page3::kYesNo]->tresc = "2";
  // The signer in one field, first name first: the host's names while both
  // are set, else the paying partner's; a firm payer without a signer
  // leaves one blank.
  editions::writePlace(at.signerFirstName,
                       Value(fill::signerInOneBox(fill::HostSigner::BothNamesSet, who->partner, false)));
  for (int f : page3::kEmptiedByFill) p3->Pole[f]->tresc.clear();

  page1Change(e, 1, Value(1), Value(editions::pageFieldOf(at.costChoice)), Value(), Value(true));
  fill::markCostKind(at, who->employee.costKind);
  page2Change(e, 2, Value(1), Value(42), Value(), Value(true));
  fill::keepCostCellsAsShown(at);
  for (int n = 1; n <= 3; ++n) editions::copyPageIntoFormData(e, n);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(page1, editions::pageFieldOf(at.taxpayerChoice));
  editions::writeForm(e);
}

void fillFromPayroll(const editions::Edition& e, host::Args& args) {
  fill::fillFromPayroll(e, editions::FillChoice::of(args, editions::kRunLeftOut), fillEmployee);
}

}  // namespace taxslip::v24
