// File: host/form/payer_field.h
//
// `POLEDANYCHPODATNIKA`, the payer-data field of the update dialogs: made
// with (parent drawing area, row y, width), it stands at x 10 on that row and
// holds a logical value, true when the payer is the firm itself (false: a
// partner pays). `UstawDana` sets it from code without running `selected`;
// the user's change runs `selected` with the new value (host/ui LogicalField).
// The user's script reaches it as the dialog's "payer" control, by its
// caption "Płatnikiem jest firma".
#pragma once

#include <memory>

#include "host/ui/control.h"

namespace host {

class POLEDANYCHPODATNIKA : public LogicalField {
  TAXSLIP_CLASS(POLEDANYCHPODATNIKA)
 public:
  POLEDANYCHPODATNIKA() : LogicalField(ControlKind::Payer) {}
  POLEDANYCHPODATNIKA(const std::shared_ptr<DrawingArea>& parent, double y, double width);
  std::string caption() const override { return "Płatnikiem jest firma"; }
};

}  // namespace host
