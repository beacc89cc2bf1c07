// File: editions/common/edition.h
//
// `Edition`, every table that tells one edition of the form from another: its
// pages with their templates, field counts and FormData slots, its box map,
// the derived boxes of its amount pages, its codec key, the tables of its
// fill from payroll and update dialog, and those of its e-declaration. The
// algorithms of editions/common take a `const Edition&` and hold nothing of
// their own; each edition keeps one constexpr Edition in its own directory
// (editions/V27/edition_v27.h, ...), and editions/common/edition_registration.h
// makes every exported name of the edition from it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "editions/common/update_dialog_texts.h"

namespace host {
class Args;
class ClassObject;
class Value;
}

namespace taxslip::editions {

namespace fill {
struct SumsTables;

// How far a fill's walks reach beyond the accounting year's tables, which the
// tables check (fill/run_tables.h) reads before the fill.
enum class WalkReach {
  AccountingYear,       // the data directory's employee table only
  PersonRecords,        // the person's records by the employee enumerator (years before, businesses by NIP or any)
  BusinessDirectories,  // the employee tables of the business directories of the firm's NIP, the year before by the payroll rules
};
}
struct DeclarationPlaces;
struct EDeclarationTables;
struct StoragePolicy;
struct StoredLayout;
namespace one_employee {
struct OneEmployeeUpdate;
}

struct Edition;

// A box computed from others when a page changes. Box numbers 0 pad the lists.
//   Difference: target = MAX(sum of plus - sum of minus, 0)
//   Sum:        target = sum of plus (not limited; a copy when plus has one box)
//   Limit:      the amount of target is kept at most `limit` (FORMMAPA:ogr)
enum class RuleKind { Difference, Sum, Limit };
struct BoxRule {
  RuleKind kind;
  int target;
  std::array<int, 4> plus;
  std::array<int, 2> minus;
  double limit;
};

// The zero-entry flag of `boxes` is true when any of `sources` is non-zero.
struct ZeroRow {
  std::array<int, 3> boxes;
  std::array<int, 2> sources;
};

// The most pages an edition's form has.
inline constexpr int kMostPages = 4;

// Fields firstField..lastField of a page lie in the FormData slots
// slotBase + field. A page has at most kMostSlotRanges of them.
inline constexpr int kMostSlotRanges = 8;
struct SlotRange {
  int firstField, lastField;
  int slotBase;
};

// What runs when a field of a page has changed: (the edition, the page's
// number, then the four values of ZMIANAPIT11<n><label>: the form library's
// change value, the changed field, the tab group, the flag the fill passes).
using PageChangeHandler = void (*)(const Edition&, int page, const host::Value& a, const host::Value& b,
                                   const host::Value& Z, const host::Value& x);

// One page of the form: how many fields it has, the template it is drawn
// from, where its fields lie in FormData (one or more ranges; a page of no
// fields has none), its change handler and what that handler recomputes,
// stores and runs besides the page itself.
struct PageLayout {
  int fields;
  std::string_view templateName;
  std::array<SlotRange, kMostSlotRanges> slots;  // an unused range is {0, 0, 0}
  PageChangeHandler onChange;
  std::span<const BoxRule> rules;     // derived boxes, in the order they run
  std::span<const ZeroRow> zeroRows;  // zero-entry flags
  int alsoStores = 0;                 // another page the handler copies into FormData too; 0 for none
  int thenRuns = 0;                   // another page whose handler runs after this one's; 0 for none

  // The FormData slot of field `field`; 0 when it lies in no range.
  constexpr int slotOf(int field) const {
    for (const SlotRange& r : slots)
      if (r.lastField > 0 && field >= r.firstField && field <= r.lastField) return r.slotBase + field;
    return 0;
  }
};

// Boxes firstBox..lastBox bound one to one to the fields of `page` from
// `firstField` on; or, with `cells` > 0, the one box firstBox (== lastBox)
// whose cells 1..cells lie in the fields from `firstField` on.
struct BoxBinding {
  int firstBox, lastBox;
  int page;
  int firstField;
  int cells;
};

// Where an edition keeps something on its pages: a box of its box map (cell
// 0 for a box of one field), or, for an edition without one (box 0), page
// field `field` of page `page`.
struct Place {
  int box = 0, cell = 0;
  int page = 0, field = 0;
};

// The edition's own e-declaration classes (declaration, header, taxpayer's
// identifier) and the registration of them with the signed-declaration
// reader; the identifier and the registration are nullptr for an edition
// without them (no EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11<label>, no
// preview of a signed declaration).
struct EDeclarationClasses {
  const host::ClassObject& (*declaration)();
  const host::ClassObject& (*header)();
  const host::ClassObject& (*taxpayerIdentifier)();
  void (*registerTemplates)();
};

struct Edition {
  std::string_view label;     // "V27"
  std::string_view codecKey;  // the stored-form codec's edition key, "27"
  double pit5Wersja;          // what the window entry writes into Pit5Wersja
  int entrySlots;             // FormData is made at least this long and emptied to here by the window entry
  int formDataSlots;          // FormData holds exactly this many slots after a read of the stored form
  std::span<const PageLayout> pages;  // 1 to kMostPages, page 1 first
  int ordZuSlotBase;          // ORD-ZU attachment field i in FormData slot ordZuSlotBase + i
  int ordZuFields;
  std::span<const BoxBinding> boxMap;  // empty: no box map (FMapa holds nothing, no ZBUDUJMAPEPIT11<label>)
  // Where page 1 keeps each part the shared algorithms read and write
  // (edeclaration_places.h): the edition's one statement of them.
  const DeclarationPlaces* places;
  // The window entry given no record number, or one below 1: true, it opens
  // the first employee employed in the accounting year; false, record 1.
  bool searchesFirstEmployee = true;
  // Exported functions the host's form buttons run, found by name when pressed;
  // "" for a button the edition does not have (no printing, no e-declarations):
  // the window entry leaves that button as it is.
  std::string_view updateEntry;  // FormPrzyciskAkt
  std::string_view edeclEntry;   // FormPrzyciskEDeklaracja (given the button)
  std::string_view printEntry;   // FormPrzyciskDruk

