// File: host/form/payer_field.cpp
//
// The payer-data field.
#include "host/form/payer_field.h"

namespace host {

// Places the payer control at x 10 on the given row, 20 high, and leaves its behaviour to
// LogicalField.
TAXSLIP_DEFINE_CLASS(POLEDANYCHPODATNIKA, "POLEDANYCHPODATNIKA", LogicalField::Class())

POLEDANYCHPODATNIKA::POLEDANYCHPODATNIKA(const std::shared_ptr<DrawingArea>& parent, double y, double width)
    : LogicalField(ControlKind::Payer, parent, Pair{10, y}, Pair{width, 20}) {}

}  // namespace host
