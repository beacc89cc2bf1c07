// File: editions/common/edeclaration_shared.cpp
//
// The steps of the shared e-declaration that every edition takes alike: payer, the
// taxpayer's address, Podmiot2, the window rows and the box table's positions.
#include "editions/common/edeclaration_shared.h"

#include "host/edecl/identifier_check.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Value;

namespace {

// The eleven nines that stand in for a missing NIP and PESEL.
constexpr const char* kPlaceholderPesel = "99999999999";

// The taxpayer itself passes an empty prefix to its children, while its identifier and address
// pass "etd:" to theirs. Either of the two may be absent and is then skipped. writePodmiot2XML
// calls this just before a single declaration's taxpayer is written.
void setPrefixes(host::EDeklaracjaOsobaFizyczna& p) {
  p.cPrzedrostekDlaDzieci = "";
  if (p.oOsoba) p.oOsoba->cPrzedrostekDlaDzieci = "etd:";
  if (p.oAdres) p.oAdres->cPrzedrostekDlaDzieci = "etd:";
}

// The inherit flag and the identifier's own prefix are set in both cases, but the children's
// prefix is replaced only when the edition asks for it; otherwise the identifier keeps the one it
// already has.
void setPrefixes(host::EDeklaracjaIdentyfikator& id, const PayerPrefixes& p) {
  id.lDziedziczPrzedrostek = p.inherits;
  id.cPrzedrostek = std::string(p.own);
  if (p.setsChildren) id.cPrzedrostekDlaDzieci = std::string(p.children);
}

// True when one box of the range, both ends included, holds a number other than 0; a negative
// number counts as well. For {64, 68} the five boxes 64 to 68 are read until one is found.
bool holdsNonZero(host::FORMMAPA& m, const NonZeroRange& z) {
  // A range that starts at 0 is the table's {} and sets no condition, so its row passes.
  if (z.from == 0) return true;
  for (int n = z.from; n <= z.toBox; ++n)
    if (m.W(n) != 0) return true;
  return false;
}

// The first cell of box 28 (1 to 4) whose number is not 0; 0 when none is.
int tickedCell(host::FORMMAPA& m, int box) {
  // The cells are read in order and the first hit wins: with cells 2 and 4 both marked the result
  // is 2.
  for (int k = 1; k <= 4; ++k)
    if (m.WSub(box, k) != 0) return k;
  return 0;
}

// Adds one table row as position P_<box>, so box 64 becomes "P_64". The row's kind picks how the
// box is read, as number or text, and which method of the declaration takes it. Conditions are not
// looked at here: addPositionsFromTable has tested them already.
void addPosition(host::EDeklaracja& d, host::FORMMAPA& m, const PositionRow& p, host::EDeklaracjaCel& target) {
  const std::string name = "P_" + std::to_string(p.box);
  // A row without the flag passes an empty value, not false.
  const Value flag = p.flag ? Value(true) : Value();
  // A null target means the position is not tied to the position object being built.
  host::EDeklaracjaCel* c = p.onTarget ? &target : nullptr;
  switch (p.kind) {
    case PositionKind::Number:
      d.DodajPozycje(name, host::STRTRIM(m.W(p.box)), flag, c);
      break;
    case PositionKind::NonNegativeNumber:
      // A negative number becomes empty text, yet the position is still added; 0 is kept as a
      // number.
      d.DodajPozycje(name, m.W(p.box) < 0 ? std::string() : host::STRTRIM(m.W(p.box)), flag, c);
      break;
    case PositionKind::NonNegativeText:
      // The sign is tested on the box's number but the text is what gets written, so the text
      // keeps the form it has in the box.
      d.DodajPozycje(name, m.W(p.box) < 0 ? std::string() : host::trim(m.T(p.box)), flag, c);
      break;
    case PositionKind::Choice:
      // The value is the number of the marked cell, 1 to 4, or 0 when none is marked, not what the
      // cell contains.
      d.DodajPozycjeKwoteC(name, tickedCell(m, p.box), flag, c);
      break;
    case PositionKind::Text:
      d.DodajPozycje(name, m.T(p.box), flag, c);
      break;
    case PositionKind::Amount:
      d.DodajPozycjeKwote2Nieujemna(name, m.W(p.box), flag, c);
      break;
    case PositionKind::WholeAmount:
      d.DodajPozycjeKwoteCNieujemna(name, m.W(p.box), flag, c);
      break;
    case PositionKind::YesNo:
      d.DodajPozycjeWyborTakNie(name, m.W(p.box), flag, c);
      break;
  }
}

}  // namespace

