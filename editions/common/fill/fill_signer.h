// File: editions/common/fill/fill_signer.h
//
// Who signs the form the fill from payroll writes, for every edition: the
// signer's names set in the host (Pit11ImiePodatnika, Pit11NazwiskoPodatnika)
// where the edition lets them sign, else the paying partner's (none when the
// firm pays). An edition shows them in one box, first name first, or in the
// two signer fields of its places.
#pragma once

#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/common/fill/fill_identity.h"

namespace taxslip::editions::fill {

// When the host's signer names sign in place of the paying partner:
//   Never          the partner always
//   BothNamesSet   only while neither of the two is empty
//   EitherNameSet  while one of them is not empty
enum class HostSigner { Never, BothNamesSet, EitherNameSet };

// The signer's first name and surname, each trimmed.
struct SignerNames {
  std::string firstName, surname;
};
SignerNames signerNames(HostSigner host, const KeptPartner& partner);

// The names in one box: first name, a blank, surname; `trimmed`: without a
// blank at either end (else a firm payer without a signer leaves one blank).
std::string signerInOneBox(HostSigner host, const KeptPartner& partner, bool trimmed);

// The names apart in the places' two signer fields.
void writeSigner(const DeclarationPlaces& at, HostSigner host, const KeptPartner& partner);

}  // namespace taxslip::editions::fill
