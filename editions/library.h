// File: editions/library.h
//
// The taxslip library as the host loads it: `registerExports` puts every
// exported function of the entry and of every edition into the host's table;
// `allEditions` is the one list of editions, in the order of the years they
// serve (adding an edition is its folder and one line there).
#pragma once

#include <span>

#include "editions/common/edition.h"
#include "host/exports/exports.h"

namespace taxslip {

std::span<const editions::Edition* const> allEditions();

void registerExports(host::ExportTable& table);

}  // namespace taxslip
