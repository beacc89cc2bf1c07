// File: app/output_path.cpp
//
// Checking an output path before writing to it.
#include "app/output_path.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/log/diagnostics.h"
#include "host/runtime/output_file.h"
#include "host/table/paths.h"
#include "host/vars/data_folder.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace fs = std::filesystem;

namespace {

// Whether `file` lies inside the directory `root` (both real paths).
bool isInside(const fs::path& file, const std::string& root) {
  if (root.empty()) return false;
  std::error_code ec;
  const fs::path real = fs::canonical(root, ec);
  if (ec) return false;
  const auto [end, _] = std::mismatch(real.begin(), real.end(), file.begin(), file.end());
  return end == real.end();
}

std::string asciiLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether `name` is a table's data file or one of its companions
// ("pracow.sqlite", "pracow.sqlite-wal", "-shm", "-journal", the record
// locks' "-reclock"), in any case.
bool isTableFile(const std::string& name) {
  const std::string lower = asciiLower(name);
  const std::string extension = "." + std::string(host::kDataFileExtension);
  const size_t at = lower.rfind(extension);
  if (at == std::string::npos || at == 0) return false;
  const std::string rest = lower.substr(at + extension.size());
  return rest.empty() || rest == "-wal" || rest == "-shm" || rest == "-journal" || rest == "-reclock";
}

// Why the real path `file` must not be written over: it is a file the program
// works on. "" when it may be.
std::string programFile(const fs::path& file) {
  const host::Host& h = host::current();
  const std::string name = file.filename().string();
  if (isInside(file, h.KatalogBiura) && (isTableFile(name) || asciiLower(name) == host::DiagnosticLog::kFileName))
    return "it is a file of the office (" + file.string() + ")";
  if (isInside(file, h.settings.dataFolder)) return "it is a file of the program's data folder (" + file.string() + ")";
  std::error_code ec;
  const fs::path program = fs::canonical("/proc/self/exe", ec);
  if (!ec && program == file) return "it is the program itself";
  return "";
}

// The real path of `path`, which need not exist: its nearest existing folder
// resolved, the names below it kept.
fs::path realPath(const fs::path& path) {
  std::error_code ec;
  fs::path existing = fs::absolute(path, ec).lexically_normal();
  fs::path rest;
  while (!existing.empty() && !fs::exists(existing, ec)) {
    rest = existing.filename() / rest;
    if (existing == existing.parent_path()) break;
    existing = existing.parent_path();
  }
  const fs::path real = fs::canonical(existing, ec);
  return ((ec ? existing : real) / rest).lexically_normal();
}

}  // namespace

host::Status checkOfficeDirectory(const std::string& directory) {
  const std::string data = host::findDataFolder();
  const fs::path real = realPath(directory);
  if (!isInside(real, data)) return host::Status();
  std::error_code ec;
  return host::Status(host::StatusCode::Refused, "cannot use " + directory + " as an office: it lies in the program's data folder (" +
                                                     fs::canonical(data, ec).string() + ")");
}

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
  if (const host::Status target = host::checkOutputTarget(path); !target) return host::Status(host::StatusCode::Io, target.message());
  const fs::path real = fs::canonical(parent, ec) / file.filename();
  if (const std::string why = programFile(real); !why.empty()) return fail(why);
  if (::access(parent.c_str(), W_OK | X_OK) != 0)
    return fail("the directory " + parent.string() + " is not writable (" + host::fileFailureCause(errno, parent.string()) + ")");
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return fail("the file is not writable");
  return host::Status();
}

void requireOutputPath(const std::string& path) {
  const host::Status status = checkOutputPath(path);
  if (!status) throw OutputPathError(status.message());
}

}  // namespace taxslip::app
