// File: editions/common/early_form_edition.h
//
// The steps that editions 2009 and 2011 give their `Edition` value, each
// running the shared algorithm of early_form_pages.h and early_form_fill.h
// over the edition's EarlyForm `F`:
//
//   .pages = {{47, "PIT11-17-1", slots, earlyPage1Change<kForm>}, ...},
//   .afterRead = earlyAfterRead<kForm>, ...
#pragma once

#include "editions/common/early_form.h"
#include "editions/common/early_form_fill.h"
#include "editions/common/early_form_pages.h"
#include "editions/common/edition.h"
#include "editions/common/stored_form.h"
#include "host/runtime/value.h"

namespace taxslip::editions::early {

template <const EarlyForm& F>
void earlyPage1Change(const Edition&, int, const host::Value& a, const host::Value& b, const host::Value& Z,
                      const host::Value& x) {
  page1Change(F, a, b, Z, x);
}

inline void earlyPage2Change(const Edition&, int, const host::Value& a, const host::Value& b, const host::Value&,
                             const host::Value& x) {
  page2Change(a, b, x);
}

template <const EarlyForm& F>
void earlyAfterRead(const Edition&) {
  showFormData(F);
}

template <const EarlyForm& F>
void earlyCopyIntoOrdZu(const Edition&) {
  copyPayerIntoOrdZu(F);
}

inline void earlyFillOrdZu(const Edition&) { fillOrdZu(); }

inline host::Value earlyOrdZuChange(const Edition&, const host::Value& b, const host::Value& x) {
  return ordZuChange(b, x);
}

// The fill reads the employee into the pages and saves through the
// edition's own reading and writer.
template <const EarlyForm& F>
void earlyFill(const Edition& e, host::Args& args) {
  const Edition* edition = &e;
  fillFromPayroll(F, fillChoiceOf(args),
                  {[edition](double record) { readEmployee(*edition, host::Value(record)); },
                   [edition] { writeForm(*edition); }});
}

// Page 1's slot ranges as the Edition's pages hold them (field + base).
template <size_t N>
constexpr std::array<SlotRange, kMostSlotRanges> slotRangesOf(const FieldSlots (&slots)[N]) {
  static_assert(N <= kMostSlotRanges);
  std::array<SlotRange, kMostSlotRanges> out{};
  for (size_t i = 0; i < N; ++i)
    out[i] = {slots[i].firstField, slots[i].lastField, slots[i].firstSlot - slots[i].firstField};
  return out;
}

// Page 2: field n in slot 50 + n.
constexpr std::array<SlotRange, kMostSlotRanges> kPage2SlotRanges = {{{1, 49, kPage2SlotBase}}};

}  // namespace taxslip::editions::early
