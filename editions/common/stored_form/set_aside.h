// File: editions/common/stored_form/set_aside.h
//
// Stored forms that the edition cannot read (damaged, or stored in another
// edition's layout) open as an empty form, and the next save would write over
// them. So their bytes are first copied aside, into the table ODLOZONE of the
// data directory, with the employee (ID, surname, first name), the accounting
// year and the time; the same bytes of the same employee are kept once,
// however often the form is opened, by however many users at once. A form
// that could not be set aside is not written over: the save is refused
// (stored_form/stored_form.h).
#pragma once

#include <string>
#include <string_view>

#include "editions/common/stored_form/seen_forms.h"
#include "host/runtime/status.h"
#include "host/table/work_area.h"

namespace taxslip::editions {

inline constexpr const char* kSetAsideTable = "ODLOZONE";

// Copies `bytes`, the stored form of `employee` at the current record of
// `employees` (the employee table), aside into ODLOZONE of the data
// directory, making the table when there is none; ok when they are in the
// table, now or from before. The check for them and the append are one
// transaction that waits while another user writes the table. A failure's
// message says in Polish what could not be done; Refused when `employees`
// can only be read (a read-only office), where no save can replace the
// stored form either.
host::Status setAsideStoredForm(const host::WorkArea& employees, const OpenedEmployee& employee,
                                std::string_view bytes);

// Why a stored form opened empty: it cannot be read, or another edition
// stored it (another encoding, key or slot layout).
enum class Unreadable { Damaged, OtherEdition };

// What the user is told when the stored form of `employee` ("Lis Katarzyna")
// opened empty: that it is damaged or comes from another edition, `why` in
// brackets, and how keeping its bytes (`setAside`) went: kept, not kept in
// a read-only office (no save replaces them), or failed (no save may
// replace them until they are kept).
std::string unreadableFormText(const std::string& employee, Unreadable kind, const std::string& why,
                               const host::Status& setAside);

// Why a save of a form whose unreadable stored form could not be set aside
// (`why`) is refused, for the user.
std::string notSetAsideCause(const std::string& why);

}  // namespace taxslip::editions
