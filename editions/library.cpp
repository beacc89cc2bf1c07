// File: editions/library.cpp
//
// The list of editions, and the registration of the library's exported
// functions: the entry's and every edition's.
#include "editions/library.h"

#include "editions/2009/edition_2009.h"
#include "editions/2011/edition_2011.h"
#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/2015A/edition_2015a.h"
#include "editions/2015B/edition_2015b.h"
#include "editions/2016/edition_2016.h"
#include "editions/V24/edition_v24.h"
#include "editions/V25/edition_v25.h"
#include "editions/V26/edition_v26.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "entry/entry_exports.h"

namespace taxslip {

// Keeps the editions as one fixed array of pointers and walks it at registration, so the editions
// exported are the ones listed here.
std::span<const editions::Edition* const> allEditions() {
  // Static because the returned span only points at this array; a plain local would leave callers
  // with a dangling view. It is filled on the first call.
  static const editions::Edition* const kEditions[] = {
      &e2009::edition(),
      &e2011::edition(),
      &e2012::edition(),
      &e2013::edition(),
      &e2015a::edition(),
      &e2015b::edition(),
      &e2016::edition(),
      &v24::edition(),
      &v25::edition(),
      &v26::edition(),
      &v27::edition(),
  };
  return kEditions;
}

void registerExports(host::ExportTable& table) {
  registerEntryExports(table);
  // The entry finds a window entry by its exported name, so an edition missing from the list is
  // reported as not available even when the year table names it, as it does edition 2012 for year
  // 2012.
  for (const editions::Edition* edition : allEditions()) editions::registerEdition(table, *edition);
}

}  // namespace taxslip
