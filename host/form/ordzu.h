// File: host/form/ordzu.h
//
// The ORD-ZU attachment page (the justification of a correction) in its three
// generations. The form library makes the page, keeps it in `FOrdZu` while it
// is attached and drops it when it is removed; the editions fill its fields
// and install its change action. An attached page is a FORMULARZ made from the
// generation's template (host/templates: "ORDZU-V3", "ORDZU-V2V2012",
// "ORDZU-V2"), with `nr`, `nrmin` and `nrmax` 1, on no tab page; it is drawn
// and printed after the form's pages.
//
// Field catalogue of each generation (fields 1-based):
//
//   generation  attach / "holds anything"                        fields  reason text (P_13)
//   V3          OBSLUZDOLACZANIEORDZUV3 / CZYCOSJESTORDZUV3        12     field 12
//   V2V2012     OBSLUZDOLACZANIEORDZUV2V2012 / CZYCOSJESTORDZUV2V2012 15  field 15
//   V2          OBSLUZDOLACZANIEORDZUV2 / CZYCOSJESTORDZUV2        15     field 11, continued in 12-15
//
// V3: 1 the payer's NIP or PESEL, 2 the taxpayer's NIP or PESEL, 3 and 4 the
// payer's surname and first name (or full name twice), 5 the payer's date of
// birth, 6 and 11 not used by the editions, 7 to 9 the taxpayer's surname,
// first name and date of birth, 10 the taxpayer's PESEL.
// V2V2012: 1 to 3 the payer's NIP/PESEL choice, NIP and PESEL, 4 to 6 the
// taxpayer's, 7 to 10 the payer's surname or full name, first name or full
// name, date of birth, REGON, 11 to 13 the taxpayer's surname, first name and
// date of birth, 14 an additional note.
// V2: 1 the payer's NIP, 2 the taxpayer's NIP, 3 to 6 the payer's surname or
// full name, first name or full name, date of birth, PESEL or REGON, 7 to 10
// the taxpayer's surname, first name, date of birth and PESEL.
#pragma once

#include <string>

#include "host/runtime/value.h"

namespace host {

struct OrdZuGeneration {
  const char* name;          // "V3", "V2V2012", "V2"
  const char* templateName;  // the page template
  int fieldCount;
  int reasonFirst;           // the fields of the reason text, first to last
  int reasonLast;
};

extern const OrdZuGeneration kOrdZuV3;
extern const OrdZuGeneration kOrdZuV2V2012;
extern const OrdZuGeneration kOrdZuV2;

// The generation of an attachment page (FOrdZu), or nullptr for anything else.
const OrdZuGeneration* ordZuGenerationOf(const Value& page);

// The reason text of an attachment page: its reason fields, each without
// trailing blanks, the non-empty ones joined by a line break. "" when `page`
// is not an attachment page.
std::string ordZuReasonText(const Value& page);

// Attaches (`dolacz` exactly true) or removes the attachment page. Attaching
// when the generation's page is attached already keeps it and answers false;
// otherwise a new empty page goes into FOrdZu (replacing a page of another
// generation) and the answer is true: the caller then installs its change
// action and fills it. Removing sets FOrdZu to nothing and answers false. A
// missing template is a RuntimeError naming it.
bool OBSLUZDOLACZANIEORDZUV3(const Value& dolacz);
bool OBSLUZDOLACZANIEORDZUV2V2012(const Value& dolacz);
bool OBSLUZDOLACZANIEORDZUV2(const Value& dolacz);

// Whether the generation's attachment page is attached and any of its fields
// holds more than blanks.
bool CZYCOSJESTORDZUV3();
bool CZYCOSJESTORDZUV2V2012();
bool CZYCOSJESTORDZUV2();

}  // namespace host
