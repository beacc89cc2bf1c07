// File: host/form/nip_pesel.h
//
// The NIP/PESEL switches of the identification boxes. An identifier takes
// three fields of a page in a row: the choice field c, the NIP field c + 1 and
// the PESEL field c + 2. The editions name the choice field: 1 (the payer)
// and 17 (the taxpayer) in V25 to V27, 1 and 27 in V24, 21 in 2016 and 2015B,
// 20 in 2015A, 2013 and 2012; on the ORD-ZU page of the V2V2012 generation
// fields 1 (the payer) and 4 (the taxpayer) (ZMIANAFORMULARZNIPPESEL_2PODMIOTY).
//
// The rule: a choice whose numeric value is 0 (an empty choice included)
// chooses the NIP, any other value the PESEL, as the e-declarations read the
// choice. The chosen field is shown for entry (`typ` 0, its own background);
// the other is greyed: shown with its text on the grey `FormSzary` (RGB 200,
// 200, 200 when that holds no colour) and closed to the user's entry (the
// field's `blokada`; its `typ` stays 0). The switches apply the rule whatever field changed
// (the callers pass the changed field, 0 after a read or a fill); the page is
// passed by reference in the host and is changed in place here. A value that
// is not a page, and fields the page does not have, are left alone.
#pragma once

#include "host/runtime/value.h"

namespace host {

// The payer's switch. Answers true when `page` is a form page.
bool ZMIANAFORMULARZNIPPESEL(const Value& page, double wybor, double zmienione = 0);
// The taxpayer's switch: the same rule.
bool ZMIANAFORMULARZNIPPESEL_SS(const Value& page, double wybor, double zmienione = 0);
// Completes the choice after a read or a fill: when the choice field is blank
// it becomes "1" if the NIP field is blank and the PESEL field is not, else
// "0"; a choice already made is kept. Then the switch's rule is applied.
bool UZUPELNIJFORMULARZNIPPESEL_SS(const Value& page, double wybor);
// The ORD-ZU page's two subjects: the payer's choice in field 1 (NIP 2,
// PESEL 3) and the taxpayer's in field 4 (NIP 5, PESEL 6).
bool ZMIANAFORMULARZNIPPESEL_2PODMIOTY(const Value& ordzu, double zmienione = 0);

}  // namespace host
