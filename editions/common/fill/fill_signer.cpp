// File: editions/common/fill/fill_signer.cpp
//
// The signer of the filled form (fill/fill_signer.h).
#include "editions/common/fill/fill_signer.h"

#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {

using host::trim;

// The host's two names or the partner's two are taken as a pair, never mixed: with EitherNameSet
// and only the surname set, the first name stays empty even if the partner has one.
SignerNames signerNames(HostSigner host, const KeptPartner& partner) {
  const host::Host& h = host::current();
  // Trimmed before the tests below, so a name of blanks alone counts as not set.
  const SignerNames set{trim(h.Pit11ImiePodatnika.textOr("")), trim(h.Pit11NazwiskoPodatnika.textOr(""))};
  const bool signs = host == HostSigner::BothNamesSet    ? !set.firstName.empty() && !set.surname.empty()
                     : host == HostSigner::EitherNameSet ? !set.firstName.empty() || !set.surname.empty()
                                                         : false;
  if (signs) return set;
  return {trim(partner.imie), trim(partner.nazwisko)};
}

std::string signerInOneBox(HostSigner host, const KeptPartner& partner, bool trimmed) {
  const SignerNames names = signerNames(host, partner);
  const std::string joined = names.firstName + " " + names.surname;
  // A lone surname "Lis" is joined as " Lis"; only `trimmed` drops that leading blank.
  return trimmed ? trim(joined) : joined;
}

void writeSigner(const DeclarationPlaces& at, HostSigner host, const KeptPartner& partner) {
  const SignerNames names = signerNames(host, partner);
  // An empty name is passed on too, not skipped.
  writePlace(at.signerFirstName, host::Value(names.firstName));
  writePlace(at.signerSurname, host::Value(names.surname));
}

}  // namespace taxslip::editions::fill
