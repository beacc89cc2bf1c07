// File: host/vars/data_folder.cpp
//
// Finding the program's data folder (see data_folder.h).
#include "host/vars/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

// Keeps the choice of folder in a function of its two arguments alone, which the process-wide
// lookup feeds from the environment and the program's link.
std::string dataFolderFor(const char* override, const std::string& executable) {
  if (override && *override) return override;
  if (executable.empty()) return "";
  const std::filesystem::path program(executable);
  // Two parents up: /opt/bin/taxslip gives /opt, hence /opt/share/taxslip.
  return (program.parent_path().parent_path() / "share" / "taxslip").string();
}

std::string findDataFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A failed link read passes an empty path, so the override still counts.
  return dataFolderFor(std::getenv(kDataFolderVariable), ec ? std::string() : program.string());
}

}  // namespace host
