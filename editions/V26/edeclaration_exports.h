// File: editions/V26/edeclaration_exports.h
//
// Registers the exported functions of edition V26's e-declaration: the
// three class functions and the three entries of the e-declaration button.
// It also registers the classes with the signed-declaration reader, so that
// a signed PIT-11 or PIT-11Z of variant 26 opens in the V26 preview.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV26EDeclarationExports(host::ExportTable& table);

}  // namespace taxslip
