// File: fuzz/edecl/signed_reader_fuzz.cpp
//
// Fuzzes the signed-declaration reader: any input must come back as a
// declaration or as a Status, never as a crash, a leak or undefined
// behaviour. One form is registered so that inputs reach the deep parts
// (subjects, collective positions, attachments, the signature).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/edecl/registry.h"
#include "host/edecl/signed_reader.h"
#include "host/vars/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    for (const char* kod : {"PIT-11", "PIT-11Z"})
      host::registerDeclarationTemplate({kod, "25", [] { return std::make_shared<host::EDeklaracja>(); }, nullptr, nullptr, {}});
    return true;
  }();
  (void)registered;
  host::HostScope scope;
  auto r = host::readSignedDeclaration(std::string_view(reinterpret_cast<const char*>(data), size));
  if (r.isOk() && r->declaration) (void)r->declaration->ZbudujXML();
  return 0;
}
