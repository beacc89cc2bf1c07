// File: host/templates/template_store.h
//
// `TemplateStore`, the host's named store of page templates: per host, it
// loads a template by name from the templates of the data folder
// (host::current().settings.templateFolder(), host/vars/data_folder.h), lays
// it out once and keeps it for later calls.
//
// A template "NAME" is the field table fields/NAME.tsv of that directory. The
// names in use: "PIT11-<variant>-<page>" for the PIT-11 pages (variants 17 to
// 27), and "ORDZU-V2", "ORDZU-V2V2012", "ORDZU-V3" for the ORD-ZU attachment
// page of each attachment generation.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/runtime/status.h"
#include "host/templates/page_template.h"
#include "host/vars/host.h"

namespace host {

class TemplateStore : public Service {
 public:
  explicit TemplateStore(Host& host) : host_(host) {}

  // The template `name`. Fails with NotFound naming the file when there is no
  // such template, with Invalid for a name that is not made of letters, digits
  // and "-" (so a name can never reach outside the directory), and with
  // Invalid/Io for a table that cannot be read. A loaded template stays valid
  // for the life of the host.
  Result<const PageTemplate*> load(std::string_view name);

  // Forgets the loaded templates (after the data folder changed).
  void clear() { loaded_.clear(); }

 private:
  Host& host_;
  std::map<std::string, std::unique_ptr<PageTemplate>, std::less<>> loaded_;
};

// Loads the template `name` from `directory` without a host (for tools and
// tests); the same rules as TemplateStore::load.
Result<PageTemplate> loadTemplateFile(const std::string& directory, std::string_view name);

}  // namespace host
