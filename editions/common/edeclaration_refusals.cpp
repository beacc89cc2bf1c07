// File: editions/common/edeclaration_refusals.cpp
//
// The refused parts of a written e-declaration as lines for the user, each
// naming its box and employee (see edeclaration_refusals.h).
#include "editions/common/edeclaration_refusals.h"

#include "editions/common/edeclaration_places.h"
#include "editions/common/open_form.h"
#include "host/form/form_field.h"
#include "host/form/page.h"

namespace taxslip::editions {

namespace {

using Kind = host::RefusedPart::Kind;

// The box number of a position "P_18A": its digits (18); "" for none.
std::string boxOfPosition(const std::string& position) {
  if (position.size() < 3 || position.compare(0, 2, "P_") != 0) return "";
  size_t end = 2;
  while (end < position.size() && position[end] >= '0' && position[end] <= '9') ++end;
  return position.substr(2, end - 2);
}

std::string boxOfPlace(const Place& p) {
  if (!isUsed(p)) return "";
  int box = p.box, cell = p.cell;
  if (box == 0) {
    auto form = page(p.page);
    auto field = form ? form->Pole.find(p.field) : nullptr;
    if (!field) return "";
    box = field->definicja.box, cell = field->definicja.cell;
  }
  if (box <= 0) return "";
  return std::to_string(box) + (cell > 0 ? "." + std::to_string(cell) : "");
}

// The place of the form a part of the document comes from, by the subject
// it lies in and its name; an unused place when none is known.
Place placeOf(const DeclarationPlaces& at, const std::string& subject, const std::string& element) {
  struct Row {
    const char* subject;
    const char* element;
    Place DeclarationPlaces::*place;
  };
  static constexpr Row kRows[] = {
      {"Naglowek", "CelZlozenia", &DeclarationPlaces::purpose},
      {"Naglowek", "KodUrzedu", &DeclarationPlaces::office},
      {"Naglowek", "Rok", &DeclarationPlaces::year},
      {"Naglowek", "OkresOd", &DeclarationPlaces::year},
      {"Naglowek", "OkresDo", &DeclarationPlaces::periodTo},
      {"Informacja", "KodUrzedu", &DeclarationPlaces::office},
      {"Podmiot1", "OsobaNiefizyczna", &DeclarationPlaces::payerNip},
      {"Podmiot1", "NIP", &DeclarationPlaces::payerNip},
      {"Podmiot1", "PelnaNazwa", &DeclarationPlaces::payerFullName},
      {"Podmiot1", "OsobaFizyczna", &DeclarationPlaces::payerName},
      {"Podmiot1", "DataUrodzenia", &DeclarationPlaces::payerBirthDate},
      {"Podmiot2", "OsobaFizyczna", &DeclarationPlaces::surname},
      {"Podmiot2", "Nazwisko", &DeclarationPlaces::surname},
      {"Podmiot2", "ImiePierwsze", &DeclarationPlaces::firstName},
      {"Podmiot2", "DataUrodzenia", &DeclarationPlaces::birthDate},
      {"Podmiot2", "NIP", &DeclarationPlaces::taxpayerNip},
      {"Podmiot2", "PESEL", &DeclarationPlaces::taxpayerPesel},
      {"Podmiot2", "AdresZamieszkania", &DeclarationPlaces::country},
      {"Podmiot2", "AdresPol", &DeclarationPlaces::country},
      {"Podmiot2", "AdresZagr", &DeclarationPlaces::country},
      {"Podmiot2", "KodKraju", &DeclarationPlaces::country},
  };
  for (const Row& row : kRows)
    if (subject == row.subject && element == row.element) return at.*row.place;
  // The payer's address, where the form has one.
  if (subject == "Podmiot1" && at.payerAddress.count > 0 &&
      (element == "KodKraju" || element.compare(0, 5, "Adres") == 0))
    return at.payerAddress.first;
  return {};
}

std::string boxOf(const Edition& e, const std::string& subject, const std::string& element,
                  const std::string& position) {
  // The edition's places first: the positions a header or subject part
  // carries ("poz") need not be its box's number (the period of 2009 is
  // P_4 and P_5 in boxes 2 and 3); the amounts' positions are.
  if (std::string box = boxOfPlace(placeOf(formPlaces(e), subject, element)); !box.empty()) return box;
  return boxOfPosition(position);
}

std::string whatIsRefused(const host::RefusedPart& p) {
  switch (p.kind) {
    case Kind::Empty:
      return "element " + p.element + " jest pusty";
    case Kind::Missing:
      return "brak wymaganego elementu " + p.element;
    case Kind::EarlyDate:
      return "data " + p.text + " w elemencie " + p.element + " jest sprzed 1900 roku";
    case Kind::ReversedPeriod:
      return "okres kończy się (" + p.text + ") przed swoim początkiem (" + p.startText + ")";
    case Kind::UnknownOffice:
      return "kodu urzędu skarbowego " + p.text + " nie ma w urzędowym wykazie";
    case Kind::UnknownCountry:
      return "kodu kraju " + p.text + " nie ma w urzędowym wykazie";
    case Kind::UnknownPurpose:
      return "cel złożenia " + p.text + " nie jest ani 1 (złożenie), ani 2 (korekta)";
    case Kind::CollectiveCorrection:
      break;
  }
  return kCollectiveCorrectionWarning;
}

// "pole 10, pracownik Kowalski Jan"; "pola 4 i 5, ..." for a period.
std::string whereItIs(const Edition& e, const host::RefusedPart& p, const std::string& employee) {
  std::string where;
  const std::string box = boxOfRefusedPart(e, p);
  if (p.kind == Kind::ReversedPeriod) {
    const std::string start = boxOf(e, p.subject, "OkresOd", p.startPosition);
    if (!start.empty() && !box.empty()) where = "pola " + start + " i " + box;
  } else if (!box.empty()) {
    where = "pole " + box;
  }
  std::string who;
  if (!employee.empty())
    who = "pracownik " + employee;
  else if (!p.taxpayer.empty())
    who = "pracownik " + p.taxpayer;
  else if (p.entry > 0)
    who = "pozycja " + std::to_string(p.entry);
  else if (p.subject == "Naglowek")
    who = "nagłówek";
  else if (p.subject == "Podmiot1")
    who = "płatnik";
  if (!where.empty() && !who.empty()) return where + ", " + who;
  return where + who;
}

}  // namespace

std::string boxOfRefusedPart(const Edition& e, const host::RefusedPart& part) {
  return boxOf(e, part.subject, part.element, part.position);
}

std::vector<std::string> refusedPartLines(const Edition& e, std::span<const host::RefusedPart> parts,
                                          const std::string& employee) {
  std::vector<std::string> lines;
  for (const host::RefusedPart& p : parts) {
    if (p.kind == Kind::CollectiveCorrection) {
      lines.emplace_back(kCollectiveCorrectionWarning);
      continue;
    }
    std::string line = "Urząd skarbowy odrzuci tę e-deklarację: " + whatIsRefused(p);
    if (const std::string where = whereItIs(e, p, employee); !where.empty()) line += " (" + where + ")";
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace taxslip::editions
