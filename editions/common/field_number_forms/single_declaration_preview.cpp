// File: editions/common/field_number_forms/single_declaration_preview.cpp
//
// The preview of a signed declaration read from page fields by number
// (field_number_forms/single_declaration.h): the one preview body (preview_refill.h) over
// the edition's table, the amounts restored in the order of its positions.
#include "editions/common/preview_refill.h"
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::editions {

using host::Value;

namespace {

// The name of the table's cost-kind choice, "" without one.
std::string costPosition(const FieldDeclaration& table) {
  for (const FieldPosition& fp : table.positions)
    if (fp.kind == PositionKind::Choice) return "P_" + std::to_string(fp.position);
  return {};
}

PreviewTables previewTablesOf(const FieldDeclaration& table) {
  return {
      .label = table.previewLabel,
      .places = table.places,
      .rules = table.preview,
      .obligationPosition = table.obligationPosition,
      .costPosition = costPosition(table),
      .fieldPositions = table.positions,
  };
}

}  // namespace

Value FieldEDeclaration::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                             const Value& v3) {
  return showPreview(*this, table_.previewLabel, numerReferencyjny, v1, v2, v3);
}

Value FieldEDeclaration::WypelnijFormularzPodgladu() { return refillPreview(*this, previewTablesOf(table_)); }

}  // namespace taxslip::editions