// Splits at the last blank, so a surname of several words stays whole: "Nowak Lis Anna" has its
// last blank at position 10 and gives "Nowak Lis" and "Anna". Positions count from 1, and 0 means
// no blank was found; both flags then stay false.
SplitName splitDeclaredName(std::string_view name) {
  SplitName out;
  const size_t p = host::lastPositionOf(" ", name);
  if (p == 0) return out;
  // A blank in position 1 has nothing before it, so no surname is reported.
  if (p > 1) {
    out.surname = host::trim(host::substring(name, 1, p - 1));
    out.hasSurname = true;
  }
  // A blank that is the last character has nothing after it, so no first name is reported.
  if (p < host::characterCount(name)) {
    out.firstName = host::trim(host::substring(name, p + 1));
    out.hasFirstName = true;
  }
  return out;
}

// A part the split did not find leaves the person's field as it was instead of emptying it.
void setDeclaredNames(host::EDeklaracjaIdentyfikatorOsobyFizycznej& person, std::string_view name) {
  const SplitName split = splitDeclaredName(name);
  if (split.hasSurname) person.cNazwisko = split.surname;
  if (split.hasFirstName) person.cImiePierwsze = split.firstName;
}

// Takes the codes from the edition's constants and only the purpose and the year from the open
// form. The tax office is not set here.
void setHeaderFromForm(host::EDeklaracjaNaglowek& n, const HeaderCodes& codes, const DeclarationPlaces& at) {
  n.oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>();
  n.oKodFormularza->Stworz(std::string(codes.formCode), std::string(codes.systemCode), std::string(codes.taxCode),
                           std::string(codes.obligationKind), std::string(codes.schemaVersion));
  n.cWariantFormularza = std::string(codes.variant);
  // addPurposeRows shows the purpose in the window only while this flag is set.
  n.lCelZlozeniaWymagany = true;
  n.cCelZlozenia = placeTextOrEmpty(at.purpose);
  n.cCelZlozeniaPoz = std::string(codes.purposePosition);
  n.cRok = host::trim(placeTextOrEmpty(at.year));
  // This header states a year, so both ends of the period are emptied.
  n.cOkresOd.clear();
  n.cOkresDo.clear();
}

// Kind 2 makes a natural person; any other number, also the 0 of an unused place, makes a firm. A
// person's PESEL is not read here: makePayer adds it afterwards.
std::shared_ptr<host::EDeklaracjaIdentyfikator> payerIdentifierFromForm(const DeclarationPlaces& at) {
  if (placeNumber(at.payerKind) == 2) {
    // The form library's own class, not the edition's taxpayer identifier.
    auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    person->cNIP = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerNip));
    person->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(placeTextOrEmpty(at.payerBirthDate));
    setDeclaredNames(*person, placeTextOrEmpty(at.payerName));
    return person;
  }
  auto firm = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
  firm->cNIP = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerNip));
  // Where the form has no REGON place, as in kBoxPlacesV25V27, this is empty text.
  firm->cREGON = host::trim(placeTextOrEmpty(at.payerRegon));
  firm->cPelnaNazwa = placeTextOrEmpty(at.payerFullName);
  return firm;
}

