// File: tests/editions/common/edeclaration/fixture.h
//
// A fresh host over the sample office (business ALFA) in the year of one
// edition, V25 (2019), V26 (2020), V27 (2021) or V24 (2018), with the entry's and the
// edition's exported functions, its e-declaration included, the host's main
// window and form buttons. `EdCase` holds what tells the editions'
// declarations apart; the tests run over its rows (every edition, or those
// that number their boxes alike and whose entries create the declaration).
// An edition's own tests (tests/editions/V27/edeclaration) use the same
// fixture with its row alone. Helpers open an employee's form, fill it box
// by box as the user types (so that FormData and the stored form follow),
// and build a declaration from what is open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editions/common/collective_forms/edeclaration.h"
#include "editions/common/exported_names.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/ui/form_button.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace collective_edecl_test {

using namespace host;
using taxslip::editions::Exported;
using taxslip::editions::CollectiveFormDeclaration;

// One box of a filled form: (box, cell, text); cell 0 for a one-field box.
// The tests number boxes as V25 does; an edition without a box map (V24)
// says where each such box lies on its pages.
struct Box {
  int box, cell;
  std::string text;
};

struct PageField {
  int page, field;
};
// The box V25 numbers so, on the pages of an edition without a box map.
using FieldOfBox = PageField (*)(int box, int cell);
// V24's post office, a field that V25's form does not have.
inline constexpr int kPostOfficeBox = 1000;

struct EdCase {
  const char* label;  // "V26": the exported names end in it
  int year;
  const char* variant;
  const char* systemCode;            // in the form-code element of both
  const char* collectiveSystemCode;  // PobierzKodSystemowy of a collective one
  const char* singleVersion;
  const char* collectiveVersion;
  const char* singlePath;  // the form namespace under the base address
  const char* collectivePath;
  bool kusex;  // the root declares "xmlns:kusex" after "xmlns:zzu"
  void (*registerEdition)(ExportTable&);
  std::vector<Box> amounts;  // the amount boxes a filled form holds beyond boxes 29 to 33
  const char* noBoxMap;      // the runtime error of a build while FMapa holds no box map
  FieldOfBox fieldOf = nullptr;       // nullptr: the edition's box map
  std::vector<Box> foreignExtras = {};  // what a foreign taxpayer's form holds besides (V24: a limited obligation)
  const char* obligationBox = "11";     // the box of the kind of tax obligation, as its remark names it
};

std::string caseName(const ::testing::TestParamInfo<EdCase>& info);
void PrintTo(const EdCase& c, std::ostream* os);
// V25, V26 and V27, in this order.
extern const EdCase kCases[3];
// V24, whose boxes are page fields.
extern const EdCase kCaseV24;

// The rows the tests run over: every edition; V25 and V26, which number their
// boxes alike and whose entries create the declaration; V27 alone.
inline auto everyEdition() { return ::testing::ValuesIn(kCases); }
inline auto editionsOf2019And2020() { return ::testing::ValuesIn(kCases, kCases + 2); }
inline auto editionV27() { return ::testing::Values(kCases[2]); }
inline auto editionV24() { return ::testing::Values(kCaseV24); }

// A complete, valid form of one employee in the edition's year: payer the
// firm ALFA, the taxpayer with a PESEL, a Polish address and a few amounts
// (the edition's `amounts` last).
std::vector<Box> filledForm(const EdCase& c, const std::string& surname, const std::string& firstName,
                            const std::string& pesel);

class CollectiveEDeclarationTest : public ::testing::TestWithParam<EdCase>, protected taxslip_test::SampleOfficeHost {
 protected:
  CollectiveEDeclarationTest();
  ~CollectiveEDeclarationTest() override;

  const EdCase& ed() const { return GetParam(); }
  // An exported name of the edition.
  std::string name(taxslip::editions::Exported function) const;
  // Opens record n of PRACOW in the edition's window (true when it opened).
  bool open(double record);
  // The user types into boxes of the open form.
  void fill(const std::vector<Box>& boxes);
  // The same as writes into the pages only (no change handling), for fields
  // the NIP/PESEL choice keeps closed to entry.
  void put(const std::vector<Box>& boxes);
  // Saves the open form into its employee's record.
  void save();
  // A new declaration of the edition (through its class function), built
  // from the open form.
  std::shared_ptr<CollectiveFormDeclaration> make();
  std::shared_ptr<CollectiveFormDeclaration> build(bool collective = false);
  std::string xml(CollectiveFormDeclaration& d);

  FORMMAPA& map() { return *host().FMapa.as<FORMMAPA>(); }
  std::vector<std::string> failures();
  std::string writePath(const std::string& name) const { return (office / name).string(); }

};

// Names of the positions P_n held by a target, in their order.
std::vector<std::string> positionNames(const EDeklaracjaCel& cel);
// The text of a position ("<none>" when it is absent).
std::string position(const EDeklaracjaCel& cel, const std::string& name);

}  // namespace collective_edecl_test
