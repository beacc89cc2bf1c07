// File: editions/common/page1_edits.h
//
// What page 1 of every edition does after an edit of its purpose field or
// of its payer kind, around the edition's own steps:
//
//   if (edited == purposeField)
//     purposeEdited(*p1, purposeField, [&] { return attachOrdZu(e); }, [&] { copyIntoOrdZu(e); });
#pragma once

#include <memory>

#include "editions/common/open_form.h"
#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// The purpose field edited: the active field kept as its copy, the ORD-ZU
// attachment attached or removed by `attach`; when that made one, `copy`
// fills it and the purpose field becomes the active field again.
template <typename Attach, typename Copy>
void purposeEdited(host::FORMULARZ& page1, int purposeField, Attach attach, Copy copy) {
  page1.aktPoleP = page1.aktPole;
  if (!attach()) return;
  copy();
  page1.aktPole = purposeField;
  page1.aktPoleP = page1.aktPole;
}

// The payer kind edited: `show` the payer's fields by kind, the page shown
// again in the selected tab of the tab group `Z` and redrawn, then `copy`
// into the attachment.
template <typename Show, typename Copy>
void payerKindEdited(const std::shared_ptr<host::FORMULARZ>& page1, const host::Value& Z, Show show, Copy copy) {
  show();
  host::POKAZ(pageValue(page1), Z, selectedTab(Z), true);
  page1->przerysuj = false;
  page1->przerysuj = true;
  copy();
}

}  // namespace taxslip::editions
