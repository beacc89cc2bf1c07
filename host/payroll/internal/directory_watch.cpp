// File: host/payroll/internal/directory_watch.cpp
//
// The process's file-change notification on inotify (see directory_watch.h).
#include "host/payroll/internal/directory_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>

namespace host::payroll_internal {

DirectoryWatches::DirectoryWatches() : notify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

DirectoryWatches& DirectoryWatches::process() {
  // Never destroyed: the kernel closes the instance when the process ends.
  static DirectoryWatches* const instance = new DirectoryWatches();
  return *instance;
}

int DirectoryWatches::watch(const std::string& directory, DirectoryListener& listener) {
  if (notify_ < 0) return -1;
  // Content changes only: opening a table (by any reader) touches its log's
  // attributes, which is no change. A directory watched already answers
  // the watch it has.
  const int wd = inotify_add_watch(notify_, directory.c_str(),
                                   IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                       IN_MOVE_SELF | IN_ONLYDIR);
  if (wd >= 0) listeners_[wd].push_back(&listener);
  return wd;
}

void DirectoryWatches::unwatch(int watch, DirectoryListener& listener) {
  auto it = listeners_.find(watch);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  if (auto at = std::find(list.begin(), list.end(), &listener); at != list.end()) list.erase(at);
  if (!list.empty()) return;
  listeners_.erase(it);
  inotify_rm_watch(notify_, watch);
}

void DirectoryWatches::poll() {
  if (notify_ < 0 || listeners_.empty()) return;
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(notify_, buffer, sizeof buffer);
    if (n <= 0) return;  // nothing pending (EAGAIN)
    for (ssize_t at = 0; at < n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      if (ev->mask & IN_Q_OVERFLOW) {
        for (auto& [wd, list] : listeners_)
          for (DirectoryListener* l : list) l->changesMissed();
        continue;
      }
      auto it = listeners_.find(ev->wd);
      if (it == listeners_.end()) continue;  // a watch ended before its events were read
      if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
        // The directory itself went away: no notification any more.
        const std::vector<DirectoryListener*> ended = std::move(it->second);
        listeners_.erase(it);
        if (!(ev->mask & IN_IGNORED)) inotify_rm_watch(notify_, ev->wd);
        for (DirectoryListener* l : ended) l->watchEnded();
        continue;
      }
      const std::string_view name = ev->len ? std::string_view(ev->name) : std::string_view();
      for (DirectoryListener* l : it->second) l->fileChanged(name);
    }
  }
}

}  // namespace host::payroll_internal
