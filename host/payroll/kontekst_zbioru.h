// File: host/payroll/kontekst_zbioru.h
//
// `KONTEKSTZBIORU`, table contexts. A context is a span of the program's
// run in which tables are opened; its class operation `zamknijWszystkie`
// closes every table opened in the current context that is still open, and
// no other: tables that were open when the context began stay open.
//
// A context begins with a `KONTEKSTZBIORU::Scope` and ends with it (scopes
// nest; the innermost is current). Where no scope was begun, the current
// context is the host's whole session, and `zamknijWszystkie` closes every
// open table. The host begins a context around each call into the library
// that may close all tables of its context, so that its own open tables
// survive the call:
//
//   {
//     host::KONTEKSTZBIORU::Scope context;
//     ... OTWORZZBIOR("Pracow") ... KONTEKSTZBIORU::zamknijWszystkie();
//   }
#pragma once

#include <string>
#include <vector>

#include "host/runtime/object.h"

namespace host {

class WorkArea;

class KONTEKSTZBIORU : public Object {
  TAXSLIP_CLASS(KONTEKSTZBIORU)
 public:
  // Closes the tables of the current context (see above).
  static void zamknijWszystkie();

  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
};

}  // namespace host
