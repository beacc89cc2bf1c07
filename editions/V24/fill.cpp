// File: editions/V24/fill.cpp
//
// Edition V24's fill of one employee (fill.h), on the shared walk over the
// person's payroll records and the sums by income kind.
#include "editions/V24/fill.h"

#include "editions/V24/form_tables.h"
#include "editions/V24/page_handlers.h"
#include "editions/V24/pay_sums.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/fill_identity.h"
#include "editions/common/fill_signer.h"
#include "editions/common/fill_run.h"
#include "editions/common/income_kind_sums.h"
#include "editions/common/open_form.h"
#include "editions/common/payroll_walk.h"
#include "editions/common/stored_form.h"
#include "host/form/nip_pesel.h"
#include "host/util/messages.h"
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

// The cost kind of the employee's record marks page-1 field 46 (1) or 48 (2).
void markCostKind(host::FORMULARZ& p1, double costKind) {
  if (costKind != 1 && costKind != 2) return;
  p1.Pole[page1::kCostFirst]->tresc = costKind == 1 ? "1" : "0";
  p1.Pole[page1::kCostFirst + 2]->tresc = costKind == 1 ? "0" : "1";
}

}  // namespace

void fillEmployee(const editions::Edition& e, const editions::FillChoice& c) {
  fill::setFillHostVariables(c);
  host::Host& h = host::current();
  editions::readEmployee(e, h.TaxslipPracownik);
  const auto p1 = page(1);
  const Value page1(std::static_pointer_cast<host::Object>(p1));
  fill::emptyGreyFields(e);

  const fill::KeptPartner partner = fill::fillPayer(e, c);
  const std::optional<fill::KeptEmployee> kept = fill::fillTaxpayer(e);
  if (!kept) {
    // Filling on would sum nobody's pay into this employee's form and save it.
    host::NIEPOWODZENIE(fill::unreadEmployeeText(h.TaxslipPracownik));
    editions::readEmployee(e, h.TaxslipPracownik);
    return;
  }
  showPayerFields(e);
  host::ZMIANAFORMULARZNIPPESEL(page1, page1::kPayerChoice, 0);

  fill::IncomeKindSums sums(kPaySums, h.RokKsiegowy.numberOr(0));
  write(sums.preparation());
  IncomeKindRecordSums recordSums(sums);
  fill::gatherPayroll(c, *kept, recordSums);
  write(sums.placement());

  const auto p3 = page(3);
  p3->Pole[page3::kYesNo]->tresc = "2";
  // The signer in one field, first name first: the host's names while both
  // are set, else the paying partner's; a firm payer without a signer
  // leaves one blank.
  editions::writePlace(editions::formPlaces(e).signerFirstName,
                       Value(fill::signerInOneBox(fill::HostSigner::BothNamesSet, partner, false)));
  for (int f : page3::kEmptiedByFill) p3->Pole[f]->tresc.clear();

  page1Change(e, 1, Value(1), Value(page1::kCostFirst), Value(), Value(true));
  markCostKind(*p1, kept->costKind);
  page2Change(e, 2, Value(1), Value(42), Value(), Value(true));
  for (int f = page1::kCostFirst; f <= page1::kCostLast; ++f) p1->Pole[f]->poptresc = p1->Pole[f]->tresc;
  for (int n = 1; n <= 3; ++n) editions::copyPageIntoFormData(e, n);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(page1, page1::kTaxpayerChoice);
  editions::writeForm(e);
}

void fillFromPayroll(const editions::Edition& e, host::Args& args) {
  fill::fillFromPayroll(e, editions::FillChoice::of(args, editions::kRunLeftOut), fillEmployee);
}

}  // namespace taxslip::v24
