// File: host/edecl/interface_rows.h
//
// The rows of the e-declaration window, as the declaration and its subjects
// fill them (`NowyWierszOpisu`, `DodajOpis`, `NowyWierszPola`, `DodajPole`),
// recorded in order so that tests and the command can read what the window
// shows. `DeclarationWindows` (a per-host service) keeps every window that
// `Aktywuj` showed, latest last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/edecl/document_check.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host {

struct EDeklaracjaWiersz {
  enum class Kind { Caption, Field };
  struct Element {
    double x = 0;
    double width = 0;  // 0 for a caption
    std::string text;
    Value valid;  // a field's check result: nothing when none was given
    Value flag;   // the last, optional flag
  };
  Kind kind = Kind::Caption;
  std::vector<Element> elements;
};

class EDeklaracjaWiersze : public Object {
  TAXSLIP_CLASS(EDeklaracjaWiersze)
 public:
  void NowyWierszOpisu();
  // A caption in the current caption row (a row is started when none is open).
  void DodajOpis(double x, const Value& text, const Value& flag = {});
  void NowyWierszPola();
  // A value in the current value row; `value` of any kind is shown as text.
  void DodajPole(double x, double width, const Value& value, const Value& valid = {}, const Value& flag = {});

  const std::vector<EDeklaracjaWiersz>& rows() const { return rows_; }
  // The rows as plain lines, "caption|caption" and "value|value", for
  // transcripts; a field whose check is false is marked with "!".
  std::vector<std::string> text() const;

 private:
  void add(EDeklaracjaWiersz::Kind kind, EDeklaracjaWiersz::Element element);
  std::vector<EDeklaracjaWiersz> rows_;
};

// What one `Aktywuj` showed and did.
struct DeclarationWindow {
  std::string name;        // PobierzKodNazwe
  std::string systemCode;  // PobierzKodSystemowy
  std::vector<EDeklaracjaWiersz> rows;
  std::vector<std::string> text;
  std::string xml;         // the document written
  std::optional<std::string> file;  // the file written, nothing when cancelled or failed
  std::string writeError;           // why the file could not be written ("" otherwise)
  // What the tax authority is known to refuse in the document (written all
  // the same, as built).
  std::vector<RefusedPart> refused;
};

class DeclarationWindows : public Service {
 public:
  explicit DeclarationWindows(Host&) {}
  std::vector<DeclarationWindow> windows;
};

}  // namespace host
