// File: host/vars/host.cpp
//
// The process's host, its clock and the recording user.
#include "host/vars/host.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "host/vars/data_folder.h"

namespace host {

namespace {
// Holds the process's current host in one pointer that scopes swap and restore like a stack, so
// nested scopes must end in reverse order; library code reaches the clock, user and services
// through it.
Host* currentHost = nullptr;
}

Service::~Service() = default;

UiDriver::~UiDriver() = default;

void RecordingUiDriver::message(MessageKind kind, std::string_view text) {
  messages.push_back({kind, std::string(text)});
}

bool RecordingUiDriver::question(std::string_view text) {
  questions.emplace_back(text);
  return answer;
}

std::optional<std::string> RecordingUiDriver::choosePrinter(std::string_view) { return printerFile; }

std::optional<std::string> RecordingUiDriver::chooseOutputFile(std::string_view) { return outputFile; }

Host::Host() { settings.dataFolder = findDataFolder(); }

// service() lists a type only after its constructor returns, so a service requested by that
// constructor stands earlier.
Host::~Host() {
  // Later services may use earlier ones: destroy them latest first.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) services_.erase(*it);
}

Date Host::today() const {
  if (today_) return *today_;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 121 and 0 mean January 2021.
  return Date::of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

Host& current() {
  if (!currentHost) throw std::logic_error("no host is set up");
  return *currentHost;
}

HostScope::HostScope() : host_(std::make_unique<Host>()), previous_(currentHost) { currentHost = host_.get(); }

HostScope::~HostScope() {
  // Runs before host_ is destroyed, so service destructors calling current() don't get the dying
  // host.
  currentHost = previous_;
}

}  // namespace host
