// File: tests/build_data_folder.cpp
//
// Linked into every test program and benchmark. Their programs lie deep in
// the build tree, not beside its share/taxslip as the command does, so each
// points the host, and every command it starts, at the build tree's data
// folder through the override (host/vars/data_folder.h) before anything
// runs, unless whoever runs it set the override already.
#include <cstdlib>

#include "host/vars/data_folder.h"

namespace {

[[maybe_unused]] const bool kPointedAtTheBuildTree =
    ::setenv(host::kDataFolderVariable, TAXSLIP_BUILD_DATA_DIR, 0) == 0;

}  // namespace
