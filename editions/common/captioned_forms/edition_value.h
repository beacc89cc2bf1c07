// File: editions/common/captioned_forms/edition_value.h
//
// The `Edition` value of edition 2009 or 2011, and the steps it holds, each
// running the shared algorithm of captioned_forms/pages.h and captioned_forms/fill.h
// over the edition's CaptionedForm `F`:
//
//   constexpr auto kPages = captionedPages<kForm>(kTemplates);
//   constexpr Edition kEdition = captionedEdition<kForm>({2009, ...}, kPages);
#pragma once

#include <array>
#include <string_view>

#include "editions/common/captioned_forms/form.h"
#include "editions/common/captioned_forms/dialog_texts.h"
#include "editions/common/captioned_forms/fill.h"
#include "editions/common/captioned_forms/pages.h"
#include "editions/common/edition.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_form.h"
#include "editions/common/stored_form/stored_layout.h"
#include "host/runtime/value.h"

namespace taxslip::editions::captioned {

template <const CaptionedForm& F>
void captionedPage1Change(const Edition&, int, const host::Value& a, const host::Value& b, const host::Value& Z,
                          const host::Value& x) {
  page1Change(F, a, b, Z, x);
}

inline void captionedPage2Change(const Edition&, int, const host::Value& a, const host::Value& b, const host::Value&,
                                 const host::Value& x) {
  page2Change(a, b, x);
}

template <const CaptionedForm& F>
void captionedAfterRead(const Edition&) {
  showFormData(F);
}

template <const CaptionedForm& F>
void captionedCopyIntoOrdZu(const Edition&) {
  copyPayerIntoOrdZu(F);
}

inline void captionedFillOrdZu(const Edition&) { fillOrdZu(); }

inline host::Value captionedOrdZuChange(const Edition&, const host::Value& b, const host::Value& x) {
  return ordZuChange(b, x);
}

// The fill reads the employee into the pages and saves through the
// edition's own reading and writer.
template <const CaptionedForm& F>
void captionedFill(const Edition& e, host::Args& args) {
  const Edition* edition = &e;
  fillFromPayroll(F, FillChoice::of(args, kOneEmployeeLeftOut),
                  {[edition](double record) { readEmployee(*edition, host::Value(record)); },
                   [edition] { writeForm(*edition); }});
}

// Page 1's slot ranges as the Edition's pages hold them (field + base).
constexpr std::array<SlotRange, kMostSlotRanges> slotRangesOf(std::span<const FieldSlots> slots) {
  std::array<SlotRange, kMostSlotRanges> out{};
  for (size_t i = 0; i < slots.size() && i < out.size(); ++i)
    out[i] = {slots[i].firstField, slots[i].lastField, slots[i].firstSlot - slots[i].firstField};
  return out;
}

// Page 2: field n in slot 50 + n.
constexpr std::array<SlotRange, kMostSlotRanges> kPage2SlotRanges = {{{1, 49, kPage2SlotBase}}};

// The two pages of F drawn from `templates`, with their handlers.
template <const CaptionedForm& F>
constexpr std::array<PageLayout, 2> captionedPages(const std::array<std::string_view, 2>& templates) {
  return {{
      {.fields = F.page1Fields, .templateName = templates[0], .slots = slotRangesOf(F.page1Slots),
       .onChange = captionedPage1Change<F>},
      {.fields = F.page2Fields, .templateName = templates[1], .slots = kPage2SlotRanges,
       .onChange = captionedPage2Change},
  }};
}

// What tells F's stored forms from another layout's: the slot of each of
// its captions holds that caption, page 2's amounts (fields 1 to 46, before
// the yes/no field) hold numbers. The editions of 150 slots write no mark.
template <const CaptionedForm& F>
inline constexpr auto kSlotChecks = [] {
  std::array<SlotCheck, F.captions.size() + 1> out{};
  size_t i = 0;
  for (const Caption& c : F.captions) {
    const int slot = slotOf(F.page1Slots, c.field);
    out[i++] = {slot, slot, SlotKind::Caption, c.text};
  }
  out[i] = {kPage2SlotBase + 1, kPage2SlotBase + kPositionFields - 1, SlotKind::Amount};
  return out;
}();
template <const CaptionedForm& F>
inline constexpr StoredLayout kStoredLayout{"", kSlotChecks<F>};

// What tells edition 2009's Edition value from 2011's besides its form.
struct CaptionedValues {
  double pit5Wersja;
  std::string_view updateEntry, edeclEntry;
  EDeclarationClasses classes;
};

// The Edition value of F: two pages by field number, no box map, the
// window entry opening record 1 and making FormData 150 empty slots (also
// for a read-only preview, which reads nothing into it), the serialised
// stored form kept and padded to 150 slots, the one-employee dialog
// with five fields running the edition's own fill by its exported name, a
// single e-declaration without a menu, no printing and no chooser.
template <const CaptionedForm& F>
constexpr Edition captionedEdition(const CaptionedValues& v, std::span<const PageLayout> pages) {
  return {
      .label = F.label,
      .codecKey = "",
      .pit5Wersja = v.pit5Wersja,
      .entrySlots = kFormDataSlots,
      .formDataSlots = kFormDataSlots,
      .pages = pages,
      .ordZuSlotBase = 0,
      .ordZuFields = 0,
      .boxMap = {},
      .places = F.places,
      .searchesFirstEmployee = false,
      .updateEntry = v.updateEntry,
      .edeclEntry = v.edeclEntry,
      .printEntry = "",
      .afterRead = captionedAfterRead<F>,
      .copyIntoOrdZu = captionedCopyIntoOrdZu<F>,
      .fillOrdZu = captionedFillOrdZu,
      .ordZuChange = captionedOrdZuChange,
      .updateDialog = one_employee::updateDialog,
      .fill = captionedFill<F>,
      .sums = nullptr,
      .lastClearedBox = 0,
      .dialogCallsFillByName = true,
      .okTraceHead = "",
      .dialog = kDialogTexts,
      .printName = {},
      .edeclaration = nullptr,
      .edeclarationClasses = v.classes,
      .edeclarationMenu = false,
      .collectiveDeclarations = false,
      .storage = &kSerialisedPaddedStorage,
      .storedLayout = &kStoredLayout<F>,
      .oneEmployeeUpdate = &kUpdate,
      .fillReach = one_employee::reachOf(kUpdate),
  };
}

}  // namespace taxslip::editions::captioned
