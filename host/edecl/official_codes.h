// File: host/edecl/official_codes.h
//
// The official code lists of the tax authority: tax offices and countries,
// read at run time from the published type schemas (their xsd:enumeration
// values and documentation) with libxml2. The lists are a per-host service;
// the schema folder is by default the schemas of the host's data
// folder (HostSettings::schemaFolder). Newer lists come first: a code's name is the one
// of the newest list that has it; an office code is valid when any list has
// it (declarations of past years use the list of their year).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/runtime/status.h"
#include "host/vars/host.h"

namespace host {

class OfficialCodeLists : public Service {
 public:
  explicit OfficialCodeLists(Host& host) : host_(host) {}

  // Changes the schema folder; the lists are read again on next use.
  void setSchemaFolder(std::string folder);
  std::string schemaFolder() const;

  // Reads the lists once; a clear Status naming every list file that could
  // not be read (what could be read is kept and answered all the same).
  const Status& read();

  // For a step that must not go on without every list (writing or showing a
  // declaration): throws DataFolderError with read()'s message when a list
  // could not be read.
  void require();

  // Office and country names by code (whatever lists could be read: empty
  // maps when none).
  const std::map<std::string, std::string>& offices();
  const std::map<std::string, std::string>& countries();

 private:
  Host& host_;
  std::optional<std::string> schemaFolder_;
  bool loaded_ = false;
  Status status_;
  std::map<std::string, std::string> offices_;
  std::map<std::string, std::string> countries_;
};

// Reads the enumerations of one schema file into `out` (existing codes are
// kept); a Status naming the file when it cannot be read.
Status readEnumerations(const std::string& file, std::map<std::string, std::string>& out);

}  // namespace host
