// File: editions/common/box_map_forms/edition_value.h
//
// The pages and the Edition value of edition V25, V26 or V27, the four-page
// forms with a box map: page 1 of 38 fields in FormData slots 1 to 38 under
// the box-map page-1 handler, the edition's pages 2 and 3, a page 4 without
// fields; 151 FormData slots after a read, an ORD-ZU attachment of 12
// fields, the form library's codec, the payer's name shown by payer kind,
// box 28 kept consistent, the chooser, the dialog texts of these editions,
// the printout named by boxes 16 and 17, and an e-declaration menu with
// collective declarations. The edition gives the rest (BoxMapValues).
//
//   constexpr auto kPages = editions::boxMapPages({"PIT11-25-1", ...}, {page 2}, {page 3});
//   constexpr Edition kV25 = editions::boxMapEdition({.label = "V25", ...});
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edition.h"
#include "editions/common/page_handlers.h"
#include "editions/common/update_dialog_texts.h"

namespace taxslip::editions {

// Pages 1 to 4 drawn from `templates`: page 1 and page 4 as every box-map
// edition has them, the edition's own `page2` and `page3` (their template
// names are set from `templates`).
constexpr std::array<PageLayout, 4> boxMapPages(const std::array<std::string_view, 4>& templates, PageLayout page2,
                                                PageLayout page3) {
  page2.templateName = templates[1];
  page3.templateName = templates[2];
  return {{
      {.fields = 38, .templateName = templates[0], .slots = {{{1, 38, 0}}}, .onChange = boxPage1Change},
      page2,
      page3,
      {.fields = 0, .templateName = templates[3], .slots = {}, .onChange = rulesFirstPageChange},
  }};
}

// What tells one box-map edition's Edition from another's.
struct BoxMapValues {
  std::string_view label, codecKey;
  double pit5Wersja;
  int entrySlots;
  std::span<const PageLayout> pages;
  int ordZuSlotBase;
  std::span<const BoxBinding> boxMap;
  std::string_view updateEntry, edeclEntry, printEntry;
  const fill::SumsTables* sums;
  int lastClearedBox;
  bool partnerSignsWithoutEitherName = false;
  bool dialogCallsFillByName;
  std::string_view okTraceHead;
  const EDeclarationTables* edeclaration;
  EDeclarationClasses edeclarationClasses;
  std::string_view edeclarationUnavailable = "";
};

constexpr Edition boxMapEdition(const BoxMapValues& v) {
  return {
      .label = v.label,
      .codecKey = v.codecKey,
      .pit5Wersja = v.pit5Wersja,
      .entrySlots = v.entrySlots,
      .formDataSlots = 151,
      .pages = v.pages,
      .ordZuSlotBase = v.ordZuSlotBase,
      .ordZuFields = 12,
      .boxMap = v.boxMap,
      .places = &kBoxPlacesV25V27,
      .updateEntry = v.updateEntry,
      .edeclEntry = v.edeclEntry,
      .printEntry = v.printEntry,
      .showPayerByKind = showPayerNameByKind,
      .keepChoiceConsistent = keepBox28Consistent,
      .sums = v.sums,
      .chooser = true,
      .lastClearedBox = v.lastClearedBox,
      .partnerSignsWithoutEitherName = v.partnerSignsWithoutEitherName,
      .dialogCallsFillByName = v.dialogCallsFillByName,
      .okTraceHead = v.okTraceHead,
      .dialog = kUpdateDialogTextsV25V27,
      .printName = {kBoxPlacesV25V27.surname, kBoxPlacesV25V27.firstName, {}},
      .edeclaration = v.edeclaration,
      .edeclarationClasses = v.edeclarationClasses,
      .edeclarationUnavailable = v.edeclarationUnavailable,
      .edeclarationMenu = true,
  };
}

}  // namespace taxslip::editions
