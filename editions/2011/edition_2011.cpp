// File: editions/2011/edition_2011.cpp
//
// Edition 2011 as data, from its tables (form_tables.h): two pages of 46
// and 49 fields by field number, no box map, the reading, ORD-ZU steps and
// fill of editions 2009 and 2011 (editions/common/captioned_forms/edition_value.h), the
// single e-declaration without a menu, no printing and no chooser.
#include "editions/2011/edition_2011.h"

#include "editions/2011/edeclaration.h"
#include "editions/2011/form_tables.h"
#include "editions/common/captioned_forms/edition_value.h"

namespace taxslip::e2011 {
namespace {

using namespace editions;
using namespace editions::captioned;

constexpr auto kPages = captionedPages<kForm>(kTemplates);
constexpr Edition kEdition = captionedEdition<kForm>(
    {kPit5Wersja, kUpdateEntry, kEDeclarationEntry, {EDEKLARACJAPIT112011, EDEKLARACJANAGLOWEKPIT112011, nullptr, nullptr}},
    kPages);

}  // namespace

const Edition& edition() { return kEdition; }

}  // namespace taxslip::e2011