  // Page rules the edition also exports (PIT111<label>USTAWWIDOCZNOSCWGPOLA,
  // UAKTUALNIJZRODLAPIT11<label>); nullptr where it has no such name.
  void (*showPayerByKind)(const Edition&) = nullptr;
  void (*keepChoiceConsistent)(const Edition&) = nullptr;

  // Steps of an edition that addresses its page fields by number, run in
  // place of the box-map algorithms of editions/common; nullptr: the common one.
  void (*afterRead)(const Edition&) = nullptr;      // PIT11<label>CZYTAJ, once FormData is in the pages
  void (*copyIntoOrdZu)(const Edition&) = nullptr;  // PRZEPISZPIT11<label>ORDZU
  void (*fillOrdZu)(const Edition&) = nullptr;      // WYPELNIJPIT11<label>ORDZU
  // ZMIANAPIT11<label>ORDZU with the edited field and the flag.
  host::Value (*ordZuChange)(const Edition&, const host::Value& b, const host::Value& x) = nullptr;
  void (*updateDialog)(const Edition&) = nullptr;   // AKTUALIZUJPIT11<label>
  void (*fill)(const Edition&, host::Args&) = nullptr;  // PIT11<label>AKTUALIZACJA with its arguments

  // The fill from payroll and the update dialog.
  const fill::SumsTables* sums;  // the income rows, the placement of the sums, the signer's box
  bool chooser = false;           // the many-employee chooser PIT11<label>WYBIERZWIELUPRACOWNIKOW
  int lastClearedBox;             // the fill empties the amount boxes from the places' first to this one
  // When the paying partner's name signs (the signer box's cell 1): true,
  // when either signer name of the host is empty; false, only when both are.
  bool partnerSignsWithoutEitherName = false;
  // True: the dialog's "OK" runs the fill PIT11<label>AKTUALIZACJA by its
  // exported name (told to the user while it is not registered); false: it
  // runs the fill directly.
  bool dialogCallsFillByName;
  // The line written to Diagnostyka between the dialog's save and the fill:
  // this head and the chosen item's number (1 for "<wielu>"); "" for none.
  std::string_view okTraceHead;
  UpdateDialogTexts dialog;  // the update dialog's captions; whether it offers the chooser
  // What names the person on a printout: the trimmed texts of these places,
  // each after one blank (" surname first-name"); an unused place has box 0 and page 0.
  std::array<Place, 3> printName;

  // The e-declaration.
  const EDeclarationTables* edeclaration;
  EDeclarationClasses edeclarationClasses;
  // "": the e-declaration button's entries write declarations; otherwise the
  // failure message they show instead.
  std::string_view edeclarationUnavailable;
  // true: the e-declaration button pops up a menu (URUCHOMPIT11<label>EDDLAJEDNEGO, and ...EDDLAWIELU
  // with collective declarations); false: it makes the single declaration at once.
  bool edeclarationMenu = false;
  bool collectiveDeclarations = true;  // the e-declaration menu also makes a collective one

  // How the stored form is encoded, read and written (stored_form/storage_policy.h);
  // nothing: the form library's codec under codecKey.
  const StoragePolicy* storage = nullptr;
  // What tells the edition's serialised stored forms from another layout's
  // (stored_form/stored_layout.h); nothing for an edition whose codec key tells it.
  const StoredLayout* storedLayout = nullptr;
  // The update dialog and fill of the editions before V24 (field_number_forms/one_employee_fill.h);
  // nothing for the editions from V24 on.
  const one_employee::OneEmployeeUpdate* oneEmployeeUpdate = nullptr;
  // How far the fill's walks reach: the employee enumerator's for the
  // editions from V24 on; for those before, what their one-employee walk
  // reaches (one_employee::reachOf of their oneEmployeeUpdate).
  fill::WalkReach fillReach = fill::WalkReach::PersonRecords;

  bool prints() const { return !printEntry.empty(); }
  bool makesEDeclarations() const { return !edeclEntry.empty(); }

  int pageCount() const { return static_cast<int>(pages.size()); }
  const PageLayout& page(int n) const { return pages[static_cast<size_t>(n - 1)]; }
};

// The form name under which every edition from V24 on stores its form.
inline constexpr std::string_view kStoredFormName = "PIT11";

}  // namespace taxslip::editions
