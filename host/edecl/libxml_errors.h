// File: host/edecl/libxml_errors.h
//
// `LibxmlErrors`: while one lives, libxml2's own error and warning messages
// on this thread come to it instead of going to stderr (library code never
// prints); it keeps where the first error was, for the caller's message.
//
//   LibxmlErrors errors;
//   xmlDocPtr doc = xmlReadMemory(...);
//   if (!doc) ... errors.firstLine() ...
#pragma once

#include <libxml/xmlerror.h>

namespace host::edecl {

class LibxmlErrors {
 public:
  LibxmlErrors();
  ~LibxmlErrors();  // the previous handlers again
  LibxmlErrors(const LibxmlErrors&) = delete;
  LibxmlErrors& operator=(const LibxmlErrors&) = delete;

  // The line of the first error that named one; 0 when none did.
  int firstLine() const { return firstLine_; }

 private:
  static void structured(void* self, xmlErrorPtr error);
  static void generic(void* self, const char* format, ...);

  int firstLine_ = 0;
  xmlGenericErrorFunc previousGeneric_;
  void* previousGenericContext_;
  xmlStructuredErrorFunc previousStructured_;
  void* previousStructuredContext_;
};

}  // namespace host::edecl
