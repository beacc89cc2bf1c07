// File: host/runtime/output_file.cpp
//
// Writing a file whole through a temporary file and a rename.
#include "host/runtime/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace host {

namespace {

// The directory part of `path` ("." for a bare name) and its last component.
std::pair<std::string, std::string> splitPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  // "/a.pdf" gives "/" and "a.pdf". A trailing slash gives an empty name, which `create` refuses.
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

Status refused(const std::string& path, const std::string& why) {
  return Status(StatusCode::Refused, "cannot write " + path + ": " + why);
}

// A name for the temporary file beside `name`, unlikely to be taken.
std::string temporaryName(const std::string& directory, const std::string& name) {
  // The counter separates calls within one process; the process id and random seed separate
  // processes writing into the same directory.
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  return directory + "/." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
         std::to_string(counter++);
}

// Syncs a directory so that a rename in it survives a crash; a file system
// that cannot sync directories is not an error.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string fileFailureCause(int error, const std::string& directory) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "no space left on the device";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOENT:
    case ENOTDIR: return "no directory " + directory;
    case EFBIG: return "the file is too large";
    case EIO: return "input/output error";
    default: return std::strerror(error);
  }
}

Status checkOutputTarget(const std::string& path) {
  if (path.empty()) return Status(StatusCode::Refused, "cannot write a file without a name");
  struct stat st {};
  // `lstat` looks at the link itself; `stat` would follow it and the symbolic link test below
  // could not succeed.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::ok();  // a new name (a missing directory shows on creating)
    return refused(path, fileFailureCause(errno, splitPath(path).first));
  }
  if (S_ISLNK(st.st_mode)) return refused(path, "it is a symbolic link");
  if (S_ISDIR(st.st_mode)) return refused(path, "it is a directory");
  if (S_ISFIFO(st.st_mode)) return refused(path, "it is a FIFO, not a regular file");
  if (!S_ISREG(st.st_mode)) return refused(path, "it is not a regular file");
  return Status::ok();
}

Result<std::unique_ptr<OutputFile>> OutputFile::create(const std::string& path) {
  if (Status target = checkOutputTarget(path); !target) return target;
  const auto [directory, name] = splitPath(path);
  if (name.empty()) return refused(path, "it is a directory");
  // The new file gets the usual permissions (the umask applies), or the
  // previous file's.
  struct stat previous {};
  // Remembers the old file's mode now, because the rename in `commit` puts a different file under
  // that name.
  const bool replacing = ::stat(path.c_str(), &previous) == 0;
  // Only a name already taken is worth another attempt; any other error would not be cured by a
  // new name and ends the loop.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = temporaryName(directory, name);
    // O_EXCL makes the open fail if the name exists, so another file's contents are never
    // overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      // `fchmod` is not subject to the umask, so the previous mode is copied exactly. Its failure
      // is ignored and does not stop the write.
      if (replacing) (void)::fchmod(fd, previous.st_mode & 07777);
      return std::unique_ptr<OutputFile>(new OutputFile(path, std::move(temporary), fd));
    }
    if (errno != EEXIST) return refused(path, fileFailureCause(errno, directory));
  }
  return refused(path, "no temporary file could be made beside it");
}

OutputFile::OutputFile(std::string path, std::string temporary, int descriptor)
    : path_(std::move(path)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

OutputFile::~OutputFile() { discard(); }

Status OutputFile::fail(int error) {
  // Only the first failure is recorded. `error` arrives by value, so the close and unlink in
  // `discard` cannot change the cause reported.
  if (status_) status_ = Status(StatusCode::Io, "cannot write " + path_ + ": " + fileFailureCause(error, splitPath(path_).first));
  discard();
  return status_;
}

Status OutputFile::write(std::string_view data) {
  if (done_ || !status_) return status_;
  // `write` may accept fewer bytes than asked, so the loop drops what was taken and offers the
  // rest.
  while (!data.empty()) {
    const ssize_t n = ::write(descriptor_, data.data(), data.size());
    if (n < 0) {
      // A signal interrupted the call before anything was written; the same bytes are tried again.
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return status_;
}

Status OutputFile::commit() {
  if (done_ || !status_) return status_;
  // The data must reach the disk before the rename, or a crash could leave the target name on a
  // file with missing contents.
  if (::fsync(descriptor_) != 0) return fail(errno);
  // The member is cleared before closing, so if `close` fails, `discard` does not close the same
  // descriptor number again.
  const int fd = std::exchange(descriptor_, -1);
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) return fail(errno);
  // Set only after the rename succeeds: `discard` returns at once when it is set, so setting it
  // earlier would leave the temporary file behind on failure. From here it stops the destructor
  // from unlinking.
  done_ = true;
  // The target is already replaced at this point, so a failed directory sync does not change the
  // answer.
  syncDirectory(splitPath(path_).first);
  return status_;
}

void OutputFile::discard() {
  // Makes repeated calls harmless: the destructor calls this again after `fail` or `commit`.
  if (done_) return;
  done_ = true;
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  ::unlink(temporary_.c_str());
}

Status writeOutputFile(const std::string& path, std::string_view data) {
  auto file = OutputFile::create(path);
  if (!file) return file.status();
  // Each early return destroys `file`, whose destructor removes any temporary file still there.
  if (Status written = file.value()->write(data); !written) return written;
  return file.value()->commit();
}

}  // namespace host
