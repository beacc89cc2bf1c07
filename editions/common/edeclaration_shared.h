// File: editions/common/edeclaration_shared.h
//
// The steps of the PIT-11 e-declarations (collective_forms/edeclaration.h,
// field_number_forms/single_declaration.h, captioned_forms/edeclaration.h)
// that every edition takes alike, each reading or writing the form at the
// places its table names (edeclaration_places.h): the payer, the taxpayer
// and its address, the prefixes of Podmiot2, the window rows from the header
// down, and the positions of an edition's box table.
#pragma once

#include <memory>
#include <string>
#include <span>
#include <string_view>

#include "editions/common/edeclaration_tables.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/box_map.h"
#include "host/form/page.h"

namespace taxslip::editions {

// The display name: the form code, " dla " and the taxpayer's NIP (else
// PESEL) and, `withNames`, the taxpayer's names, the period, " korekta"
// for purpose 2; "Nieokreślony" without a header or its form code.
std::string declarationDisplayName(const host::EDeklaracja& d, bool withNames);
// The number the purpose text starts with ("2  " counts as 2, "" as 0).
double purposeOf(const std::string& cCelZlozenia);

// A payer's or taxpayer's name in one text ("Surname First-name") split at
// its last blank, counted in characters: the part before a blank that is not
// the first character is the surname, the part after a blank that is not the
// last is the first name, each trimmed; without a blank neither. `has` tells
// which was found, and each caller chooses what stands for a part not found
// (the declarations leave it, the ORD-ZU copy writes neither part, the
// ORD-ZU payer keeps the whole name as the surname).
struct SplitName {
  std::string surname, firstName;
  bool hasSurname = false, hasFirstName = false;
};
SplitName splitDeclaredName(std::string_view name);
// The parts of `name` that splitDeclaredName finds, into the person's
// surname and first name; a part not found leaves its member as it is.
void setDeclaredNames(host::EDeklaracjaIdentyfikatorOsobyFizycznej& person, std::string_view name);

// The codes a header states.
struct HeaderCodes {
  std::string_view formCode, systemCode, taxCode = "PIT", obligationKind = "Z", schemaVersion;
  std::string_view variant, purposePosition;
};

// The header `n` from `codes` and the open form: a new form-code element,
// the variant, the purpose as it stands (required) at its position, the
// year trimmed and no period. The office is the caller's.
void setHeaderFromForm(host::EDeklaracjaNaglowek& n, const HeaderCodes& codes, const DeclarationPlaces& at);

// The payer's identifier from the open form, not yet made (Stworz): a
// natural person (the payer kind reads as 2) with the NIP, the birth date
// and the names split from the payer's name (setDeclaredNames), without a
// PESEL; otherwise an organisation with the NIP, the REGON (where the form
// has one) trimmed and the full name.
std::shared_ptr<host::EDeklaracjaIdentyfikator> payerIdentifierFromForm(const DeclarationPlaces& at);

// Sets d.oPodmiot to a new payer without address, its identifier
// (payerIdentifierFromForm) prefixed as the edition's table says, a natural
// person with the PESEL's digits, not written. Each part's Stworz runs, the
// payer's last.
void makePayer(host::EDeklaracja& d, const EDeclarationTables& edition);

// One employee's taxpayer from the open form, set as oCel.oPodatnik: `person`
// (the edition's identifier) gets Init, the birth date and the names
// (trimmed); a collective build gives oCel the employee's tax office (a
// remark when missing); NIP (the choice is 0) or PESEL, or with neither the
// placeholder PESEL "99999999999" and a remark; a NIP or PESEL that fails
// its pattern or check digit is kept, with a remark; then person's Stworz and
// the address (makeTaxpayerAddress). Answers "Surname First-name", the name
// the remarks use.
std::string makeTaxpayerFromForm(host::EDeklaracja& d, host::EDeklaracjaCel& oCel,
                                       const std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej>& person,
                                       const EDeclarationTables& edition);

// The taxpayer's address inside its "RAD" container, set as taxpayer.oAdres:
// the Polish address class, or (with the edition's foreignAddressClass) the
// foreign one for a country other than "PL". For country "PL" the
// voivodeship, town, post office (where the form has one) and postal code
// are required (a remark naming `whose` for each missing one). Answers the
// address.
std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> makeTaxpayerAddress(host::EDeklaracja& d,
                                                                        host::EDeklaracjaOsobaFizyczna& taxpayer,
                                                                        const std::string& whose,
                                                                        const EDeclarationTables& edition);

// Podmiot2: the base's StworzPoPodmiocieXML, then the taxpayer (if any) with
// the "etd:" prefixes written under `parent`; a collective declaration gets
// the same prefixes on each position's taxpayer. Answers oXMLDeklaracja.
host::Value writePodmiot2XML(host::EDeklaracja& d, const host::XmlElementRef& parent);

// The window rows of the header: year, office (single only) and purpose
// (addPurposeRows) of `d.oNaglowek` when `withHeader` holds.
void addHeaderRows(const host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool withHeader);

// The purpose rows of header `n`, when its purpose is required.
void addPurposeRows(const host::EDeklaracjaNaglowek& n, host::EDeklaracjaWiersze& w);

// The rows "Płatnik" and "Podatnik", each followed by its subject's rows
// when the declaration has it.
void addPayerAndTaxpayerRows(host::EDeklaracja& d, host::EDeklaracjaWiersze& w);

// The window rows from the header on: year, office (single only) and purpose
// (when required) of `d.oNaglowek` when `withHeader` holds, then the
// payer, the remarks, and the number of taxpayers (collective) or the
// taxpayer (single).
void addRowsFromHeader(host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool withHeader);

// Adds the rows of `positions` in order, each whose both ranges hold (a range
// starting at 0 always holds), reading its value from box `box` as its kind
// says; rows with a target go into `target`, the others into the collective
// position open at that moment (or the declaration).
void addPositionsFromTable(host::EDeklaracja& d, host::FORMMAPA& m, std::span<const PositionRow> positions,
                         host::EDeklaracjaCel& target);

// Page 1 of the open form (F[1]), or nullptr.
std::shared_ptr<host::FORMULARZ> firstPage();

}  // namespace taxslip::editions
