// File: editions/common/exported_names.h
//
// The one place where the exported names of an edition's functions are
// made: "URUCHOMPIT11" + label is the window entry, "ZROBPIT11" + page +
// label a page maker, "PIT11" + label + "ZAPISZ" the writer, and so on. The
// registration adds each function under this name, and whatever calls one by
// name (the form buttons, the command, the tests) asks here for it.
//
//   exportedName("V27", Exported::UpdateDialog)  -> "AKTUALIZUJPIT11V27"
//   exportedName("2016", Exported::PageChange, 3) -> "ZMIANAPIT1132016"
#pragma once

#include <string>
#include <string_view>

#include "editions/common/edition.h"

namespace taxslip::editions {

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

// The exported name of `function` in the edition labelled `label`; `page`
// (1 to 4) only for the page functions, which carry it before the label.
std::string exportedName(std::string_view label, Exported function, int page = 0);

inline std::string exportedName(const Edition& edition, Exported function, int page = 0) {
  return exportedName(edition.label, function, page);
}

// The label in the name of a window entry ("V27" of "URUCHOMPIT11V27"); ""
// for a name that is not one.
std::string_view labelOfWindowEntry(std::string_view name);

}  // namespace taxslip::editions
