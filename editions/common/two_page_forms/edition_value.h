// File: editions/common/two_page_forms/edition_value.h
//
// The Edition value of a two-page form of 2012, 2013 or 2015A: what the edition
// gives (its label, its window's values, its pages, its button entries and
// its e-declaration classes) and what every such form has alike: record 1
// for a record number below 1 (no search for the first employee), no box
// map, printing, chooser, e-declaration menu or collective declaration, an
// ORD-ZU attachment of 15 fields from slot 104, the two-page forms'
// reading, attachment copy and attachment change (two_page_forms/handlers.h)
// with the edition's rules `R`, and the one-employee update dialog and
// fill (field_number_forms/one_employee_fill.h) with the edition's tables.
//
//   constexpr Edition k2013 = editions::twoPageEdition<kTwoPageRules>({.label = kLabel, ...});
#pragma once

#include <span>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/common/field_number_forms/five_field_dialog.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/ordzu.h"
#include "editions/common/two_page_forms/handlers.h"

namespace taxslip::editions {

struct TwoPageForm {
  std::string_view label;
  double pit5Wersja;
  int entrySlots, formDataSlots;
  std::span<const PageLayout> pages;
  std::string_view updateEntry, edeclEntry;
  EDeclarationClasses classes;
  const StoragePolicy* storage;
  const StoredLayout* layout;  // the stored form's layout (stored_form/stored_layout.h)
  const one_employee::OneEmployeeUpdate* update;
  const DeclarationPlaces* places;  // where page 1 keeps each part
  FiveFieldCaptions dialogCaptions;  // those of `update`'s dialog, as the command finds its fields
  // The payer-field rule the edition exports (PIT111<label>USTAWWIDOCZNOSCWGPOLA); nullptr: none.
  void (*showPayerByKind)(const Edition&) = nullptr;
};

inline constexpr int kTwoPageOrdZuSlotBase = 103;
inline constexpr int kTwoPageOrdZuFields = 15;

template <const TwoPageRules& R>
constexpr Edition twoPageEdition(const TwoPageForm& f) {
  return Edition{
      .label = f.label,
      .codecKey = "",
      .pit5Wersja = f.pit5Wersja,
      .entrySlots = f.entrySlots,
      .formDataSlots = f.formDataSlots,
      .pages = f.pages,
      .ordZuSlotBase = kTwoPageOrdZuSlotBase,
      .ordZuFields = kTwoPageOrdZuFields,
      .boxMap = {},
      .places = f.places,
      .searchesFirstEmployee = false,
      .updateEntry = f.updateEntry,
      .edeclEntry = f.edeclEntry,
      .printEntry = "",
      .showPayerByKind = f.showPayerByKind,
      .afterRead = twoPageRead<R>,
      .copyIntoOrdZu = copyPage1IntoFifteenFieldOrdZu,
      .ordZuChange = fifteenFieldOrdZuChange,
      .updateDialog = one_employee::updateDialog,
      .fill = one_employee::fillEntry,
      .sums = nullptr,
      .lastClearedBox = 0,
      .dialogCallsFillByName = true,
      .okTraceHead = "",
      .dialog = fiveFieldDialogTexts(f.dialogCaptions),
      .printName = {},
      .edeclaration = nullptr,
      .edeclarationClasses = f.classes,
      .collectiveDeclarations = false,
      .storage = f.storage,
      .storedLayout = f.layout,
      .oneEmployeeUpdate = f.update,
      .fillReach = one_employee::reachOf(*f.update),
  };
}

}  // namespace taxslip::editions
