// File: host/vars/data_folder.h
//
// Where the program finds its own data (the page templates and the official
// code lists): one folder, by one rule. The folder the environment variable
// TAXSLIP_DATA_DIR names, when it is set and not empty; else `share/taxslip`
// beside the folder of the running program, found from the program's own
// place (/proc/self/exe), so that the build tree's command (build/app/taxslip
// reads build/share/taxslip) and an installed one (PREFIX/bin/taxslip reads
// PREFIX/share/taxslip) find theirs wherever they were put. No path of the
// source or build tree is compiled in.
//
// Inside the folder: templates/ (the page templates, host/templates) and
// schemas/ (the official type schemas, whose enumerations are the code lists,
// host/edecl).
#pragma once

#include <string>

namespace host {

inline constexpr const char* kDataFolderVariable = "TAXSLIP_DATA_DIR";

// The data folder of a program at `executable` (an absolute path) when the
// override is `override` (nullptr or "" when not set).
std::string dataFolderFor(const char* override, const std::string& executable);

// The data folder of this process: the rule above on its environment and its
// program; "" when neither gives one (/proc/self/exe cannot be read).
std::string findDataFolder();

}  // namespace host
