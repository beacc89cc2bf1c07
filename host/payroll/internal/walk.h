// File: host/payroll/internal/walk.h
//
// Helpers shared by the record enumerators: whether the host a walk started
// in is still the current one, and whether a work area is still open.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "host/table/tables.h"
#include "host/vars/host.h"

namespace host::payroll_internal {

// True when `host` is the current host (a walk outliving its host, or one
// ended under another host, touches nothing).
inline bool isCurrentHost(const Host* host) {
  try {
    return host && &current() == host;
  } catch (const std::logic_error&) {
    return false;
  }
}

// True when `area` is one of the open work areas (something else may have
// closed it, such as closing all tables of a context).
inline bool isOpenArea(const WorkArea* area) {
  if (!area) return false;
  const auto open = tables().openAreas();
  return std::find(open.begin(), open.end(), area) != open.end();
}

}  // namespace host::payroll_internal
