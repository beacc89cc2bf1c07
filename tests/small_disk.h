// File: tests/small_disk.h
//
// `SmallDisk`: a fresh tmpfs of a few kilobytes mounted for one test, to see
// how a write behaves when the disk is full (and, remounted read-only, on a
// read-only file system). Mounting needs root; a test skips when `mounted()`
// is false.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace taxslip_test {

class SmallDisk {
 public:
  explicit SmallDisk(size_t bytes) {
    char pattern[] = "/tmp/taxslip-small-disk-XXXXXX";
    if (!::mkdtemp(pattern)) return;
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    if (!path_.empty()) ::rmdir(path_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& path() const { return path_; }
  // Makes the file system read-only (true when it worked).
  bool makeReadOnly() {
    return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace taxslip_test