// Replaces the declaration's payer with one read from the form. The class chosen by
// payerIdentifierFromForm decides which of the edition's two prefix sets applies, so the payer
// kind is not read a second time.
void makePayer(host::EDeklaracja& d, const EDeclarationTables& edition) {
  const DeclarationPlaces& at = *edition.places;
  auto subject = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  d.oPodmiot = subject;
  subject->cRola = "Płatnik/Składający";
  subject->oOsoba = payerIdentifierFromForm(at);
  if (auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(subject->oOsoba)) {
    setPrefixes(*person, edition.personPayer);
    person->cPESEL = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerPesel));
    person->lPominPESEL = true;
  } else {
    setPrefixes(*subject->oOsoba, edition.firmPayer);
  }
  // The identifier is created before the subject that holds it, and both only after the prefixes
  // and numbers are in place.
  subject->oOsoba->Stworz();
  subject->Stworz();
}

// Fills the caller's identifier object, which may be an edition's own derived class, and hangs it
// in oCel as the taxpayer. Returns "surname first-name", which the remarks here and in the caller
// use to name the employee.
std::string makeTaxpayerFromForm(host::EDeklaracja& d, host::EDeklaracjaCel& oCel,
                                       const std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej>& person,
                                       const EDeclarationTables& edition) {
  const DeclarationPlaces& at = *edition.places;
  // 1-2. The taxpayer and its names.
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oCel.oPodatnik = taxpayer;
  taxpayer->cRola = "Podatnik";
  // Init runs before the fields are filled, so nothing it sets can overwrite what comes from the
  // form.
  person->Init();
  taxpayer->oOsoba = person;
  person->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(host::trim(placeTextOrEmpty(at.birthDate)));
  person->cNazwisko = host::trim(placeTextOrEmpty(at.surname));
  person->cImiePierwsze = host::trim(placeTextOrEmpty(at.firstName));
  const std::string whose = person->cNazwisko + " " + person->cImiePierwsze;

  // 3. A collective position carries the employee's own tax office.
  if (d.lZbiorcza) {
    // The header's office row is left out for a collective declaration, so each position has to
    // hold its own code.
    oCel.cKodUrzedu = host::EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
    d.WymaganaWartoscNiezerowa(oCel.cKodUrzedu, "Brakujący kod urzędu dla " + whose);
  }

  // 4. NIP or PESEL, as the choice says; neither given: the placeholder
  // PESEL and a remark.
  const std::string nip = placeTextOrEmpty(at.taxpayerNip), pesel = placeTextOrEmpty(at.taxpayerPesel);
  // Both numbers are tested before the choice is read: the placeholder goes in only when neither
  // is given, and the choice is then 1 whatever the form says.
  if (host::trim(host::EDeklaracja::PrzygotujNIP(nip)).empty() && host::trim(pesel).empty()) {
    person->nWyborNIPPESEL = 1;
    person->cPESEL = kPlaceholderPesel;
    d.aUwagi.push_back("Brakujący PESEL i NIP uzupełniony dziewiątkami dla " + whose);
  } else {
    const double wybor = placeNumber(at.taxpayerChoice);
    person->nWyborNIPPESEL = wybor;
    // Only the chosen number is copied; the other one is not carried into the declaration even if
    // the form has it.
    if (wybor == 0)
      person->cNIP = host::EDeklaracja::PrzygotujNIP(nip);
    else
      person->cPESEL = host::trim(pesel);
  }
  // 5. A number the authority's types refuse is written all the same, with a
  // remark naming the employee and the number.
  if (!person->cNIP.empty() && !host::isValidNip(person->cNIP))
    d.aUwagi.push_back("Niepoprawny NIP " + person->cNIP + " dla " + whose);
  // The placeholder is passed over because its own remark has been added above.
  if (!person->cPESEL.empty() && person->cPESEL != kPlaceholderPesel && !host::isValidPesel(person->cPESEL))
    d.aUwagi.push_back("Niepoprawny PESEL " + person->cPESEL + " dla " + whose);
  person->Stworz();

  // 6-7. The address, inside its container.
  makeTaxpayerAddress(d, *taxpayer, whose, edition);
  return whose;
}

