// File: editions/2009/edition_2009.cpp
//
// Edition 2009 as data, from its tables (form_tables.h): two pages of 47
// and 49 fields by field number, no box map, the reading, ORD-ZU steps and
// fill of editions 2009 and 2011 (editions/common/captioned_forms/edition_value.h), the
// single e-declaration without a menu, no printing and no chooser.
#include "editions/2009/edition_2009.h"

#include "editions/2009/edeclaration.h"
#include "editions/2009/form_tables.h"
#include "editions/common/captioned_forms/edition_value.h"

namespace taxslip::e2009 {
namespace {

using namespace editions;
using namespace editions::captioned;

constexpr auto kPages = captionedPages<kForm>(kTemplates);
constexpr Edition kEdition = captionedEdition<kForm>(
    {kPit5Wersja, kUpdateEntry, kEDeclarationEntry, {EDEKLARACJAPIT112009, EDEKLARACJANAGLOWEKPIT112009, nullptr, nullptr}},
    kPages);

}  // namespace

const Edition& edition() { return kEdition; }

}  // namespace taxslip::e2009
