// File: names/exported_names.h
//
// The one place where the exported names of an edition's functions are
// made: "URUCHOMPIT11" + label is the window entry, "ZROBPIT11" + page +
// label a page maker, "PIT11" + label + "ZAPISZ" the writer, and so on. The
// registration adds each function under this name, and whatever calls one by
// name (the form buttons, the command, the tests) asks here for it; an
// edition's constexpr tables take the same names made while compiling
// (kExportedName). The entry and the editions both make names, so they live
// below both; editions/common/exported_names.h adds the name of an Edition.
//
//   exportedName("V27", Exported::UpdateDialog)  -> "AKTUALIZUJPIT11V27"
//   exportedName("2016", Exported::PageChange, 3) -> "ZMIANAPIT1132016"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace taxslip::names {

enum class Exported {
  WindowEntry,              // URUCHOMPIT11<label>
  MakePage,                 // ZROBPIT11<page><label>
  DrawPage,                 // RYSUJPIT11<page><label>
  PageChange,               // ZMIANAPIT11<page><label>
  BuildBoxMap,              // ZBUDUJMAPEPIT11<label>
  SwitchEmployee,           // PIT11<label>PRZECZYTAJ
  ReadEmployee,             // PIT11<label>CZYTAJ
  ReadRecord,               // PIT11<label>PRZECZYTAJZRECORDU
  WriteForm,                // PIT11<label>ZAPISZ
  ShowPayerByKind,          // PIT111<label>USTAWWIDOCZNOSCWGPOLA
  KeepBox28Consistent,      // UAKTUALNIJZRODLAPIT11<label>
  CopyIntoOrdZu,            // PRZEPISZPIT11<label>ORDZU
  FillOrdZu,                // WYPELNIJPIT11<label>ORDZU
  OrdZuChange,              // ZMIANAPIT11<label>ORDZU
  UpdateDialog,             // AKTUALIZUJPIT11<label>
  Fill,                     // PIT11<label>AKTUALIZACJA
  Chooser,                  // PIT11<label>WYBIERZWIELUPRACOWNIKOW
  PrintMenu,                // DRUKUJFORMULARZPIT11<label>
  PrintMany,                // DRUKUJFORMULARZPIT11<label>DLAWIELU
  PrintManyPreview,         // DRUKUJFORMULARZPIT11<label>DLAWIELUPODGLAD
  DeclarationClass,         // EDEKLARACJAPIT11<label>
  HeaderClass,              // EDEKLARACJANAGLOWEKPIT11<label>
  TaxpayerIdentifierClass,  // EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11<label>
  EDeclarationEntry,        // URUCHOMPIT11<label>ED
  SingleDeclaration,        // URUCHOMPIT11<label>EDDLAJEDNEGO
  CollectiveDeclaration,    // URUCHOMPIT11<label>EDDLAWIELU
};

namespace exported_names {

struct NameParts {
  Exported function;
  std::string_view head;
  std::string_view tail;
  bool paged;  // the page number stands between head and label
};

inline constexpr std::array kNames = {
    NameParts{Exported::WindowEntry, "URUCHOMPIT11", "", false},
    NameParts{Exported::MakePage, "ZROBPIT11", "", true},
    NameParts{Exported::DrawPage, "RYSUJPIT11", "", true},
    NameParts{Exported::PageChange, "ZMIANAPIT11", "", true},
    NameParts{Exported::BuildBoxMap, "ZBUDUJMAPEPIT11", "", false},
    NameParts{Exported::SwitchEmployee, "PIT11", "PRZECZYTAJ", false},
    NameParts{Exported::ReadEmployee, "PIT11", "CZYTAJ", false},
    NameParts{Exported::ReadRecord, "PIT11", "PRZECZYTAJZRECORDU", false},
    NameParts{Exported::WriteForm, "PIT11", "ZAPISZ", false},
    NameParts{Exported::ShowPayerByKind, "PIT111", "USTAWWIDOCZNOSCWGPOLA", false},
    NameParts{Exported::KeepBox28Consistent, "UAKTUALNIJZRODLAPIT11", "", false},
    NameParts{Exported::CopyIntoOrdZu, "PRZEPISZPIT11", "ORDZU", false},
    NameParts{Exported::FillOrdZu, "WYPELNIJPIT11", "ORDZU", false},
    NameParts{Exported::OrdZuChange, "ZMIANAPIT11", "ORDZU", false},
    NameParts{Exported::UpdateDialog, "AKTUALIZUJPIT11", "", false},
    NameParts{Exported::Fill, "PIT11", "AKTUALIZACJA", false},
    NameParts{Exported::Chooser, "PIT11", "WYBIERZWIELUPRACOWNIKOW", false},
    NameParts{Exported::PrintMenu, "DRUKUJFORMULARZPIT11", "", false},
    NameParts{Exported::PrintMany, "DRUKUJFORMULARZPIT11", "DLAWIELU", false},
    NameParts{Exported::PrintManyPreview, "DRUKUJFORMULARZPIT11", "DLAWIELUPODGLAD", false},
    NameParts{Exported::DeclarationClass, "EDEKLARACJAPIT11", "", false},
    NameParts{Exported::HeaderClass, "EDEKLARACJANAGLOWEKPIT11", "", false},
    NameParts{Exported::TaxpayerIdentifierClass, "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11", "", false},
    NameParts{Exported::EDeclarationEntry, "URUCHOMPIT11", "ED", false},
    NameParts{Exported::SingleDeclaration, "URUCHOMPIT11", "EDDLAJEDNEGO", false},
    NameParts{Exported::CollectiveDeclaration, "URUCHOMPIT11", "EDDLAWIELU", false},
};

// The rows stand in the order of the enumeration, so a function is its own
// row's index.
constexpr bool inEnumerationOrder() {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (static_cast<size_t>(kNames[i].function) != i) return false;
  }
  return true;
}
static_assert(inEnumerationOrder());

constexpr void appendNumber(std::string& text, int number) {
  if (number < 0) {
    text += '-';
    number = -number;
  }
  if (number >= 10) appendNumber(text, number / 10);
  text += static_cast<char>('0' + number % 10);
}

}  // namespace exported_names

// The exported name of `function` in the edition labelled `label`; `page`
// (1 to 4) only for the page functions, which carry it before the label.
constexpr std::string exportedName(std::string_view label, Exported function, int page = 0) {
  const exported_names::NameParts& parts = exported_names::kNames[static_cast<size_t>(function)];
  std::string name(parts.head);
  if (parts.paged) exported_names::appendNumber(name, page);
  name += label;
  name += parts.tail;
  return name;
}

namespace exported_names {

// The characters of a name made while compiling, kept for the program's run.
template <const std::string_view& label, Exported function>
inline constexpr auto kText = [] {
  std::array<char, exportedName(label, function).size()> text{};
  const std::string name = exportedName(label, function);
  std::copy(name.begin(), name.end(), text.begin());
  return text;
}();

}  // namespace exported_names

// The same name made while compiling, for the constexpr tables of an
// edition that hold it (its buttons' entries):
//   kExportedName<kLabel, Exported::UpdateDialog>  -> "AKTUALIZUJPIT11V27" for kLabel "V27"
template <const std::string_view& label, Exported function>
inline constexpr std::string_view kExportedName{exported_names::kText<label, function>.data(),
                                                exported_names::kText<label, function>.size()};

// The label in the name of a window entry ("V27" of "URUCHOMPIT11V27"); ""
// for a name that is not one.
std::string_view labelOfWindowEntry(std::string_view name);

}  // namespace taxslip::names
