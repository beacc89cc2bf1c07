// File: editions/2016/edition_2016.cpp
//
// Edition 2016 as data (editions/common/three_page_forms/edition_value.h): pages of 47, 50 and no fields,
// page-1 fields 1 to 43 in slots 1 to 43 and 44 to 47 in slots 130 to 133,
// page 2 in slots 45 to 94, the ORD-ZU attachment in slots 96 to 110; a
// marked cost mark clears the others; its e-declaration classes
// (edeclaration.h), made at once by the e-declaration button.
#include "editions/2016/edition_2016.h"

#include "editions/2016/edeclaration.h"
#include "editions/2016/edition_tables.h"
#include "editions/common/three_page_forms/edition_value.h"

namespace taxslip::e2016 {
namespace {

constexpr auto kPages = three_page::threePages<three_page::CostMarks::MarkedClearsOthers>(kTemplates);
constexpr editions::Edition k2016 = three_page::threePageEdition(
    {.label = kLabel,
     .pit5Wersja = kPit5Wersja,
     .ordZuSlotBase = kOrdZuSlotBase,
     .searchesFirstEmployee = true,
     .updateEntry = kUpdateEntry,
     .edeclEntry = kEDeclarationEntry,
     .dialog = &kDialogTexts,
     .update = &kUpdate,
     .edeclarationClasses = {EDEKLARACJAPIT112016, EDEKLARACJANAGLOWEKPIT112016,
                             EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112016, registerTemplates}},
    kPages);

}  // namespace

const editions::Edition& edition() { return k2016; }

}  // namespace taxslip::e2016
