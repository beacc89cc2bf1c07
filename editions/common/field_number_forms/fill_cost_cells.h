// File: editions/common/field_number_forms/fill_cost_cells.h
//
// Page 1's four cost-choice cells as the fill from payroll of the editions
// that address page fields by number marks them (the places' costChoice).
#pragma once

#include "editions/common/edeclaration_places.h"

namespace taxslip::editions::fill {

// The employee's kind of costs (KOSZT_UP) 1 marks the first cell and clears
// the third, 2 the other way round; another kind leaves them.
void markCostKind(const DeclarationPlaces& at, double costKind);

// The four cells' previous contents (poptresc) become their present texts.
void keepCostCellsAsShown(const DeclarationPlaces& at);

}  // namespace taxslip::editions::fill
