// File: app/verbs.h
//
// The command's verbs, one file each. Each registers its subcommand on the
// command line; when it is chosen, its callback leaves in `run` what runs it,
// which answers the process's exit status (exit_codes.h). The verbs that play
// the host on a form build their steps and hand them to playOnForm
// (form_session.h).
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string_view>

#include "app/app_options.h"

namespace taxslip::app {

using VerbRun = std::function<int()>;

void addSampleVerb(CLI::App& app, VerbRun& run);
void addListVerb(CLI::App& app, const OfficeOptions& office, VerbRun& run);
void addRunVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addOpenVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addShowVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addSetVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addFillVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addPrintVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addEDeclarationVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
void addPreviewVerb(CLI::App& app, const AppOptions& options, VerbRun& run);
// After every other verb, so that `help VERB` finds it.
void addHelpVerb(CLI::App& app, VerbRun& run);

// Ends the help of `verb` with `needs`, the global options it needs (they
// are the command's, so the verb's own list of options leaves them out).
void nameGlobalOptions(CLI::App& verb, std::string_view needs);

}  // namespace taxslip::app
