// File: tests/support/scratch_folder.h
//
// `ScratchFolder`: a fresh folder of a test's own in the temporary folder
// ($TMPDIR, else /tmp), removed with all it holds when the object ends, so
// that a test leaves nothing behind, also when it fails (a failed assertion
// still ends the test's objects). Folders a test left closed to writing (a
// read-only office) are opened first, so that everything goes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace taxslip_test {

class ScratchFolder {
 public:
  // `tag` names the folder: "taxslip-TAG-XXXXXX".
  explicit ScratchFolder(std::string_view tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("taxslip-" + std::string(tag) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    namespace fs = std::filesystem;
    std::error_code ec, ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_directory(ignored) && !it->is_symlink(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // `name` inside the folder.
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace taxslip_test
