// File: host/payroll/internal/directory_watch.h
//
// `DirectoryWatches`, the process's one kernel file-change notification
// instance, shared by the payroll stores of every host in the process. It is
// opened at its first use and kept until the process ends: closing an
// instance that held watches waits until the kernel has retired them (many
// milliseconds), a wait that every host would otherwise pay when it ends.
//
// A listener watches a directory; `poll` reads the pending events and hands
// each to the listeners of its directory (to every listener when the
// kernel's queue overflowed). A directory's watch is removed when its last
// listener leaves. Used from the hosts' thread, as the hosts are.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host::payroll_internal {

class DirectoryListener {
 public:
  // A file of the directory changed: written, made, removed or renamed.
  virtual void fileChanged(std::string_view name) = 0;
  // Changes may have been missed (the kernel's queue overflowed).
  virtual void changesMissed() = 0;
  // The watch ended (the directory was removed or moved): no more events
  // come for it, and the listener no longer counts as watching it.
  virtual void watchEnded() = 0;

 protected:
  ~DirectoryListener() = default;
};

class DirectoryWatches {
 public:
  // The process's instance.
  static DirectoryWatches& process();

  // Watches `directory` for `listener`; the watch's number, or -1 when none
  // can be set (no such directory, no notification available).
  int watch(const std::string& directory, DirectoryListener& listener);
  // Ends `listener`'s watch number `watch` (from `watch`).
  void unwatch(int watch, DirectoryListener& listener);
  // Hands the pending events to their listeners.
  void poll();

 private:
  DirectoryWatches();
  int notify_ = -1;
  std::unordered_map<int, std::vector<DirectoryListener*>> listeners_;
};

}  // namespace host::payroll_internal
