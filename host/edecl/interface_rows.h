// File: host/edecl/interface_rows.h
//
// The rows of the e-declaration window, as the declaration and its subjects
// fill them (`NowyWierszOpisu`, `DodajOpis`, `NowyWierszPola`, `DodajPole`),
// recorded in order so that tests and the command can read what the window
// shows. `EDeklaracjaOkna` (a per-host service) keeps every window that
// `Aktywuj` showed, latest last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host {

struct EDeklaracjaWiersz {
  enum class Rodzaj { Opis, Pole };
  struct Element {
    double x = 0;
    double szerokosc = 0;  // 0 for a caption
    std::string tresc;
    Value poprawne;  // a field's check result: nothing when none was given
    Value flaga;     // the last, optional flag
  };
  Rodzaj rodzaj = Rodzaj::Opis;
  std::vector<Element> elementy;
};

class EDeklaracjaWiersze : public Object {
  TAXSLIP_CLASS(EDeklaracjaWiersze)
 public:
  void NowyWierszOpisu();
  // A caption in the current caption row (a row is started when none is open).
  void DodajOpis(double x, const Value& tresc, const Value& flaga = {});
  void NowyWierszPola();
  // A value in the current value row; `wartosc` of any kind is shown as text.
  void DodajPole(double x, double szerokosc, const Value& wartosc, const Value& poprawne = {}, const Value& flaga = {});

  const std::vector<EDeklaracjaWiersz>& wiersze() const { return wiersze_; }
  // The rows as plain lines, "caption|caption" and "value|value", for
  // transcripts; a field whose check is false is marked with "!".
  std::vector<std::string> tekst() const;

 private:
  void dodaj(EDeklaracjaWiersz::Rodzaj rodzaj, EDeklaracjaWiersz::Element element);
  std::vector<EDeklaracjaWiersz> wiersze_;
};

// What one `Aktywuj` showed and did.
struct EDeklaracjaOkno {
  std::string nazwa;           // PobierzKodNazwe
  std::string kodSystemowy;    // PobierzKodSystemowy
  std::vector<EDeklaracjaWiersz> wiersze;
  std::vector<std::string> tekst;
  std::string xml;             // the document written
  std::optional<std::string> plik;  // the file written, nothing when cancelled or failed
  std::string bladZapisu;           // why the file could not be written ("" otherwise)
};

class EDeklaracjaOkna : public Service {
 public:
  explicit EDeklaracjaOkna(Host&) {}
  std::vector<EDeklaracjaOkno> okna;
};

}  // namespace host
