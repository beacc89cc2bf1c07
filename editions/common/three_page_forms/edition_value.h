// File: editions/common/three_page_forms/edition_value.h
//
// The Edition value of edition 2015B or 2016, made from the edition's own
// tables (editions/2015B/edition_tables.h, editions/2016/edition_tables.h)
// and the three-page forms' (three_page_forms/form.h): three pages by slot ranges with the
// three-page forms' handlers under the edition's cost-mark rule, the reading's steps,
// the ORD-ZU copy, the serialised stored form read back after every write,
// the one-employee dialog with the edition's captions and its fill, no
// box map, no printing, no chooser, a single e-declaration without a menu.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/ordzu.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_layout.h"
#include "editions/common/three_page_forms/pages.h"
#include "editions/common/three_page_forms/form.h"

namespace taxslip::editions::three_page {

template <CostMarks Rule>
constexpr std::array<PageLayout, 3> threePages(const std::array<std::string_view, 3>& templates) {
  return {{
      {.fields = kPage1Fields, .templateName = templates[0], .slots = kPage1Slots, .onChange = page1ChangeBy<Rule>},
      {.fields = kPage2Fields, .templateName = templates[1], .slots = kPage2Slots, .onChange = page2Change},
      {.fields = kPage3Fields, .templateName = templates[2], .slots = {}, .onChange = page3Change},
  }};
}

// What tells the three-page forms' stored forms from another layout's (stored_form/stored_layout.h):
// the layout mark "2015B", numbers in the slots of page 2's amounts 1 to 46
// (slots 45 to 90; field 47 takes any text typed into it, 49 and 50 hold the
// signer's names), and the yes/no choice of field 48.
inline constexpr SlotCheck kSlotChecks[] = {
    {kPage2Slots[0].slotBase + 1, kPage2Slots[0].slotBase + 46, SlotKind::Amount},
    {kPage2Slots[0].slotBase + page2::kYesNo, kPage2Slots[0].slotBase + page2::kYesNo, SlotKind::Choice}};
inline constexpr StoredLayout kStoredLayout{"2015B", kSlotChecks};

// What tells one three-page form's Edition from the other's.
struct ThreePageValues {
  std::string_view label;
  double pit5Wersja;
  int ordZuSlotBase;
  // The window entry given no record number, or one below 1: the first
  // employee of the accounting year (2016), or record 1 (2015B).
  bool searchesFirstEmployee;
  // The e-declaration button's entry, which makes the single declaration of
  // the edition's classes at once.
  std::string_view updateEntry, edeclEntry;
  const UpdateDialogTexts* dialog;
  const one_employee::OneEmployeeUpdate* update;
  EDeclarationClasses edeclarationClasses;
};

constexpr Edition threePageEdition(const ThreePageValues& v, std::span<const PageLayout> pages) {
  return {
      .label = v.label,
      .codecKey = "",
      .pit5Wersja = v.pit5Wersja,
      .entrySlots = kEntrySlots,
      .formDataSlots = kFormDataSlots,
      .pages = pages,
      .ordZuSlotBase = v.ordZuSlotBase,
      .ordZuFields = kOrdZuFields,
      .boxMap = {},
      .places = &kPlaces,
      .searchesFirstEmployee = v.searchesFirstEmployee,
      .updateEntry = v.updateEntry,
      .edeclEntry = v.edeclEntry,
      .printEntry = "",
      .showPayerByKind = showPayerFields,
      .keepChoiceConsistent = settleCostMarks,
      .afterRead = afterPagesRead,
      .copyIntoOrdZu = copyPage1IntoFifteenFieldOrdZu,
      .updateDialog = one_employee::updateDialog,
      .fill = one_employee::fillEntry,
      .sums = nullptr,
      .lastClearedBox = 0,
      .dialogCallsFillByName = false,
      .okTraceHead = "",
      .dialog = *v.dialog,
      .printName = {},
      .edeclaration = nullptr,
      .edeclarationClasses = v.edeclarationClasses,
      .edeclarationMenu = false,
      .collectiveDeclarations = false,
      .storage = &kSerialisedVerifiedStorage,
      .storedLayout = &kStoredLayout,
      .oneEmployeeUpdate = v.update,
      .fillReach = one_employee::reachOf(*v.update),
  };
}

}  // namespace taxslip::editions::three_page
