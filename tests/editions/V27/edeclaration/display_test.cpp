// File: tests/editions/V27/edeclaration/display_test.cpp
//
// The e-declaration button's menu and entries of edition V27, which in this
// edition only say that the schemas are not available yet (the display name
// and window rows, which V27 shares with V25 and V26, are tested in
// tests/editions/common/edeclaration over every edition's row).
#include <gtest/gtest.h>

#include "editions/V27/edition_v27.h"
#include "host/exports/exports.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/common/edeclaration/fixture.h"

namespace collective_edecl_test {
namespace {

using V27Entries = CollectiveEDeclarationTest;

// The e-declaration button's menu and the two entries.
TEST_P(V27Entries, EntriesOnlySayTheSchemasAreNotAvailable) {
  const std::string text(taxslip::v27::edition().edeclarationUnavailable);
  EXPECT_EQ(text,
            "W chwili przygotowywania tej wersji programu nie były dostępne nowe wersje schem dla e-deklaracji.\r\n\r\n"
            "E-deklaracja dla tego formularza będzie dostępna wkrótce");
  ASSERT_TRUE(open(1));
  fill({{16, 0, "Zmieniony"}});
  const Value chosen = Value::array({7, 8});
  host().aPit11WieluPracownikow = chosen;
  const Value formData = host().FormData;
  struct Row {
    const char* script;
    size_t messages;
  };
  const Row rows[] = {
      {"in menu: choose \"Dla tego pracownika\"", 1},
      {"in menu: choose 2", 1},
      {"in menu: dismiss", 0},
  };
  edecl->owner = host().OknoFormularza;
  edecl->position = {120, 40};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    ScriptedUiDriver user(row.script);
    host().setUi(&user);
    exports().call("URUCHOMPIT11V27ED", {Value(edecl)});
    HostLoop::run();
    user.finish();
    size_t shown = 0;
    for (const UiEvent& e : user.transcript()) {
      if (e.kind == UiEvent::Kind::MenuShown) {
        EXPECT_EQ(e.items, (std::vector<std::string>{"Dla tego pracownika", "Zbiorcza e-deklaracja dla wielu"}));
      }
      if (e.kind == UiEvent::Kind::Message) {
        ++shown;
        EXPECT_EQ(e.text, text);
        EXPECT_EQ(e.messageKind, MessageKind::Failure);
      }
    }
    EXPECT_EQ(shown, row.messages);
    EXPECT_EQ(host().aPit11WieluPracownikow, chosen);
    EXPECT_EQ(map().T(16), "Zmieniony");
    EXPECT_EQ(host().TaxslipPracownik, 1);
    host().setUi(nullptr);
  }
  // Called directly, each entry shows the message once.
  const size_t before = failures().size();
  exports().call("URUCHOMPIT11V27EDDLAJEDNEGO");
  exports().call("URUCHOMPIT11V27EDDLAWIELU");
  ASSERT_EQ(failures().size(), before + 2);
  EXPECT_EQ(failures().back(), text);
}

INSTANTIATE_TEST_SUITE_P(V27, V27Entries, editionV27(), caseName);

}  // namespace
}  // namespace collective_edecl_test
