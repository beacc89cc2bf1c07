// File: host/edecl/libxml_errors.cpp
//
// Keeping libxml2's messages off stderr.
#include "host/edecl/libxml_errors.h"

#include <libxml/globals.h>

namespace host::edecl {

// Takes over libxml2's error handlers for the object's lifetime and notes the line of the first
// error. The old handlers are saved before the new ones are set, so nested objects must be
// destroyed in reverse order.
LibxmlErrors::LibxmlErrors()
    : previousGeneric_(xmlGenericError),
      previousGenericContext_(xmlGenericErrorContext),
      previousStructured_(xmlStructuredError),
      previousStructuredContext_(xmlStructuredErrorContext) {
  xmlSetGenericErrorFunc(this, &LibxmlErrors::generic);
  xmlSetStructuredErrorFunc(this, &LibxmlErrors::structured);
}

LibxmlErrors::~LibxmlErrors() {
  xmlSetGenericErrorFunc(previousGenericContext_, previousGeneric_);
  xmlSetStructuredErrorFunc(previousStructuredContext_, previousStructured_);
}

void LibxmlErrors::structured(void* self, xmlErrorPtr error) {
  auto* errors = static_cast<LibxmlErrors*>(self);
  // Warnings and errors without a line are passed over; once set, the line stays.
  if (errors->firstLine_ == 0 && error && error->level >= XML_ERR_ERROR && error->line > 0) errors->firstLine_ = error->line;
}

void LibxmlErrors::generic(void*, const char*, ...) {}

}  // namespace host::edecl
