// File: editions/common/captioned_forms/fill.cpp
//
// The fill from payroll of editions 2009 and 2011 (captioned_forms/fill.h).
#include "editions/common/captioned_forms/fill.h"

#include <optional>
#include <string>

#include "editions/common/captioned_forms/pages.h"
#include "editions/common/captioned_forms/pay_sums.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/fill/fill_signer.h"
#include "editions/common/open_form.h"
#include "editions/common/fill/run_tables.h"
#include "editions/common/fill/fill_outcome.h"
#include "host/payroll/employee_index.h"
#include "host/payroll/placa.h"
#include "host/runtime/text.h"
#include "host/util/dates.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions::captioned {
namespace {

using fill::OpenedTable;
using host::trim;

constexpr double kDecember = 12;
constexpr int kFillChangedField = 26;  // the field the fill's call of the page-2 handler names

// The identification of the captioned forms: dates DDMMYYYY (eight blanks for
// none), the other payer kind's fields emptied but the person's name, which
// a firm fills with its full name, and the attachment of their generation.
// Their places have no kind of tax obligation and no foreign identity.
constexpr fill::IdentityRules kIdentity{
    .dates = fill::PageDate::CompactBlanks,
    .clearsOtherPayerKind = true,
    .firmNameAsPersonName = true,
    .writesObligationKind = false,
    .foreignFromRecord = false,
    .filesWhenPurposeEmpty = true,
    .ordZu = &fill::kOrdZuV2,
};

// The person's pay of the year summed into page 2.
void writePay(const FillChoice& c, const fill::KeptEmployee& t, host::FORMULARZ& p2, double year) {
  fill::IncomeKindSums sums(kPaySums, year);
  for (const fill::FieldWrite& w : sums.preparation()) p2.P(w.field, w.value);
  const std::string nip = trim(t.nip);
  const bool sameNip = c.samePerson && !nip.empty();
  // Still employed on the last day of the year.
  const bool employedAtYearEnd = t.left.empty() || t.left > host::OSTATNIDZIENROKU(year);
  const bool dropDecember = employedAtYearEnd && !c.december;
  {
    OpenedTable table("PRACOW");
    host::WorkArea& a = table.area();
    // Only the records of that NIP (or ID) can count: they are looked up in
    // the table's index, in record order; the others would only reset the
    // record's sums.
    const auto index = host::employeeIndexOf(a);
    for (long r : sameNip ? index->byNip(nip) : index->byId(t.id)) {
      a.goTo(static_cast<double>(r));
      sums.startRecord();
      const double id = a.number("ID");
      if (sameNip ? trim(a.text("NIP")) != nip : id != t.id) continue;
      for (const auto& pay : host::PLACA::dlaPracownika(id, host::Value(), host::Value(), "PIT11")) {
        if (dropDecember && pay->miesiac() == kDecember) continue;
        sums.add(*pay);
      }
      sums.closeRecord(a.text("RODZ_PRZ"));
    }
  }
  for (const fill::FieldWrite& w : sums.placement()) p2.P(w.field, w.value);
}

}  // namespace

namespace {

void fillChecked(const CaptionedForm& f, const FillChoice& c, const StoredFormCalls& calls) {
  host::Host& h = host::current();
  h.TaxslipPracownik = c.employee();
  h.TaxslipFirma = host::Value(c.payerIsFirm);
  calls.readEmployee(c.employee());
  const std::optional<fill::KeptEmployee> taxpayer = fill::readEmployee(h.TaxslipPracownik);
  if (!taxpayer) {
    host::NIEPOWODZENIE(fill::unreadEmployeeText(c.employee()));
    return;
  }
  const double year = h.RokKsiegowy.numberOr(0);
  const auto p1 = page(1);
  const auto p2 = page(2);
  const fill::KeptPartner partner = fill::writePayer(*f.places, kIdentity, c.payerIsFirm, c.payerRecord);
  showPayerBlock(f, *p1);
  fill::writeTaxpayer(*f.places, kIdentity, *taxpayer);
  storeOrdZuFields();
  writePay(c, *taxpayer, *p2, year);
  fill::writeSigner(*f.places, fill::HostSigner::Never, partner);
  page2Change(host::Value(1.0), host::Value(double(kFillChangedField)), host::Value(true));
  storePage1(f, *p1);
  for (int n = 1; n <= f.page2Fields; ++n) p2->Pole[n]->tresc = slotText(static_cast<size_t>(kPage2SlotBase + n));
  calls.save();
}

}  // namespace

void fillFromPayroll(const CaptionedForm& f, const FillChoice& c, const StoredFormCalls& calls) {
  // A fill from tables that cannot be read would save blanks or too little.
  // Checked for each employee filled, the tables are read whole only when
  // another process changed them since; one that goes bad otherwise stops
  // the fill where it is read, and nothing is saved.
  if (!fill::runTablesReadable(fill::WalkReach::AccountingYear, c, fill::Recheck::WhenChanged)) return;
  fill::fillOrTell(c.employee(), [&] { fillChecked(f, c, calls); }, [&] { calls.readEmployee(c.employee()); });
}

}  // namespace taxslip::editions::captioned
