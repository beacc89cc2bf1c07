// File: tests/host/form/pdf_text.h
//
// What a printed PDF holds, read back with poppler-utils run as
// subprocesses: its page count and a page's text.
#pragma once

#include <string>

namespace form_test {

// Number of pages; -1 when the file is no readable PDF.
int pdfPageCount(const std::string& path);
// The text of page `page` (1-based).
std::string pdfPageText(const std::string& path, int page);

}  // namespace form_test
