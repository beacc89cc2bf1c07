// File: editions/2016/edeclaration_tables.h
//
// Edition 2016's e-declaration as data, where it differs from the other
// three-page form 2015B's (editions/common/three_page_forms/edeclaration.h): PIT-11 of variant 23
// ("PIT-11 (23)", schema version "1-0E"), the five namespaces of its root
// (the form's twice, as the default and as "tns"), the subjects' prefixes (a
// firm payer's own element in the form's namespace with "etd:" children,
// the rest in the form's namespace), the taxpayer's address of kind "RAD",
// a foreign one in the Polish order, and a display name that ends in the
// taxpayer's names.
#pragma once

#include "editions/2016/edition_tables.h"
#include "editions/common/three_page_forms/edeclaration.h"

namespace taxslip::e2016 {

using editions::NamespaceDecl;

inline constexpr NamespaceDecl kNamespaces[] = {
    {"xmlns", "/wzor/2016/01/11/3066/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:tns", "/wzor/2016/01/11/3066/", ""},
    {"xmlns:zr", "/xml/schematy/dziedzinowe/mf/2015/12/31/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

inline constexpr editions::FieldDeclaration kDeclaration = three_page::threePageDeclaration({
    .label = kLabel,
    .systemCode = "PIT-11 (23)",
    .schemaVersion = "1-0E",
    .variant = "23",
    .namespaces = kNamespaces,
    .prefixes = {.payerChildren = std::nullopt,
                 .firmOwnElement = true,
                 .taxpayerChildren = "",
                 .taxpayerIdentifierChildren = std::nullopt},
    .addressKind = "RAD",
    .foreignAddressInPolishOrder = true,
    .displayNameWithNames = true,
});

}  // namespace taxslip::e2016
