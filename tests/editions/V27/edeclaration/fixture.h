// File: tests/editions/V27/edeclaration/fixture.h
//
// A fresh host over the sample office (business ALFA, year 2021) with the
// entry's and edition V27's exported functions, its e-declaration included,
// the host's main window and form buttons. Helpers open an employee's form,
// fill it box by box as the user types (so that FormData and the stored form
// follow), and build a declaration from what is open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editions/V27/edeclaration.h"
#include "host/form/form.h"
#include "host/ui/form_button.h"
#include "host/vars/host.h"

namespace v27ed_test {

using namespace host;
using taxslip::v27::EDeklaracjaPit11v27;

// One box of a filled form: (box, cell, text); cell 0 for a one-field box.
struct Box {
  int box, cell;
  std::string text;
};

// A complete, valid form of one employee: payer the firm ALFA, the taxpayer
// with a PESEL, a Polish address and a few amounts.
std::vector<Box> filledForm(const std::string& surname, const std::string& firstName, const std::string& pesel);

class V27EDeclarationTest : public ::testing::Test {
 protected:
  V27EDeclarationTest();
  ~V27EDeclarationTest() override;

  // Opens record n of PRACOW in the V27 window (true when it opened).
  bool open(double record);
  // The user types into boxes of the open form.
  void fill(const std::vector<Box>& boxes);
  // The same as writes into the pages only (no change handling).
  void put(const std::vector<Box>& boxes);
  // Saves the open form into its employee's record.
  void save();
  // A new declaration built from the open form.
  std::shared_ptr<EDeklaracjaPit11v27> build(bool collective = false);
  std::string xml(EDeklaracjaPit11v27& d);

  FORMMAPA& map() { return *host().FMapa.as<FORMMAPA>(); }
  Host& host() { return scope.host(); }
  std::vector<std::string> failures();
  std::string writePath(const std::string& name) const { return (office / name).string(); }

  std::filesystem::path office;
  HostScope scope;
  std::shared_ptr<FormButton> akt, edecl, druk;
};

// Names of the positions P_n held by a target, in their order.
std::vector<std::string> positionNames(const EDeklaracjaCel& cel);
// The text of a position ("<none>" when it is absent).
std::string position(const EDeklaracjaCel& cel, const std::string& name);

}  // namespace v27ed_test