// Builds the container and, inside it, an address of one of two classes. The foreign class is used
// only if the edition has it and the country is not PL; otherwise the Polish class serves, even
// for a foreign country. With country DE and no foreign class, a Polish object holds DE and the
// required-field checks at the end are skipped.
std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> makeTaxpayerAddress(host::EDeklaracja& d,
                                                                        host::EDeklaracjaOsobaFizyczna& taxpayer,
                                                                        const std::string& whose,
                                                                        const EDeclarationTables& edition) {
  const DeclarationPlaces& at = *edition.places;
  const TaxpayerPositionNames& poz = edition.taxpayerPositions;
  taxpayer.oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  taxpayer.oAdres->cRodzajAdresu = "RAD";
  taxpayer.oAdres->lDziedziczPrzedrostek = false;
  const std::string kraj = host::EDeklaracja::PrzygotujKodKraju(placeTextOrEmpty(at.country));
  std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> address;
  std::shared_ptr<host::EDeklaracjaAdresPolski> polski;
  if (edition.foreignAddressClass && kraj != "PL") {
    auto zagraniczny = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
    zagraniczny->lKolejnoscJakWPolskim = true;
    address = zagraniczny;
  } else {
    polski = std::make_shared<host::EDeklaracjaAdresPolski>();
    address = polski;
  }
  taxpayer.oAdres->oAdres = address;
  address->lTworzWewnatrzKontenera = true;
  address->lDziedziczPrzedrostek = false;
  address->cPrzedrostek = "";
  address->cKodKraju = kraj;
  address->cKodKraju_Poz = std::string(poz.country);
  // polski is set only for the Polish class, so a foreign address gets no voivodeship, county or
  // commune.
  if (polski) {
    polski->cWojewodztwo = placeTextOrEmpty(at.voivodeship);
    polski->cPowiat = placeTextOrEmpty(at.county);
    polski->cGmina = placeTextOrEmpty(at.commune);
  }
  address->cUlica = placeTextOrEmpty(at.street), address->cUlica_Poz = std::string(poz.street);
  address->cNrDomu = placeTextOrEmpty(at.houseNumber), address->cNrDomu_Poz = std::string(poz.houseNumber);
  address->cNrLokalu = placeTextOrEmpty(at.flatNumber), address->cNrLokalu_Poz = std::string(poz.flatNumber);
  address->cMiejscowosc = placeTextOrEmpty(at.town), address->cMiejscowosc_Poz = std::string(poz.town);
  address->cKodPocztowy = placeTextOrEmpty(at.postalCode), address->cKodPocztowy_Poz = std::string(poz.postalCode);
  if (polski) {
    // A form without a post office field writes none.
    polski->lPoczta = isUsed(at.postOffice);
    polski->cPoczta = placeTextOrEmpty(at.postOffice);
  }

  // A Polish address needs its voivodeship, town, post office (where the
  // form has one) and postal code.
  if (polski && kraj == "PL") {
    d.WymaganaTresc(polski->cWojewodztwo, "Pole województwa nie zostało wypełnione dla " + whose);
    d.WymaganaTresc(polski->cMiejscowosc, "Pole miejscowości nie zostało wypełnione dla " + whose);
    if (polski->lPoczta) d.WymaganaTresc(polski->cPoczta, "Pole poczty nie zostało wypełnione dla " + whose);
    d.WymaganaTresc(polski->cKodPocztowy, "Pole kodu pocztowego nie zostało wypełnione dla " + whose);
  }
  return address;
}

