// File: app/output_path.cpp
//
// Checking an output path before writing to it.
#include "app/output_path.h"

#include <unistd.h>

#include <filesystem>

namespace taxslip::app {

namespace fs = std::filesystem;

host::Status checkOutputPath(const std::string& path) {
  const auto fail = [&path](const std::string& why) {
    return host::Status(host::StatusCode::Io, "cannot write " + path + ": " + why);
  };
  if (path.empty()) return host::Status(host::StatusCode::Io, "cannot write a file without a name");
  std::error_code ec;
  const fs::path file(path);
  if (fs::is_directory(file, ec)) return fail("it is a directory");
  const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(parent, ec)) return fail("no directory " + parent.string());
  if (::access(parent.c_str(), W_OK | X_OK) != 0) return fail("the directory " + parent.string() + " is not writable");
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return fail("the file is not writable");
  return host::Status();
}

void requireOutputPath(const std::string& path) {
  const host::Status status = checkOutputPath(path);
  if (!status) throw OutputPathError(status.message());
}

}  // namespace taxslip::app
