// File: tests/editions/V27/edeclaration/display_test.cpp
//
// The declaration's display name and window rows, and the e-declaration
// button's menu and entries, which in this edition only say that the schemas
// are not available yet.
#include <gtest/gtest.h>

#include "editions/V27/edeclaration_entries.h"
#include "fixture.h"
#include "host/exports/exports.h"
#include "host/runtime/text.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"

namespace v27ed_test {
namespace {

std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej> taxpayer(EDeklaracjaPit11v27& d) {
  return std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d.oPodatnik->oOsoba);
}

TEST_F(V27EDeclarationTest, DisplayName) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  struct Row {
    const char* what;
    std::vector<Box> boxes;
    std::function<void(EDeklaracjaPit11v27&)> change;
    bool collective;
    const char* name;
  };
  const Row rows[] = {
      {"NIP, correction", {{7, 0, "2"}, {12, 1, "0"}, {12, 2, "526-000-12-46"}}, nullptr, false,
       "PIT-11 dla 5260001246 Kowalski Jan korekta"},
      {"PESEL", {{7, 0, "1"}, {12, 1, "1"}}, nullptr, false, "PIT-11 dla 80031512345 Kowalski Jan"},
      {"neither", {}, [](EDeklaracjaPit11v27& d) { taxpayer(d)->cPESEL = " "; }, false, "PIT-11 Kowalski Jan"},
      {"no first name", {{17, 0, ""}}, nullptr, false, "PIT-11 dla 80031512345 Kowalski"},
      {"no header", {}, [](EDeklaracjaPit11v27& d) { d.oNaglowek.reset(); }, false, "Nieokreślony"},
      {"no form code", {}, [](EDeklaracjaPit11v27& d) { d.oNaglowek->oKodFormularza.reset(); }, false, "Nieokreślony"},
      {"collective correction", {{7, 0, "2"}}, nullptr, true, "PIT-11Z korekta"},
  };
  host().aPit11WieluPracownikow = Value::array({1});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    put(row.boxes);
    auto d = build(row.collective);
    if (row.change) row.change(*d);
    EXPECT_EQ(d->PobierzKodNazwe(), row.name);
    put({{17, 0, "Jan"}});
  }
}

TEST_F(V27EDeclarationTest, WindowRowsOfSingleAndCollective) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  save();
  auto single = build();
  EXPECT_EQ(single->aUwagi.size(), 0u);
  EDeklaracjaWiersze w;
  single->WypelnijWierszeIntefejsu(w);
  std::vector<std::string> lines = w.tekst();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "opis: Rok | Urząd Skarbowy");
  EXPECT_EQ(lines[1].substr(0, 13), "pole: 2021 | ");
  EXPECT_NE(lines[1].find("1471"), std::string::npos);
  EXPECT_EQ(lines[2], "opis: Cel złożenia");
  EXPECT_EQ(lines[4], "opis: Płatnik/Składający");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "opis: Uwagi"), 0) << "no remarks, no rows for them";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "opis: Podatnik"), lines.end());

  // Three employees, two remarks each; purpose 2.
  for (double r : {2.0, 4.0}) {
    ASSERT_TRUE(open(r));
    fill(filledForm("Osoba" + trim(numberToText(r)), "Imię", ""));
    fill({{7, 0, "2"}, {12, 3, ""}, {11, 0, ""}});
    save();
  }
  host().aPit11WieluPracownikow = Value::array({2, 4, 1});
  auto collective = build(true);
  ASSERT_EQ(collective->aUwagi.size(), 4u);
  EXPECT_EQ(collective->aUwagi[0], "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Osoba2 Imię");
  EDeklaracjaWiersze wz;
  collective->WypelnijWierszeIntefejsu(wz);
  lines = wz.tekst();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "opis: PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.");
  EXPECT_EQ(wz.wiersze()[0].elementy[0].flaga, Value(false));
  EXPECT_EQ(lines[1], "opis: Rok") << "no tax office in a collective declaration";
  EXPECT_EQ(lines[2], "pole: 2021");
  auto uwagi = std::find(lines.begin(), lines.end(), "opis: Uwagi");
  ASSERT_NE(uwagi, lines.end());
  EXPECT_EQ(*(uwagi + 1), "pole: Brakujący PESEL i NIP uzupełniony dziewiątkami dla Osoba2 Imię");
  EXPECT_EQ(*(uwagi + 4), "pole: Pole 11 nie zostało wypełnione dla Osoba4 Imię");
  EXPECT_EQ(*(uwagi + 5), "opis: Liczba podatników");
  EXPECT_EQ(lines[lines.size() - 2], "opis: Liczba podatników");
  EXPECT_EQ(lines.back(), "pole: 3");
}

// The e-declaration button's menu and the two entries.
TEST_F(V27EDeclarationTest, EntriesOnlySayTheSchemasAreNotAvailable) {
  const std::string text = taxslip::v27::komunikatBrakuSchem();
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

TEST_F(V27EDeclarationTest, ClassFunctionsAnswerTheirClassObjects) {
  struct Row {
    const char* function;
    const char* name;
    const char* base;
  };
  const Row rows[] = {
      {"EDEKLARACJAPIT11V27", "EDeklaracjaPit11v27", "EDeklaracja"},
      {"EDEKLARACJANAGLOWEKPIT11V27", "EDeklaracjaNaglowekPit11v27", "EDeklaracjaNaglowek"},
      {"EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27", "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27",
       "EDeklaracjaIdentyfikatorOsobyFizycznej"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.function);
    Value a = exports().call(row.function);
    Value b = exports().call(row.function);
    auto cls = a.as<ClassObject>();
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls.get(), b.as<ClassObject>().get()) << "one class object";
    EXPECT_EQ(cls->name(), row.name);
    EXPECT_TRUE(cls->isDerivedFrom(row.base));
    ObjectRef instance = cls->New();
    EXPECT_EQ(instance->className(), row.name);
  }
  auto id = std::dynamic_pointer_cast<taxslip::v27::EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>(
      taxslip::v27::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27().New());
  id->cZagranicznyNrID_Wartosc = "X";
  id->cNazwisko = "N";
  id->Init();
  EXPECT_EQ(id->cZagranicznyNrID_Wartosc, "");
  EXPECT_EQ(id->cNazwisko, "");
}

}  // namespace
}  // namespace v27ed_test
