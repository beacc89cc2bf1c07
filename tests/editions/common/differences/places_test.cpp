// Every edition states where page 1 keeps each part once, as places: each
// place it uses names a field its page has, or a box of its box map, and the
// runs (payer address, amounts, grey fields) stay inside their page.
#include <gtest/gtest.h>

#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/library.h"

namespace {

using taxslip::editions::DeclarationPlaces;
using taxslip::editions::Edition;
using taxslip::editions::Place;
using taxslip::editions::PlaceRun;

// The first map entry whose range holds the box decides, and later entries are not consulted. Cell
// 0 means the whole box and passes whatever the entry's cell count. A numbered cell needs an entry
// with cells: for boxes 20 to 22 with 0 cells, box 21 cell 0 is found but box 21 cell 1 is not.
bool boxMapHas(const Edition& e, const Place& p) {
  for (const auto& b : e.boxMap)
    if (p.box >= b.firstBox && p.box <= b.lastBox) return p.cell == 0 || (b.cells > 0 && p.cell <= b.cells);
  return false;
}

void expectOnTheForm(const Edition& e, const Place& p, const std::string& what) {
  // Box and page both 0 mark a part this edition does not have, so there is nothing to check.
  if (p.box == 0 && p.page == 0) return;
  // A box takes precedence: once it is set, page and field are not looked at.
  if (p.box != 0) {
    EXPECT_TRUE(boxMapHas(e, p)) << e.label << ' ' << what << ": box " << p.box << " cell " << p.cell;
    return;
  }
  // The page range is asserted, not just expected, because e.page() is called with this number
  // below. A failure leaves only this function, so the caller goes on to its next place.
  ASSERT_GE(p.page, 1) << e.label << ' ' << what;
  ASSERT_LE(p.page, e.pageCount()) << e.label << ' ' << what;
  EXPECT_GE(p.field, 1) << e.label << ' ' << what;
  EXPECT_LE(p.field, e.page(p.page).fields) << e.label << ' ' << what << ": field " << p.field;
}

// Checks the two ends of a run and not the places between them. A count of 0 is a run the edition
// lacks. nthOf counts from 1, so run.count gives the last place.
void expectRunOnTheForm(const Edition& e, const PlaceRun& run, const std::string& what) {
  if (run.count == 0) return;
  expectOnTheForm(e, run.first, what + " (first)");
  expectOnTheForm(e, taxslip::editions::nthOf(run, run.count), what + " (last)");
}

TEST(EditionPlaces, EveryPlaceNamesAPartOfTheForm) {
  for (const Edition* e : taxslip::allEditions()) {
    // Fatal because the pointer is dereferenced next; one edition without places ends the whole
    // test, and the editions after it go unchecked.
    ASSERT_NE(e->places, nullptr) << e->label;
    const DeclarationPlaces& at = *e->places;
    // The list is written by hand, so a new single place in DeclarationPlaces is checked only once
    // it has a row here. The name serves only the failure message.
    const std::pair<const Place*, const char*> single[] = {
        {&at.year, "year"},
        {&at.periodTo, "periodTo"},
        {&at.office, "office"},
        {&at.purpose, "purpose"},
        {&at.informationNumber, "informationNumber"},
        {&at.payerKind, "payerKind"},
        {&at.payerChoice, "payerChoice"},
        {&at.payerNip, "payerNip"},
        {&at.payerPesel, "payerPesel"},
        {&at.payerFullName, "payerFullName"},
        {&at.payerRegon, "payerRegon"},
        {&at.payerName, "payerName"},
        {&at.payerBirthDate, "payerBirthDate"},
        {&at.taxpayerChoice, "taxpayerChoice"},
        {&at.taxpayerNip, "taxpayerNip"},
        {&at.taxpayerPesel, "taxpayerPesel"},
        {&at.surname, "surname"},
        {&at.firstName, "firstName"},
        {&at.birthDate, "birthDate"},
        {&at.obligationKind, "obligationKind"},
        {&at.foreignId, "foreignId"},
        {&at.foreignIdKind, "foreignIdKind"},
        {&at.foreignIdCountry, "foreignIdCountry"},
        {&at.country, "country"},
        {&at.voivodeship, "voivodeship"},
        {&at.county, "county"},
        {&at.commune, "commune"},
        {&at.street, "street"},
        {&at.houseNumber, "houseNumber"},
        {&at.flatNumber, "flatNumber"},
        {&at.town, "town"},
        {&at.postalCode, "postalCode"},
        {&at.postOffice, "postOffice"},
        {&at.costChoice, "costChoice"},
        {&at.firstAmount, "firstAmount"},
        {&at.referenceNumber, "referenceNumber"},
        {&at.signerFirstName, "signerFirstName"},
        {&at.signerSurname, "signerSurname"},
    };
    for (const auto& [place, name] : single) expectOnTheForm(*e, *place, name);
    // The four cost-choice cells.
    if (at.costChoice.box != 0 || at.costChoice.page != 0)
      expectOnTheForm(*e, taxslip::editions::nthCell(at.costChoice, 4), "costChoice (cell 4)");
    expectRunOnTheForm(*e, at.payerAddress, "payerAddress");
    expectRunOnTheForm(*e, at.costAmounts, "costAmounts");
    expectRunOnTheForm(*e, at.greyFields, "greyFields");
    // Every form names its payer, its taxpayer and the year.
    EXPECT_TRUE(taxslip::editions::isUsed(at.payerNip)) << e->label;
    // expectOnTheForm lets an unused place pass, so a required part has to be tested for use
    // separately.
    EXPECT_TRUE(taxslip::editions::isUsed(at.surname)) << e->label;
    EXPECT_TRUE(taxslip::editions::isUsed(at.year)) << e->label;
  }
}

}  // namespace
