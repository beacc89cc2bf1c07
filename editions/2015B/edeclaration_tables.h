// File: editions/2015B/edeclaration_tables.h
//
// Edition 2015B's e-declaration as data, where it differs from the other
// three-page form 2016's (editions/common/three_page_forms/edeclaration.h): PIT-11 of variant 22
// ("PIT-11 (22)", schema version "1-1E"), the four namespaces of its root
// (no "tns"), the subjects' prefixes (the payer's children and the taxpayer
// identifier's in "etd:", the taxpayer's own children in the form's
// namespace), the taxpayer's address without a kind, a foreign one in its
// own order, and a display name without the taxpayer's names.
#pragma once

#include "editions/2015B/edition_tables.h"
#include "editions/common/three_page_forms/edeclaration.h"

namespace taxslip::e2015b {

using editions::NamespaceDecl;

inline constexpr NamespaceDecl kNamespaces[] = {
    {"xmlns", "/wzor/2015/02/23/2094/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2014/12/01/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

inline constexpr editions::FieldDeclaration kDeclaration = three_page::threePageDeclaration({
    .label = kLabel,
    .systemCode = "PIT-11 (22)",
    .schemaVersion = "1-1E",
    .variant = "22",
    .namespaces = kNamespaces,
    .prefixes = {.payerChildren = "etd:",
                 .firmOwnElement = false,
                 .taxpayerChildren = "",
                 .taxpayerIdentifierChildren = "etd:"},
    .addressKind = "",
    .foreignAddressInPolishOrder = false,
    .displayNameWithNames = false,
});

}  // namespace taxslip::e2015b
