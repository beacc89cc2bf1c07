// File: host/runtime/output_file.h
//
// `OutputFile`: a file that the program writes for the user (a PDF, an XML
// document, a picture), written whole or not at all. The bytes go into a
// temporary file in the target's own directory; `commit` flushes them to the
// disk and renames the temporary file over the target only when every write
// worked, so that a full disk, a read-only or missing directory or a stop
// half-way leaves the previous file as it was and no temporary file behind.
//
// The target must be a regular file or a new name: a symbolic link, a
// directory, a FIFO or a device is refused before anything is made (writing
// through a link would overwrite whatever it points to; a FIFO would block).
// Every failure names the file and its cause in plain words ("no space left
// on the device", "the file system is read-only", "no directory ...").
//
//   auto file = OutputFile::create(path);
//   if (!file) return file.status();
//   (void)file.value()->write(data);
//   return file.value()->commit();
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/runtime/status.h"

namespace host {

class OutputFile {
 public:
  // Makes the temporary file for `path`; a Status naming `path` and the cause
  // when the target is refused or the directory cannot take a file.
  static Result<std::unique_ptr<OutputFile>> create(const std::string& path);

  ~OutputFile();  // removes the temporary file unless committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& path() const { return path_; }

  // Appends `data`. After a failure nothing more is written and every later
  // call (and `commit`) answers the first failure.
  Status write(std::string_view data);
  // Flushes the bytes to the disk and renames the temporary file over the
  // target; on any failure the temporary file is removed and the target left
  // as it was. Once only: a second call answers the first one's status.
  Status commit();
  // Removes the temporary file; the target is left as it was.
  void discard();

 private:
  OutputFile(std::string path, std::string temporary, int descriptor);
  Status fail(int error);

  std::string path_;
  std::string temporary_;
  int descriptor_ = -1;
  bool done_ = false;
  Status status_;
};

// Writes `data` into `path` through an OutputFile.
Status writeOutputFile(const std::string& path, std::string_view data);

// Ok when `path` can be the target of an OutputFile: not empty, and a regular
// file or a name that does not exist yet (checked without following a final
// symbolic link). Otherwise Refused, "cannot write PATH: why".
Status checkOutputTarget(const std::string& path);

// The cause of a failed file operation (an errno value) in plain words;
// `directory` is named for a missing directory.
std::string fileFailureCause(int error, const std::string& directory);

}  // namespace host
