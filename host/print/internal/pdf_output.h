// File: host/print/internal/pdf_output.h
//
// `PdfOutput`, one printer of this host: an open PDF file that takes pages one
// after another, whatever job draws them. The file's temporary file is made
// when the printer is chosen, so that an unwritable choice is told at once;
// the PDF itself starts with the first page. Only a complete PDF replaces the
// file (host/runtime/output_file.h): a print that failed or produced nothing
// leaves the previous file as it was and no new one.
//
// Page units are tenths of a millimetre. A page's cairo context works in them
// with the origin at the top left and y growing downward (cairo's own
// convention); the printing calls that count y upward convert with `flipY`.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "host/runtime/output_file.h"
#include "host/runtime/status.h"

namespace host::print {

// PDF points per page unit (a tenth of a millimetre).
inline constexpr double kPointsPerUnit = 72.0 / 254.0;

class PdfOutput {
 public:
  // Opens `path` for writing; a Status naming the file when it cannot be made.
  // `title` becomes the document's title.
  static Result<std::shared_ptr<PdfOutput>> open(const std::string& path, const std::string& title);

  ~PdfOutput();  // finishes the file; a failure then is not reported
  PdfOutput(const PdfOutput&) = delete;
  PdfOutput& operator=(const PdfOutput&) = delete;

  const std::string& path() const { return path_; }

  // Starts a page of `width` x `height` units for `owner`, ending any page
  // still open. Answers the page's own context, scaled to page units, which
  // ends with the page; nullptr once the output is finished.
  cairo_t* beginPage(double width, double height, const void* owner);
  // Ends the open page, if any.
  void endPage();

  bool isFinished() const { return finished_; }
  bool hasOpenPage() const { return pageOpen_; }
  const void* pageOwner() const { return pageOpen_ ? owner_ : nullptr; }
  cairo_t* page() const { return pageOpen_ ? cr_ : nullptr; }
  double pageWidth() const { return width_; }
  double pageHeight() const { return height_; }
  // cairo y of a position counted upward from the bottom of the open page.
  double flipY(double y) const { return height_ - y; }
  int pagesPrinted() const { return pages_; }

  // Ends the open page and completes the file. Answers the first failure of
  // writing it, or of drawing a page (a context put in error); after a
  // failure the previous file stays as it was. Further calls answer the same.
  Status finish();

 private:
  PdfOutput(std::string path, std::unique_ptr<OutputFile> file, std::string title);
  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length);

  std::string path_;
  std::unique_ptr<OutputFile> file_;
  std::string title_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool pageOpen_ = false;
  const void* owner_ = nullptr;
  double width_ = 0;
  double height_ = 0;
  int pages_ = 0;
  std::string drawingFailure_;
  bool finished_ = false;
  Status finishStatus_;
};

}  // namespace host::print
