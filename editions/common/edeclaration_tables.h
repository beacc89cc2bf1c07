// File: editions/common/edeclaration_tables.h
//
// `EDeclarationEdition`, the tables that tell the e-declaration of one
// edition from another's where the editions share the algorithm
// (editions/common/edeclaration.h): the edition's label (its exported names
// end in it), the codes and schema versions of its header, its variant, the
// namespaces its root declares in order, the table of its positions P_n,
// the boxes its preview restores, and the few tests in which the editions
// read a text differently. Each edition keeps one constexpr
// EDeclarationEdition in its own directory (editions/V2N/edeclaration.cpp).
// What editions V25 to V27 hold alike is kept here once: the namespaces of
// the common types (kTypyEtd ...) and the positions P_5 to P_63
// (kPozycjeDoP63), to which each edition appends its own rows with
// polaczPozycje.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "editions/common/edeclaration_places.h"

namespace taxslip::editions {

// How a position's value is read from its box and which position operation
// takes it.
enum class RodzajPozycji {
  Numer,           // DodajPozycje with the box's number as trimmed text
  NumerNieujemny,  // the same, "" when the number is below 0
  NonNegativeText,  // DodajPozycje with the box's text trimmed, "" when its number is below 0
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

// When a group of positions read from page fields is added:
//   Always        on every declaration
//   AnyAmount     the number of at least one of fields first..last is not 0
//                 (a negative one counts)
//   TextOrAmount  field `first` (a description) is not empty (blanks count
//                 as empty), or the number of field `last` (its amount) is
//                 not 0
enum class GroupTest { Always, AnyAmount, TextOrAmount };
struct PositionGroup {
  GroupTest test;
  int page, first, last;
};

// One position read from a page field (the editions without a box map): the
// operation of its kind (a Wybor answers 1 to 4 for the first of the four
// fields from `field` on whose number is not 0, else 0); `flag` true passes
// the third argument true, false passes nothing; `target` false adds it with
// the name and value alone (into the collective position open at that
// moment). Group 0 is added on every declaration.
struct FieldPosition {
  int position;
  int page, field;
  RodzajPozycji kind;
  bool flag;
  bool target;
  int group;  // 1-based into the edition's groups; 0: always added
};

// One namespace declaration of the root: the attribute and the path under the
// namespace base address for a single and for a collective declaration.
struct PrzestrzenNazw {
  std::string_view atrybut;
  std::string_view sciezkaPojedynczej;
  std::string_view sciezkaZbiorczej;
};

// The namespaces of the common types that editions V25 to V27 declare after
// their form's, alike in a single and a collective declaration
// ("xmlns:kusex" only in V26 and V27).
inline constexpr PrzestrzenNazw kTypyEtd{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/",
                                         "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/"};
inline constexpr PrzestrzenNazw kTypyZr{"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/",
                                        "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/"};
inline constexpr PrzestrzenNazw kTypyZzu{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/",
                                         "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/"};
inline constexpr PrzestrzenNazw kTypyKusex{
    "xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/",
    "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/"};

// The position rows the editions share, and short names of the kinds for
// writing position tables (`using namespace editions::pozycje` where a
// table is written).
namespace pozycje {

inline constexpr RodzajPozycji kNr = RodzajPozycji::Numer;
inline constexpr RodzajPozycji kNrN = RodzajPozycji::NumerNieujemny;
inline constexpr RodzajPozycji kTextNonNeg = RodzajPozycji::NonNegativeText;
inline constexpr RodzajPozycji kWyb = RodzajPozycji::Wybor;
inline constexpr RodzajPozycji kTxt = RodzajPozycji::Tekst;
inline constexpr RodzajPozycji kK2 = RodzajPozycji::Kwota2;
inline constexpr RodzajPozycji kKC = RodzajPozycji::KwotaC;
inline constexpr RodzajPozycji kTN = RodzajPozycji::TakNie;

// P_5, P_11, P_28 and the groups of boxes 29 to 63, in the order they are
// added; the same in editions V25, V26 and V27.
inline constexpr PozycjaFormularza kPozycjeDoP63[] = {
    // box kind  flag   target  added when any of      and any of
    {5,  kNr,  true,  true,  {5, 5},   {}},
    {11, kNrN, true,  true,  {},       {}},
    {28, kWyb, false, false, {29, 42}, {}},
    {29, kK2,  true,  true,  {29, 42}, {}},
    {30, kK2,  false, true,  {29, 42}, {}},
    {31, kK2,  true,  true,  {29, 42}, {}},
    {32, kK2,  false, true,  {29, 42}, {}},
    {33, kKC,  true,  true,  {29, 42}, {}},
    {34, kK2,  true,  true,  {29, 42}, {34, 35}},
    {35, kK2,  true,  true,  {29, 42}, {34, 35}},
    {36, kK2,  true,  true,  {36, 42}, {}},
    {37, kK2,  false, true,  {36, 42}, {}},
    {38, kK2,  true,  true,  {36, 42}, {}},
    {39, kK2,  false, true,  {36, 42}, {}},
    {40, kKC,  true,  true,  {36, 42}, {}},
    {41, kK2,  true,  true,  {36, 42}, {41, 42}},
    {42, kK2,  true,  true,  {36, 42}, {41, 42}},
    {43, kK2,  true,  true,  {43, 46}, {}},
    {44, kK2,  true,  true,  {43, 46}, {}},
    {45, kK2,  false, true,  {43, 46}, {}},
    {46, kKC,  true,  true,  {43, 46}, {}},
    {47, kK2,  true,  true,  {47, 50}, {}},
    {48, kK2,  false, true,  {47, 50}, {}},
    {49, kK2,  true,  true,  {47, 50}, {}},
    {50, kKC,  true,  true,  {47, 50}, {}},
    {51, kK2,  true,  true,  {51, 54}, {}},
    {52, kK2,  false, true,  {51, 54}, {}},
    {53, kK2,  true,  true,  {51, 54}, {}},
    {54, kKC,  true,  true,  {51, 54}, {}},
    {55, kK2,  true,  true,  {55, 58}, {}},
    {56, kK2,  false, true,  {55, 58}, {}},
    {57, kK2,  true,  true,  {55, 58}, {}},
    {58, kKC,  true,  true,  {55, 58}, {}},
    {59, kK2,  true,  true,  {59, 63}, {}},
    {60, kK2,  true,  true,  {59, 63}, {}},
    {61, kKC,  true,  true,  {59, 63}, {}},
    {62, kK2,  true,  true,  {59, 63}, {62, 63}},
    {63, kK2,  true,  true,  {59, 63}, {62, 63}},
};

}  // namespace pozycje

using pozycje::kPozycjeDoP63;

// The rows of `a`, then those of `b`, as one table.
template <size_t N, size_t M>
constexpr std::array<PozycjaFormularza, N + M> polaczPozycje(const PozycjaFormularza (&a)[N],
                                                            const PozycjaFormularza (&b)[M]) {
  std::array<PozycjaFormularza, N + M> out{};
  for (size_t i = 0; i < N; ++i) out[i] = a[i];
  for (size_t i = 0; i < M; ++i) out[N + i] = b[i];
  return out;
}

// The prefix settings an edition gives one kind of payer identifier. A
// member left as it is keeps the form library's meaning (host/edecl/
// companions.h): the element inherits the prefix its parent gives its
// children, and the children take the element's own prefix.
struct PrzedrostkiPlatnika {
  bool dziedziczy = true;       // lDziedziczPrzedrostek
  std::string_view wlasny;      // cPrzedrostek
  std::string_view dzieci;      // cPrzedrostekDlaDzieci, when `ustawDzieci`
  bool ustawDzieci = false;
};

// Editions V25 to V27: a person as a form element with "etd:" children
// (OsobaFizyczna / etd:NIP), a firm as a form element with form children
// (OsobaNiefizyczna / NIP).
inline constexpr PrzedrostkiPlatnika kPlatnikOsobaOdV25{false, "", "etd:", true};
inline constexpr PrzedrostkiPlatnika kPlatnikFirmaOdV25{};
// Edition V24 (2018) gives both kinds "etd:" on the element and its children
// (etd:OsobaFizyczna / etd:NIP, etd:OsobaNiefizyczna / etd:NIP); kept here for
// its table.
inline constexpr PrzedrostkiPlatnika kPlatnikV24{false, "etd:", "etd:", true};

// The names of the positions that the taxpayer's parts carry in the
// document ("poz"); those of editions V25 to V27 unless an edition says
// otherwise.
struct TaxpayerPositionNames {
  std::string_view obligationKind = "P_11";
  std::string_view foreignId = "P_13", foreignIdKind = "P_14", foreignIdCountry = "P_15A";
  std::string_view country = "P_19A", street = "P_23", houseNumber = "P_24", flatNumber = "P_25", town = "P_26",
                   postalCode = "P_27";
};

// The members with a value are those every edition has unless it says
// otherwise.
struct EDeclarationEdition {
  std::string_view label;                    // "V26"
  std::string_view kodFormularza = "PIT-11";
  std::string_view kodFormularzaZbiorczej = "PIT-11Z";
  std::string_view kodSystemowy;             // "PIT-11 (26)", in both form-code elements
  std::string_view kodSystemowyZbiorczej;    // "PIT-11Z (26)", PobierzKodSystemowy of a collective one
  std::string_view wersjaSchemyPojedynczej;  // "1-0E"
  std::string_view wersjaSchemyZbiorczej;    // "2-0E"
  std::string_view wariant;                  // "26"
  std::string_view wersjaSchemyOrdZu = "4-0E";
  std::string_view elementPouczenia = "Pouczenie";  // the element holding the note "1"
  PrzedrostkiPlatnika platnikOsoba = kPlatnikOsobaOdV25;
  PrzedrostkiPlatnika platnikFirma = kPlatnikFirmaOdV25;
  std::span<const PrzestrzenNazw> przestrzenie;
  // The form namespaces (paths) of earlier published schemas of the same
  // variant, besides the one "xmlns" gives: a signed file in one of them is
  // read too.
  std::span<const std::string_view> wczesniejszePrzestrzeniePojedynczej;
  std::span<const std::string_view> wczesniejszePrzestrzenieZbiorczej;
  // Where the declaration finds each part of the form (boxes or page fields).
  DeclarationPlaces places = kBoxPlacesV25V27;
  std::string_view purposePosition = "P_7";  // cCelZlozeniaPoz
  TaxpayerPositionNames taxpayerPositions = {};
  // The positions from boxes; empty for an edition without a box map, whose
  // positions are read from page fields by group instead.
  std::span<const PozycjaFormularza> pozycje;
  std::span<const FieldPosition> fieldPositions;
  std::span<const PositionGroup> positionGroups;
  int ostatniePoleKwot = 0;  // the preview restores P_29 .. P_n into boxes 29 .. n (box tables)
  int polePodpisu = 0;       // the box that shows the signer's names, when places has no signer
  // What the runtime error of a missing box map starts with.
  std::string_view zrodloBledow = "e-deklaracja";
  // True: a text of blanks only counts as empty where the declaration tests
  // a text for content: the foreign identity number (its three elements are
  // written only with one), the payer's NIP behind box 1 cell 1 of the
  // preview, and the kind of tax obligation the preview writes over box 11.
  // False: only the empty text is empty.
  bool odstepyToPusto = false;
  // True: the preview writes the taxpayer's NIP/PESEL choice into box 12
  // cell 1 as the language's default number text (right-aligned in ten
  // characters); false: trimmed.
  bool wyborJakoTekstDomyslny = false;
  // True: the taxpayer's kind of tax obligation ("" when it reads as a
  // number below 0) and foreign identity number, its kind and its country
  // are kept trimmed; false: as the form holds them.
  bool obligationAndForeignIdTrimmed = false;
  // True: NrId, RodzajNrId and KodKrajuWydania are written when the kind of
  // tax obligation reads as 2 (limited), also with an empty number; false:
  // when a foreign number is given.
  bool foreignIdForLimitedObligation = false;
  // True: an address whose country is not "PL" is written with the foreign
  // address class (in the Polish address's order); false: every address
  // with the Polish class.
  bool foreignAddressClass = false;
  // The pages hold dates as DDMMYYYY (PrzywrocDate writes them so).
  bool pageDatesWithoutDashes = false;
  // True: the preview empties the payer fields of the other payer kind
  // (a person's name and birth date for a firm, the full name for a person);
  // false: they keep their text.
  bool previewClearsOtherPayerKind = true;
};

}  // namespace taxslip::editions
