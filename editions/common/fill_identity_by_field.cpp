// File: editions/common/fill_identity_by_field.cpp
//
// The payer's and the taxpayer's page-1 fields of the fill from payroll, by
// field number (fill_identity_by_field.h).
#include "editions/common/fill_identity_by_field.h"

#include <algorithm>
#include <string>

#include "editions/common/open_form.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::trim;

// Page-1 field n becomes `text`; nothing for the field 0 (an item the
// edition has no field for).
void setField(int n, const std::string& text) {
  // Lets the fills below list every item without asking which ones the edition has.
  if (n == 0) return;
  // Page 1 must already be open, as its pointer is used directly; a number the page does not hold
  // is passed over.
  if (auto field = page(1)->Pole.find(n)) field->tresc = text;
}

}  // namespace

void fillFirmPayer(const IdentityFields& f) {
  OpenedTable table("FIRMA");
  host::WorkArea& firma = table.area();
  const std::string nip = trim(firma.text("NIP"));
  const std::string name = firma.text("NAZWAPELNA");
  const std::string regon = trim(firma.text("REGON"));
  std::string nameOnForm = name;
  // The blanks go into the copy for the page alone; name keeps its "#" for the attachment call at
  // the end.
  std::replace(nameOnForm.begin(), nameOnForm.end(), '#', ' ');
  setField(f.payerChoice, "0");
  setField(f.payerNip, nip);
  setField(f.payerPesel, "");
  setField(f.payerKind, "1");
  setField(f.fullName, trim(nameOnForm));
  setField(f.regon, regon);
  payerIntoOrdZu(nip, trim(name), trim(name), "", regon);
}

KeptPartner fillPartnerPayer(const IdentityFields& f, double record) {
  const PartnerRecord partner = readPartner(record);
  // Relies on readPartner having trimmed the NIP, so a field of blanks counts as no NIP and gives
  // "1".
  setField(f.payerChoice, partner.nip.empty() ? "1" : "0");
  setField(f.payerNip, partner.nip);
  setField(f.payerPesel, partner.pesel);
  setField(f.payerKind, "2");
  setField(f.payerName, trim(partner.names.nazwisko) + " " + trim(partner.names.imie));
  setField(f.payerBirth, compactDate(partner.born));
  partnerIntoOrdZu(partner);
  // The names go back as stored, untrimmed, although the page and the attachment got them trimmed.
  return partner.names;
}

std::optional<KeptEmployee> fillTaxpayer(const IdentityFields& f) {
  std::optional<KeptEmployee> kept;
  // Open until the function returns, so every read below, the address included, happens while the
  // table is available.
  OpenedTable table("PRACOW");
  host::WorkArea& pracow = table.area();
  pracow.goTo(host::current().TaxslipPracownik);
  if (pracow.eof()) return kept;
  // An error in any read skips the rest of the lambda, including the assignment to kept, so the
  // caller gets an empty result even though some fields are already written.
  host::guarded([&] {
    const KeptEmployee read = keptEmployeeOf(pracow);
    const std::string nip = trim(read.nip);
    const std::string pesel = trim(read.pesel);
    // Converted once, because the page and the attachment both take the date in this form.
    const std::string born = compactDate(pracow.date("DATA_UR"));
    setField(f.year, formYear(read.dataZa));
    setField(f.taxOffice, trim(pracow.text("US")));
    setField(f.taxpayerChoice, pesel.empty() ? "0" : "1");
    setField(f.nip, nip);
    setField(f.pesel, pesel);
    setField(f.obligation, pracow.logical("OGROBPOD") ? "2" : "1");
    setField(f.foreignNumber, trim(pracow.text("ZAGRNUMID")));
    setField(f.foreignKind, std::string(foreignIdKind(pracow)));
    setField(f.foreignCountry, trim(pracow.text("KRAJZNI")));
    setField(f.surname, trim(read.nazwisko));
    setField(f.firstName, trim(read.imie));
    setField(f.birth, born);
    // Entry i of the edition's list belongs to entry i of kAddressFieldNames: address[4] is the
    // field for ULICA. An entry of 0 still reads the table but writes nothing.
    for (size_t i = 0; i < f.address.size(); ++i) setField(f.address[i], trim(pracow.text(kAddressFieldNames[i])));
    taxpayerIntoOrdZu(nip, trim(read.nazwisko), trim(read.imie), born, pesel);
    kept = read;
  });
  return kept;
}

}  // namespace taxslip::editions::fill
