// File: editions/common/edeclaration_tables.h
//
// `EDeclarationTables`, the tables that tell the e-declaration of one
// edition from another's where the editions share the algorithm
// (editions/common/collective_forms/edeclaration.h): the edition's label (its exported names
// end in it), the codes and schema versions of its header, its variant, the
// namespaces its root declares in order, the table of its positions P_n,
// the boxes its preview restores, and the few tests in which the editions
// read a text differently. Each edition keeps one constexpr
// EDeclarationTables in its own directory (editions/V2N/edeclaration.cpp).
// What editions V25 to V27 hold alike is kept here once: the namespaces of
// the common types (kTypesEtd ...) and the positions P_5 to P_63
// (kPositionsToP63), to which each edition appends its own rows with
// joinRows (joined_rows.h).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "editions/common/edeclaration_places.h"
#include "editions/common/joined_rows.h"

namespace taxslip::editions {

// How a position's value is read from its box and which position operation
// takes it.
enum class PositionKind {
  Number,             // DodajPozycje with the box's number as trimmed text
  NonNegativeNumber,  // the same, "" when the number is below 0
  NonNegativeText,  // DodajPozycje with the box's text trimmed, "" when its number is below 0
  Choice,             // DodajPozycjeKwoteC with the first cell (1..4) whose number is not 0, else 0
  Text,               // DodajPozycje with the box's text
  Amount,             // DodajPozycjeKwote2Nieujemna with the box's number
  WholeAmount,        // DodajPozycjeKwoteCNieujemna with the box's number
  YesNo,              // DodajPozycjeWyborTakNie with the box's number
};

// Boxes from..toBox of which at least one must not be 0; from 0 always holds.
struct NonZeroRange {
  int from = 0;
  int toBox = 0;
};

// One row of an edition's positions, in the order they are added. The
// position's number is its box's number. Both ranges must hold (the inner one
// narrows the outer group). `flag` true passes the flag true, false leaves
// it out; `onTarget` false adds the position without a target (into the
// collective position open at that moment, or the declaration).
struct PositionRow {
  int box;
  PositionKind kind;
  bool flag;
  bool onTarget;
  NonZeroRange condition;
  NonZeroRange innerCondition;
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
  PositionKind kind;
  bool flag;
  bool target;
  int group;  // 1-based into the edition's groups; 0: always added
};

// One namespace declaration of the root: the attribute and the path under the
// namespace base address for a single and for a collective declaration.
struct NamespaceDecl {
  std::string_view attribute;
  std::string_view singlePath;
  std::string_view collectivePath;
};

// The namespaces of the common types that editions V25 to V27 declare after
// their form's, alike in a single and a collective declaration
// ("xmlns:kusex" only in V26 and V27).
inline constexpr NamespaceDecl kTypesEtd{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/",
                                         "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/DefinicjeTypy/"};
inline constexpr NamespaceDecl kTypesZr{"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/",
                                        "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/PITR/"};
inline constexpr NamespaceDecl kTypesZzu{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/",
                                         "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/"};
inline constexpr NamespaceDecl kTypesKusex{
    "xmlns:kusex", "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/",
    "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/KodyUrzedowSkarbowychExWUS/"};

// The root's namespaces of editions V26 and V27, which write to the same
// schemas: the form's, then the common types.
inline constexpr NamespaceDecl kNamespacesV26V27[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    {"xmlns:tns", "/wzor/2020/11/13/10091/", "/wzor/2020/11/13/10087/"},
    kTypesEtd,
    kTypesZr,
    kTypesZzu,
    kTypesKusex,
};

// The position rows the editions share, and short names of the kinds for
// writing position tables (`using namespace editions::positions` where a
// table is written).
namespace positions {

inline constexpr PositionKind kNum = PositionKind::Number;
inline constexpr PositionKind kNonNeg = PositionKind::NonNegativeNumber;
inline constexpr PositionKind kTextNonNeg = PositionKind::NonNegativeText;
inline constexpr PositionKind kChoice = PositionKind::Choice;
inline constexpr PositionKind kText = PositionKind::Text;
inline constexpr PositionKind kAmount = PositionKind::Amount;
inline constexpr PositionKind kWhole = PositionKind::WholeAmount;
inline constexpr PositionKind kYesNo = PositionKind::YesNo;

// P_5, P_11, P_28 and the groups of boxes 29 to 63, in the order they are
// added; the same in editions V25, V26 and V27.
inline constexpr PositionRow kPositionsToP63[] = {
    // box kind     flag   target  added when any of      and any of
    {5,  kNum,    true,  true,  {5, 5},   {}},
    {11, kNonNeg, true,  true,  {},       {}},
    {28, kChoice, false, false, {29, 42}, {}},
    {29, kAmount, true,  true,  {29, 42}, {}},
    {30, kAmount, false, true,  {29, 42}, {}},
    {31, kAmount, true,  true,  {29, 42}, {}},
    {32, kAmount, false, true,  {29, 42}, {}},
    {33, kWhole,  true,  true,  {29, 42}, {}},
    {34, kAmount, true,  true,  {29, 42}, {34, 35}},
    {35, kAmount, true,  true,  {29, 42}, {34, 35}},
    {36, kAmount, true,  true,  {36, 42}, {}},
    {37, kAmount, false, true,  {36, 42}, {}},
    {38, kAmount, true,  true,  {36, 42}, {}},
    {39, kAmount, false, true,  {36, 42}, {}},
    {40, kWhole,  true,  true,  {36, 42}, {}},
    {41, kAmount, true,  true,  {36, 42}, {41, 42}},
    {42, kAmount, true,  true,  {36, 42}, {41, 42}},
    {43, kAmount, true,  true,  {43, 46}, {}},
    {44, kAmount, true,  true,  {43, 46}, {}},
    {45, kAmount, false, true,  {43, 46}, {}},
    {46, kWhole,  true,  true,  {43, 46}, {}},
    {47, kAmount, true,  true,  {47, 50}, {}},
    {48, kAmount, false, true,  {47, 50}, {}},
    {49, kAmount, true,  true,  {47, 50}, {}},
    {50, kWhole,  true,  true,  {47, 50}, {}},
    {51, kAmount, true,  true,  {51, 54}, {}},
    {52, kAmount, false, true,  {51, 54}, {}},
    {53, kAmount, true,  true,  {51, 54}, {}},
    {54, kWhole,  true,  true,  {51, 54}, {}},
    {55, kAmount, true,  true,  {55, 58}, {}},
    {56, kAmount, false, true,  {55, 58}, {}},
    {57, kAmount, true,  true,  {55, 58}, {}},
    {58, kWhole,  true,  true,  {55, 58}, {}},
    {59, kAmount, true,  true,  {59, 63}, {}},
    {60, kAmount, true,  true,  {59, 63}, {}},
    {61, kWhole,  true,  true,  {59, 63}, {}},
    {62, kAmount, true,  true,  {59, 63}, {62, 63}},
    {63, kAmount, true,  true,  {59, 63}, {62, 63}},
};

}  // namespace positions

using positions::kPositionsToP63;

// The prefix settings an edition gives one kind of payer identifier. A
// member left as it is keeps the form library's meaning (host/edecl/
// companions.h): the element inherits the prefix its parent gives its
// children, and the children take the element's own prefix.
struct PayerPrefixes {
  bool inherits = true;       // lDziedziczPrzedrostek
  std::string_view own;       // cPrzedrostek
  std::string_view children;  // cPrzedrostekDlaDzieci, when `setsChildren`
  bool setsChildren = false;
};

// Editions V25 to V27: a person as a form element with "etd:" children
// (OsobaFizyczna / etd:NIP), a firm as a form element with form children
// (OsobaNiefizyczna / NIP).
inline constexpr PayerPrefixes kPersonPayerFromV25{false, "", "etd:", true};
inline constexpr PayerPrefixes kFirmPayerFromV25{};
// Edition V24 (2018) gives both kinds "etd:" on the element and its children
// (etd:OsobaFizyczna / etd:NIP, etd:OsobaNiefizyczna / etd:NIP); kept here for
// its table.
inline constexpr PayerPrefixes kPayerV24{false, "etd:", "etd:", true};

// The names of the positions that the taxpayer's parts carry in the
// document ("poz"); those of editions V25 to V27 unless an edition says
// otherwise.
struct TaxpayerPositionNames {
  std::string_view obligationKind = "P_11";
  std::string_view foreignId = "P_13", foreignIdKind = "P_14", foreignIdCountry = "P_15A";
  std::string_view country = "P_19A", street = "P_23", houseNumber = "P_24", flatNumber = "P_25", town = "P_26",
                   postalCode = "P_27";
};

// How the preview of a signed declaration reads the cost choice's position.
enum class CostChoiceReading {
  Number,     // the cell of the number its text reads as (1 to 4, whole); the others emptied
  ExactText,  // the cell whose number its text is exactly ("1" to "4"; " 3" names none); the others emptied
  // As ExactText, but of the cells not named only the first is emptied: the
  // others keep their text.
  ExactTextKeepingOthers,
};

// The ORD-ZU attachment of a correction, by generation: V3 is copied from
// page 1 for every correction; V2V2012 only when the attachment is newly
// attached for a declaration that carries one.
enum class OrdZuGenerationRefill { V3, V2V2012 };

// What the preview of a signed declaration (preview_refill.h) does
// differently from one edition to another; the members' values are those of
// editions V25 and V26.
struct PreviewRules {
  // True: the taxpayer's NIP/PESEL choice as the language's default number
  // text (right-aligned in ten characters); false: trimmed.
  bool choiceAsDefaultText = false;
  // True: the kind of tax obligation from its position as the number its
  // text reads as ("0" without the position); false: the text as it stands.
  bool obligationKindAsNumber = true;
  // True: a foreign address empties the voivodeship, county, commune and
  // post office, so that a collective preview does not go on showing those
  // of the position shown before; false: they keep their text.
  bool foreignAddressEmptiesPolishParts = true;
  CostChoiceReading costChoice = CostChoiceReading::Number;
  OrdZuGenerationRefill ordZu = OrdZuGenerationRefill::V3;
};

// The members with a value are those every edition has unless it says
// otherwise.
struct EDeclarationTables {
  std::string_view label;                    // "V26"
  std::string_view formCode = "PIT-11";
  std::string_view collectiveFormCode = "PIT-11Z";
  std::string_view systemCode;               // "PIT-11 (26)", in both form-code elements
  std::string_view collectiveSystemCode;     // "PIT-11Z (26)", PobierzKodSystemowy of a collective one
  std::string_view singleSchemaVersion;      // "1-0E"
  std::string_view collectiveSchemaVersion;  // "2-0E"
  std::string_view variant;                  // "26"
  std::string_view ordZuSchemaVersion = "4-0E";
  std::string_view noteElement = "Pouczenie";  // the element holding the note "1"
  PayerPrefixes personPayer = kPersonPayerFromV25;
  PayerPrefixes firmPayer = kFirmPayerFromV25;
  std::span<const NamespaceDecl> namespaces;
  // The form namespaces (paths) of earlier published schemas of the same
  // variant, besides the one "xmlns" gives: a signed file in one of them is
  // read too.
  std::span<const std::string_view> earlierSingleNamespaces;
  std::span<const std::string_view> earlierCollectiveNamespaces;
  // Where the declaration finds each part of the form (boxes or page fields).
  const DeclarationPlaces* places = &kBoxPlacesV25V27;
  std::string_view purposePosition = "P_7";  // cCelZlozeniaPoz
  TaxpayerPositionNames taxpayerPositions = {};
  // The positions from boxes; empty for an edition without a box map, whose
  // positions are read from page fields by group instead.
  std::span<const PositionRow> positions;
  std::span<const FieldPosition> fieldPositions;
  std::span<const PositionGroup> positionGroups;
  // The preview restores position P_n into box n from the first amount box
  // of the places to this one (box tables).
  int lastAmountBox = 0;
  int signerBox = 0;       // the box that shows the signer's names, when places has no signer
  // What the runtime error of a missing box map starts with.
  std::string_view errorSource = "e-deklaracja";
  // True: a text of blanks only counts as empty where the declaration tests
  // a text for content: the foreign identity number (its three elements are
  // written only with one), the payer's NIP behind box 1 cell 1 of the
  // preview, and the kind of tax obligation the preview writes over box 11.
  // False: only the empty text is empty.
  bool blanksAreEmpty = false;
  PreviewRules preview = {};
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
  // True: the preview and the fill from payroll empty the payer fields of
  // the other payer kind (a person's name and birth date for a firm, the
  // full name for a person); false: they keep their text.
  bool clearsOtherPayerKind = true;
};

}  // namespace taxslip::editions
