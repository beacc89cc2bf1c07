// File: host/table/paths.h
//
// The path layer: maps the paths that the library builds the way the host's
// platform spells them ("\" separators, any letter case, doubled or trailing
// separators, an optional drive letter) onto this host's office layout:
//
//   office directory (KatalogBiura)
//     business directory (KatalogKorzenia)
//       year directory "2020" (KatalogDanych, the data directory)
//         one SQLite file per table, named by the table in lower case: pracow.sqlite
//
// Every component is matched case-insensitively (Polish letters included)
// against what exists. A path never escapes the host's own directories: once
// resolved (".." and symbolic links followed) it must lie inside the office
// directory or the program directory (KatalogBiura, KatalogProgramu; when no
// office directory is set, KatalogKorzenia or KatalogDanych stand for it; when
// none is set at all, nothing is confined). A path outside them counts as
// missing: it is neither a file nor a directory and no table opens there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The data-file extension of the tables, without its point ("Firma." + it).
inline constexpr std::string_view kDataFileExtension = "sqlite";

// The real path that `path` names, with the existing components spelled as on
// disk and the missing ones as given; nothing when it leaves the host's
// directories or is empty.
std::optional<std::string> resolveHostPath(std::string_view path);

// Whether `path` (resolved as above) is an existing directory / regular file.
bool isDirectory(std::string_view path);
bool isFile(std::string_view path);

struct DirectoryEntry {
  std::string name;
  bool directory = false;
};

// The entries of a directory matching the mask in the last component of
// `mask` ("*" any run, "?" one character, case-insensitive; "*.*" matches every
// name, as on the host's platform), directories included, sorted by name.
// "." and ".." are never listed. Empty when the directory is missing or
// outside the host's directories.
std::vector<DirectoryEntry> listDirectory(std::string_view mask);

// The file name of a table in a data directory: "pracow.sqlite" for "PRACOW".
std::string tableFileName(std::string_view tableName);

}  // namespace host