// Writes Podmiot2 for a declaration with a taxpayer of its own and returns the XML held in the
// host's oXMLDeklaracja.
Value writePodmiot2XML(host::EDeklaracja& d, const host::XmlElementRef& parent) {
  host::Host& h = host::current();
  // The qualified name calls the base class's step directly, so an override in the edition's class
  // is not entered again.
  h.oXMLDeklaracja = d.host::EDeklaracja::StworzPoPodmiocieXML();
  if (d.oPodatnik) {
    setPrefixes(*d.oPodatnik);
    d.oPodatnik->StworzXML(parent, "Podmiot2");
  }
  // The positions of a collective declaration only get their prefixes here; their XML is not
  // written in this function. Empty entries and positions without a taxpayer are skipped.
  if (d.lZbiorcza)
    for (const auto& position : d.aPozycje)
      if (position && position->oPodatnik) setPrefixes(*position->oPodatnik);
  return h.oXMLDeklaracja;
}

// Adds nothing when the declaration has no header or the caller wants none; the purpose rows are
// then left out too.
void addHeaderRows(const host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool withHeader) {
  const auto& n = d.oNaglowek;
  if (n && withHeader) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "Rok");
    if (!d.lZbiorcza) w.DodajOpis(90, "Urząd Skarbowy");
    w.NowyWierszPola();
    w.DodajPole(20, 50, n->cRok);
    if (!d.lZbiorcza)
      w.DodajPole(90, 300, host::EDeklaracja::ZdekodujKodUrzedu(n->cKodUrzedu),
                  host::EDeklaracja::SprawdzKodUrzedu(n->cKodUrzedu, 7));
    addPurposeRows(*n, w);
  }
}

void addPurposeRows(const host::EDeklaracjaNaglowek& n, host::EDeklaracjaWiersze& w) {
  if (!n.lCelZlozeniaWymagany) return;
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Cel złożenia");
  w.NowyWierszPola();
  w.DodajPole(20, 150, host::EDeklaracja::ZdekodujCelZlozenia(n.cCelZlozenia),
              host::EDeklaracja::SprawdzCelZlozenia(n.cCelZlozenia));
}

// Both headings are added even when the payer or the taxpayer is missing; only the rows below them
// depend on the object.
void addPayerAndTaxpayerRows(host::EDeklaracja& d, host::EDeklaracjaWiersze& w) {
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Płatnik");
  if (d.oPodmiot) d.oPodmiot->WypelnijWierszeIntefejsu(w);
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Podatnik");
  if (d.oPodatnik) d.oPodatnik->WypelnijWierszeIntefejsu(w);
}

// Lays out the window from top to bottom: header, payer, remarks, then the taxpayer. A collective
// declaration shows the number of its positions instead of one person.
void addRowsFromHeader(host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool withHeader) {
  addHeaderRows(d, w, withHeader);
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Płatnik/Składający");
  if (d.oPodmiot) d.oPodmiot->WypelnijWierszeIntefejsu(w);
  d.DodajWierszeUwag(w);
  w.NowyWierszOpisu();
  if (d.lZbiorcza) {
    w.DodajOpis(20, "Liczba podatników");
    w.NowyWierszPola();
    w.DodajPole(20, 50, host::STRTRIM(static_cast<double>(d.aPozycje.size())));
  } else {
    w.DodajOpis(20, "Podatnik");
    if (d.oPodatnik) d.oPodatnik->WypelnijWierszeIntefejsu(w);
  }
}

// Keeps the table's order and adds a row only when both its conditions hold. In the V25 and V26
// table, box 76 needs boxes 82 and 77: with 82 at 500 and 77 at 0, rows 76 and 77 are left out
// while row 82 is still added.
void addPositionsFromTable(host::EDeklaracja& d, host::FORMMAPA& m, std::span<const PositionRow> positions,
                         host::EDeklaracjaCel& target) {
  for (const PositionRow& p : positions)
    if (holdsNonZero(m, p.condition) && holdsNonZero(m, p.innerCondition)) addPosition(d, m, p, target);
}

// The host's page array counts from 1. The result is null when no pages are there, so callers must
// test it, as the preview does before asking for a redraw.
std::shared_ptr<host::FORMULARZ> firstPage() {
  const Value& f = host::current().F;
  return f.isArray() && f.size() >= 1 ? f.get(1).as<host::FORMULARZ>() : nullptr;
}

}  // namespace taxslip::editions
