// File: editions/common/edeclaration_refusals.h
//
// The parts of a written e-declaration that the tax authority refuses
// (host/edecl/document_check.h) told to the user as the form shows them:
// each names the box of the open form the part comes from (the place the
// edition's table gives that part of the document, else the number of its
// position P_n) and the employee whose part it is.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editions/common/edition.h"
#include "host/edecl/document_check.h"

namespace taxslip::editions {

// The warning of the window of a collective declaration made as a
// correction, which the authority refuses.
inline constexpr const char* kCollectiveCorrectionWarning =
    "PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.";

// One Polish line per refused part, in the order given. Boxes of page
// fields are read from the open form's field definitions (its pages must be
// open); a part whose box is not known is named by its element alone.
// `employee` names the employee of a single declaration, whose every part
// is; "" for a collective one, whose positions are named by their taxpayers
// (else by their number), whose header and payer by themselves.
std::vector<std::string> refusedPartLines(const Edition& e, std::span<const host::RefusedPart> parts,
                                          const std::string& employee);

// The box a refused part comes from ("10", "1.2"); "" when not known.
std::string boxOfRefusedPart(const Edition& e, const host::RefusedPart& part);

}  // namespace taxslip::editions
