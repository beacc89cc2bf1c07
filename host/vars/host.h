// File: host/vars/host.h
//
// `Host`, the one host application of the process: its shared variables, its
// settings, its clock, the user (`UiDriver`) and the per-host state of each
// host library (`service<T>()`). The library reaches it as `host::current()`,
// as it reaches the real host's variables; a test makes a fresh one with
// `HostScope`, which restores the previous host when it ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/runtime/date.h"
#include "host/vars/host_variables.h"
#include "host/vars/ui_driver.h"

namespace host {

// Settings of this host stand-in that tests and the command may change.
struct HostSettings {
  // Whether a record table is kept in the host's SQL store (`XDLISSQLTABLE`).
  bool recordTablesAreSql = false;
  // The core library's network-version answer (`SIEC():wersjaSieciowa`).
  bool networkVersion = false;
  // The base address of the e-declaration namespaces.
  std::string namespaceBase = "http://crd.gov.pl";
  // The tax authority's e-declaration server, under which the oldest
  // declarations (without a namespace of their own) name their schema.
  std::string schemaServer = "http://e-deklaracje.mf.gov.pl";
  // The program's data folder (data_folder.h: found from the environment or
  // the program's own place unless the command or a test points elsewhere);
  // the page templates and the official code lists lie inside it.
  std::string dataFolder;
  std::string templateFolder() const { return dataFolder + "/templates"; }
  std::string schemaFolder() const { return dataFolder + "/schemas"; }
};

// Base of the per-host state of a host library.
class Service {
 public:
  virtual ~Service();
};

class Host : public HostVariables {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  HostSettings settings;

  // Today's date: the system clock unless a test or the command set it.
  Date today() const;
  void setToday(std::optional<Date> date) { today_ = date; }

  // The user. The host owns a recording driver until another is installed;
  // an installed driver must outlive its use.
  UiDriver& ui() { return *ui_; }
  void setUi(UiDriver* driver) { ui_ = driver ? driver : &recording_; }
  RecordingUiDriver& recordingUi() { return recording_; }

  // The state of a host library, made on first use (T is constructible from
  // Host&) and destroyed with the host, latest first.
  template <typename T>
  T& service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    order_.push_back(typeid(T));
    services_.emplace(typeid(T), std::move(made));
    return ref;
  }

 private:
  std::optional<Date> today_;
  RecordingUiDriver recording_;
  UiDriver* ui_ = &recording_;
  std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> order_;
};

// The host of this process. Throws std::logic_error when none is set up.
Host& current();

// Makes a fresh host current for its lifetime.
class HostScope {
 public:
  HostScope();
  ~HostScope();
  HostScope(const HostScope&) = delete;
  HostScope& operator=(const HostScope&) = delete;
  Host& host() { return *host_; }
  Host* operator->() { return host_.get(); }

 private:
  std::unique_ptr<Host> host_;
  Host* previous_;
};

}  // namespace host
