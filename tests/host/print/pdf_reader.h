// File: tests/host/print/pdf_reader.h
//
// What a printed PDF holds, read back with poppler-utils (pdfinfo, pdftotext)
// run as subprocesses: its page count, a page's text, the words with their
// boxes.
#pragma once

#include <string>
#include <vector>

namespace print_test {

// Number of pages; -1 when the file is no readable PDF.
int pageCount(const std::string& path);
// The text of page `page` (1-based), or of every page when 0.
std::string pageText(const std::string& path, int page = 0);

struct Word {
  std::string text;
  double xMin, xMax;  // points from the page's left edge
};
// The words of page `page` with their horizontal extents.
std::vector<Word> pageWords(const std::string& path, int page);

// How many times `needle` occurs in `haystack`.
int occurrences(const std::string& haystack, const std::string& needle);

}  // namespace print_test
