// File: editions/common/collective_forms/edeclaration_preview.cpp
//
// The read-only preview of a signed declaration in the shared e-declaration
// of editions V24 to V27: the one preview body (preview_refill.h) over the
// edition's tables, the amounts restored from its box table or its page-field
// positions.
#include "editions/common/collective_forms/edeclaration.h"

#include "editions/common/preview_refill.h"

namespace taxslip::editions {

using host::Value;

namespace {

PreviewTables previewTablesOf(const EDeclarationTables& e) {
  return {
      .label = e.label,
      .places = e.places,
      .rules = e.preview,
      .blanksAreEmpty = e.blanksAreEmpty,
      .clearsOtherPayerKind = e.clearsOtherPayerKind,
      .obligationPosition = e.taxpayerPositions.obligationKind,
      .costPosition = "P_28",
      .lastAmountBox = e.lastAmountBox,
      .fieldPositions = e.positions.empty() ? e.fieldPositions : std::span<const FieldPosition>(),
      .signerBox = e.signerBox,
  };
}

}  // namespace

Value CollectiveFormDeclaration::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                                   const Value& v3) {
  return showPreview(*this, edition_.label, numerReferencyjny, v1, v2, v3);
}

Value CollectiveFormDeclaration::WypelnijFormularzPodgladu() {
  if (previewWindowIsPit11()) requireFormPlaces(edition_);
  return refillPreview(*this, previewTablesOf(edition_));
}

}  // namespace taxslip::editions
