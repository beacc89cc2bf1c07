// File: editions/common/exported_names.cpp
//
// The exported names: a head, the page number where there is one, the
// label, and a tail.
#include "editions/common/exported_names.h"

#include <array>

namespace taxslip::editions {

namespace {

// One row of the name table; the edition's label goes between head and tail, after the page number
// if there is one.
struct NameParts {
  Exported function;
  std::string_view head;
  std::string_view tail;
  bool paged;  // the page number stands between head and label
};

// Several functions share a head and differ only in the tail, as PIT11V27CZYTAJ and PIT11V27ZAPISZ
// do. The last 1 in the head PIT111 is fixed text, so that row is not paged. A new function needs
// its row at the position of its enumerator.
constexpr std::array kNames = {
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
// A row out of place stops the build; without this check exportedName, which indexes without
// searching, would return another function's name.
static_assert(inEnumerationOrder());

}  // namespace

// For label V27, MakePage and page 2 the parts are ZROBPIT11, 2, V27 and an empty tail, giving
// ZROBPIT112V27. The page is ignored for a row that is not paged.
std::string exportedName(std::string_view label, Exported function, int page) {
  const NameParts& parts = kNames[static_cast<size_t>(function)];
  std::string name(parts.head);
  if (parts.paged) name += std::to_string(page);
  name += label;
  name += parts.tail;
  return name;
}

// URUCHOMPIT11V27 answers V27. The answer is a view into the caller's characters, so it must not
// outlive them. Only the head is compared, and whatever follows it is returned unchanged.
std::string_view labelOfWindowEntry(std::string_view name) {
  const std::string_view head = kNames[static_cast<size_t>(Exported::WindowEntry)].head;
  // The bare head has no label and answers "" like a name with another head.
  if (name.size() <= head.size() || name.substr(0, head.size()) != head) return "";
  return name.substr(head.size());
}

}  // namespace taxslip::editions
