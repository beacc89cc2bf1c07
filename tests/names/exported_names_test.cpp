// File: tests/names/exported_names_test.cpp
//
// The exported names made from an edition's label, checked against names
// written out whole: the page functions carry the page before the label,
// and a label may end in a letter ("2015A").
#include <gtest/gtest.h>

#include "names/exported_names.h"

namespace taxslip::names {
namespace {

// Builds exported names from a label, a function and a page, and compares them with literals. The
// same rule is then checked at compile time through `kExportedName`, and the last test goes the
// other way, from a window entry's name back to its label. Together they hold the run-time names,
// the compile-time names and the parsing to one spelling.
TEST(ExportedNames, AreMadeFromTheLabel) {
  struct Case {
    std::string_view label;
    Exported function;
    // Used by MakePage, DrawPage and PageChange; the other rows pass 0, and no 0 appears in their
    // names for it.
    int page;
    const char* name;
  };
  // For MakePage, "2016" and page 3 give ZROBPIT11, then 3, then 2016. ShowPayerByKind has a fixed
  // 1 before the label although its page is 0. Where a function has a suffix, it follows the whole
  // label, letter included: "2015B" with OrdZuChange ends in 2015BORDZU.
  const Case cases[] = {
      {"V27", Exported::WindowEntry, 0, "URUCHOMPIT11V27"},
      {"2016", Exported::MakePage, 3, "ZROBPIT1132016"},
      {"2009", Exported::DrawPage, 2, "RYSUJPIT1122009"},
      {"2015A", Exported::PageChange, 1, "ZMIANAPIT1112015A"},
      {"V25", Exported::BuildBoxMap, 0, "ZBUDUJMAPEPIT11V25"},
      {"V24", Exported::SwitchEmployee, 0, "PIT11V24PRZECZYTAJ"},
      {"2013", Exported::ReadEmployee, 0, "PIT112013CZYTAJ"},
      {"V26", Exported::ReadRecord, 0, "PIT11V26PRZECZYTAJZRECORDU"},
      {"2011", Exported::WriteForm, 0, "PIT112011ZAPISZ"},
      {"2016", Exported::ShowPayerByKind, 0, "PIT1112016USTAWWIDOCZNOSCWGPOLA"},
      {"V27", Exported::KeepBox28Consistent, 0, "UAKTUALNIJZRODLAPIT11V27"},
      {"2012", Exported::CopyIntoOrdZu, 0, "PRZEPISZPIT112012ORDZU"},
      {"2009", Exported::FillOrdZu, 0, "WYPELNIJPIT112009ORDZU"},
      {"2015B", Exported::OrdZuChange, 0, "ZMIANAPIT112015BORDZU"},
      {"2015B", Exported::UpdateDialog, 0, "AKTUALIZUJPIT112015B"},
      {"2015A", Exported::Fill, 0, "PIT112015AAKTUALIZACJA"},
      {"V24", Exported::Chooser, 0, "PIT11V24WYBIERZWIELUPRACOWNIKOW"},
      {"V24", Exported::PrintMenu, 0, "DRUKUJFORMULARZPIT11V24"},
      {"V25", Exported::PrintMany, 0, "DRUKUJFORMULARZPIT11V25DLAWIELU"},
      {"V26", Exported::PrintManyPreview, 0, "DRUKUJFORMULARZPIT11V26DLAWIELUPODGLAD"},
      {"2009", Exported::DeclarationClass, 0, "EDEKLARACJAPIT112009"},
      {"2009", Exported::HeaderClass, 0, "EDEKLARACJANAGLOWEKPIT112009"},
      {"V27", Exported::TaxpayerIdentifierClass, 0, "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27"},
      {"2016", Exported::EDeclarationEntry, 0, "URUCHOMPIT112016ED"},
      {"V25", Exported::SingleDeclaration, 0, "URUCHOMPIT11V25EDDLAJEDNEGO"},
      {"V25", Exported::CollectiveDeclaration, 0, "URUCHOMPIT11V25EDDLAWIELU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(exportedName(c.label, c.function, c.page), c.name);
  }
}

// The names an edition's tables hold, made while compiling, are the same.
constexpr std::string_view kLabel2015A = "2015A";
// The label is a named constant at namespace scope because a string literal cannot be a template
// argument. A wrong name here stops the build instead of failing a test.
static_assert(kExportedName<kLabel2015A, Exported::EDeclarationEntry> == "URUCHOMPIT112015AED");
static_assert(kExportedName<kLabel2015A, Exported::PrintMenu> == "DRUKUJFORMULARZPIT112015A");

TEST(ExportedNames, TheLabelOfAWindowEntry) {
  EXPECT_EQ(labelOfWindowEntry("URUCHOMPIT11V27"), "V27");
  // What follows URUCHOMPIT11 is the label, so the digits and the closing letter come back
  // together.
  EXPECT_EQ(labelOfWindowEntry("URUCHOMPIT112015A"), "2015A");
  EXPECT_EQ(labelOfWindowEntry("URUCHOMPIT11"), "") << "the module entry names no edition";
  EXPECT_EQ(labelOfWindowEntry(""), "");
  // A valid label at the end is not enough: the name must begin as a window entry, otherwise the
  // answer is empty.
  EXPECT_EQ(labelOfWindowEntry("AKTUALIZUJPIT11V27"), "");
}

}  // namespace
}  // namespace taxslip::names
