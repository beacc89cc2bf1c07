// File: editions/2015B/edition_2015b.cpp
//
// Edition 2015B as data (editions/common/three_page_forms/edition_value.h): pages of 47, 50 and no fields,
// page-1 fields 1 to 43 in slots 1 to 43 and 44 to 47 in slots 130 to 133,
// page 2 in slots 45 to 94, the ORD-ZU attachment in slots 95 to 109; any
// change of a cost mark clears the others; its e-declaration classes
// (edeclaration.h), made at once by the e-declaration button.
#include "editions/2015B/edition_2015b.h"

#include "editions/2015B/edeclaration.h"
#include "editions/2015B/edition_tables.h"
#include "editions/common/three_page_forms/edition_value.h"

namespace taxslip::e2015b {
namespace {

constexpr auto kPages = three_page::threePages<three_page::CostMarks::ChangeClearsOthers>(kTemplates);
constexpr editions::Edition k2015B = three_page::threePageEdition(
    {.label = kLabel,
     .pit5Wersja = kPit5Wersja,
     .ordZuSlotBase = kOrdZuSlotBase,
     .searchesFirstEmployee = false,
     .updateEntry = kUpdateEntry,
     .edeclEntry = kEDeclarationEntry,
     .dialog = &kDialogTexts,
     .update = &kUpdate,
     .edeclarationClasses = {EDEKLARACJAPIT112015B, EDEKLARACJANAGLOWEKPIT112015B,
                             EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112015B, registerTemplates}},
    kPages);

}  // namespace

const editions::Edition& edition() { return k2015B; }

}  // namespace taxslip::e2015b
