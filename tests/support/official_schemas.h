// File: tests/support/official_schemas.h
//
// The official type schemas of the build tree's data folder, for the tests
// that validate written declarations against them: `useOfficialSchemas()`
// loads the folder's catalog, so that a schema importing another by its
// published address is read from the folder, forbids libxml2 the network,
// and answers the folder.
#pragma once

#include <libxml/catalog.h>
#include <libxml/xmlIO.h>

#include <string>

namespace taxslip_test {

inline std::string useOfficialSchemas() {
  const std::string schemas = std::string(TAXSLIP_BUILD_DATA_DIR) + "/schemas";
  xmlLoadCatalog((schemas + "/catalog.xml").c_str());
  xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  return schemas;
}

}  // namespace taxslip_test
