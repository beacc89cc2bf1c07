// File: editions/common/field_number_forms/fill_cost_cells.cpp
//
// The cost-choice cells of the fill (field_number_forms/fill_cost_cells.h).
#include "editions/common/field_number_forms/fill_cost_cells.h"

#include "editions/common/open_form.h"

namespace taxslip::editions::fill {

void markCostKind(const DeclarationPlaces& at, double costKind) {
  if (costKind != 1 && costKind != 2) return;
  // Kind 1 writes "1" to cell 1 and "0" to cell 3, kind 2 the reverse; cells 2 and 4 are not
  // touched.
  writePlace(nthCell(at.costChoice, 1), host::Value(costKind == 1 ? "1" : "0"));
  writePlace(nthCell(at.costChoice, 3), host::Value(costKind == 1 ? "0" : "1"));
}

void keepCostCellsAsShown(const DeclarationPlaces& at) {
  for (int k = 1; k <= 4; ++k) {
    const Place cell = nthCell(at.costChoice, k);
    // A cell whose field is not on the page is skipped. Cells 2 and 4 are included, although
    // markCostKind never writes them.
    if (auto field = page(cell.page)->Pole.find(cell.field)) field->poptresc = field->tresc;
  }
}

}  // namespace taxslip::editions::fill
