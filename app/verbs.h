// File: app/verbs.h
//
// The command's verbs. Each registers its subcommand on the command line and
// runs it; a verb answers the process's exit status (exit_codes.h).
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

#include "app/office_session.h"

namespace taxslip::app {

// What every verb is given: the office options parsed from the command line.
using VerbRun = std::function<int()>;

void addSampleVerb(CLI::App& app, VerbRun& run);
void addListVerb(CLI::App& app, const OfficeOptions& office, VerbRun& run);

}  // namespace taxslip::app
