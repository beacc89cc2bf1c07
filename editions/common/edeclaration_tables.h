// File: editions/common/edeclaration_tables.h
//
// `EDeclarationEdition`, the tables that tell the e-declaration of one
// edition from another's where the editions share the algorithm
// (editions/common/edeclaration.h): the edition's label (its exported names
// end in it), the codes and schema versions of its header, its variant, the
// namespaces its root declares in order, and the table of its positions
// P_n. Each edition keeps one constexpr EDeclarationEdition in its own
// directory (editions/V25/edeclaration.cpp, editions/V26/edeclaration.cpp).
#pragma once

#include <span>
#include <string_view>

namespace taxslip::editions {

// How a position's value is read from its box and which position operation
// takes it.
enum class RodzajPozycji {
  Numer,           // DodajPozycje with the box's number as trimmed text
  NumerNieujemny,  // the same, "" when the number is below 0
  Wybor,           // DodajPozycjeKwoteC with the first cell (1..4) whose number is not 0, else 0
  Tekst,           // DodajPozycje with the box's text
  Kwota2,          // DodajPozycjeKwote2Nieujemna with the box's number
  KwotaC,          // DodajPozycjeKwoteCNieujemna with the box's number
  TakNie,          // DodajPozycjeWyborTakNie with the box's number
};

// Boxes od..doPola of which at least one must not be 0; od 0 always holds.
struct ZakresNiezerowy {
  int od = 0;
  int doPola = 0;
};

// One row of an edition's positions, in the order they are added. The
// position's number is its box's number. Both ranges must hold (the inner one
// narrows the outer group). `flaga` true passes the flag true, false leaves
// it out; `zCelem` false adds the position without a target (into the
// collective position open at that moment, or the declaration).
struct PozycjaFormularza {
  int pole;
  RodzajPozycji rodzaj;
  bool flaga;
  bool zCelem;
  ZakresNiezerowy warunek;
  ZakresNiezerowy warunekWewnetrzny;
};

// One namespace declaration of the root: the attribute and the path under the
// namespace base address for a single and for a collective declaration.
struct PrzestrzenNazw {
  std::string_view atrybut;
  std::string_view sciezkaPojedynczej;
  std::string_view sciezkaZbiorczej;
};

struct EDeclarationEdition {
  std::string_view label;                    // "V26"
  std::string_view kodFormularza;            // "PIT-11"
  std::string_view kodFormularzaZbiorczej;   // "PIT-11Z"
  std::string_view kodSystemowy;             // "PIT-11 (26)", in both form-code elements
  std::string_view kodSystemowyZbiorczej;    // "PIT-11Z (26)", PobierzKodSystemowy of a collective one
  std::string_view wersjaSchemyPojedynczej;  // "1-0E"
  std::string_view wersjaSchemyZbiorczej;    // "2-0E"
  std::string_view wariant;                  // "26"
  std::string_view wersjaSchemyOrdZu;        // "4-0E"
  std::span<const PrzestrzenNazw> przestrzenie;
  std::span<const PozycjaFormularza> pozycje;
  int ostatniePoleKwot;  // the preview restores P_29 .. P_n into boxes 29 .. n
  int polePodpisu;       // the box that shows the signer's names
};

}  // namespace taxslip::editions
