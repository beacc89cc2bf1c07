// File: tests/editions/common/differences/edition_host.h
//
// One edition at work, for the tables that tell the editions apart: a copy
// of the sample office (made once per program) in the edition's year with
// the library's exported functions. For the preview of a signed
// declaration, a declaration of the edition's own class made by hand
// (payer, taxpayer, address and positions as the row needs them, so that
// nothing depends on the office's people), shown read-only as the host
// shows it, then refilled again as the window's re-read does. For the fill
// from payroll, the employee's form opened and the update dialog played as
// the user does. Page fields are reached by page and field, or by box and
// cell through the open form's box map, as `Spot` says.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editions/common/edition.h"
#include "host/edecl/companions.h"
#include "host/edecl/edeklaracja.h"
#include "tests/support/sample_office_host.h"

namespace taxslip_test {

// A page field of the open form: page and field, or (box > 0) a box and
// cell through FMapa (cell 0 for a box of one field); nothing when both are 0.
struct Spot {
  int box = 0, cell = 0;
  int page = 0, field = 0;
  bool used() const { return box != 0 || page != 0; }
};
constexpr Spot box(int b, int c = 0) { return {.box = b, .cell = c}; }
constexpr Spot field(int p, int f) { return {.page = p, .field = f}; }
// The k-th of four cells from `first`: the box's cell k, or the k-th field.
constexpr Spot nth(Spot first, int k) {
  return first.box != 0 ? box(first.box, k) : field(first.page, first.field + k - 1);
}

// Every edition of the library's list has a row of a table (`labels`, the
// rows' editions) or is named in `without`, the editions that lack the
// behaviour: a test failure names each edition that has neither, so a new
// edition is given its row.
void expectARowPerEdition(const std::vector<std::string_view>& labels, std::span<const std::string_view> without);
template <class Row, size_t N>
void expectARowPerEdition(const Row (&rows)[N], std::span<const std::string_view> without = {}) {
  std::vector<std::string_view> labels;
  for (const Row& row : rows) labels.push_back(row.label);
  expectARowPerEdition(labels, without);
}
// The editions without a preview of a signed declaration.
inline constexpr std::string_view kWithoutPreview[] = {"2009", "2011", "2012", "2013"};

// The edition of `label` from the library's list (a test failure when none).
const taxslip::editions::Edition& editionOf(std::string_view label);
// The accounting year the sample office opens `label` in.
int yearOf(std::string_view label);

class EditionHost : public OfficeHost {
 public:
  explicit EditionHost(std::string_view label);

  const taxslip::editions::Edition& edition() const { return edition_; }
  // A new declaration of the edition's class, with a firm payer (NIP
  // "5260250274") and a taxpayer by PESEL "80010154321" with a Polish
  // address; the rows change what they test.
  std::shared_ptr<host::EDeklaracja> declaration();
  // The taxpayer's identifier, of the edition's own class where it has one.
  host::EDeklaracjaIdentyfikatorOsobyFizycznej& taxpayer(host::EDeklaracja& d);
  void foreignAddress(host::EDeklaracja& d);
  void personPayer(host::EDeklaracja& d, const std::string& nip, const std::string& pesel);

  // Shows `d` read-only as the host does (false, with a test failure, when
  // the window did not open read-only).
  bool show(host::EDeklaracja& d);
  // The window's re-read: the preview's refill once more.
  void refill();

  // Opens the form of `record` of PRACOW (false, with a test failure, when
  // it did not open).
  bool open(double record);
  // The fill from payroll through the update dialog of the open form, every
  // question answered yes: the firm pays, or (partner > 0) the partner of
  // that record of WSPOLNIK.
  void fill(int partner);
  // The firm's full name in FIRMA becomes `name`.
  void nameTheFirm(const std::string& name);
  // Plays `script` with every question answered yes.
  void act(const std::string& script);
  // The first name and surname of the partner of `record` of WSPOLNIK.
  std::pair<std::string, std::string> partnerNames(int record);

  std::string text(Spot s);
  void put(Spot s, const std::string& text);

 private:
  std::string& at(Spot s);
  const taxslip::editions::Edition& edition_;
  bool made_;
};

}  // namespace taxslip_test
