// File: editions/common/edeclaration_shared.h
//
// The steps of the shared PIT-11 e-declaration (edeclaration.h) that every
// edition takes alike, each reading or writing the form at the places its
// table names (edeclaration_places.h): the payer, the taxpayer and its
// address, the prefixes of Podmiot2, the window rows from the header down,
// the positions of an edition's box table, and the preview's refill of the
// address, the cost choice, the reference number and the ORD-ZU attachment.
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

// The preview's opening: the open form closed, the declaration, the reference
// number and the signer kept in the host variables, FormWypelnijPodglad set
// to `refill`, the window entry `windowEntry` run read-only. Answers true when
// the window is open read-only and is to be refilled; a window the host keeps
// editable (JestFormularz) is closed unfilled, which a later save would store
// over the open employee's form, and the user told.
bool openPreview(host::EDeklaracja& d, const std::string& windowEntry, const host::Value& numerReferencyjny,
                   const host::Value& v1, const host::Value& v2, const host::Value& v3, const host::Value& refill);

// Sets d.oPodmiot to a new payer without address, its identifier prefixed as
// the edition's table says: a natural person (the payer kind is 2) with NIP
// and PESEL, the birth date and the names split from the payer's name at its
// last blank (no blank: no names); otherwise an organisation with the NIP,
// the full name and (where the form has one) the REGON, trimmed. Each part's
// Stworz runs, the payer's last.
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
// (when required) of `d.oNaglowek` when `withHeader` holds.
void addHeaderRows(const host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool withHeader);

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

// The collective position the preview shows: FormPodgladZbiorczyNr of
// d.aPozycje when the host shows a collective declaration, the number picks
// a position of the class "EDeklaracjaPozycjaZbiorcza" and it has a
// taxpayer; nullptr otherwise.
std::shared_ptr<host::EDeklaracjaPozycjaZbiorcza> previewedPosition(const host::EDeklaracja& d);

// The address places from the taxpayer's address; nothing without one, and
// a foreign address empties the voivodeship, county, commune and post office.
void restoreTaxpayerAddress(const DeclarationPlaces& at, const std::shared_ptr<host::EDeklaracjaOsobaFizyczna>& taxpayer);

// The four cost-choice cells from `pierwsza` on: all cleared, then the one
// named by P_28 of `target` set to "1": with `exactText`, the cell whose
// number the text is exactly ("1" to "4"; " 3" or "03" names none);
// otherwise the cell of the number the text reads as (a number outside 1..4
// or not whole names none).
void restoreBox28(const host::EDeklaracja& d, const Place& pierwsza, host::EDeklaracjaCel* target, bool exactText);

// The reference number held by the host in field `field` of page 1 `s1`,
// greyed; nothing for field 0 or when the page has fewer fields.
void restoreReferenceNumber(const std::shared_ptr<host::FORMULARZ>& s1, int field);

// ORD-ZU in the preview: attached only for a correction (the purpose at
// `target` is 2) whose declaration carries one, its edits ignored; for a
// correction the exported `copyOrdZuEntry` copies it and the attachment
// refills its own form.
void restoreOrdZu(host::EDeklaracja& d, const Place& target, const std::string& copyOrdZuEntry);

}  // namespace taxslip::editions
