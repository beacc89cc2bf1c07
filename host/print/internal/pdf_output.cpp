// File: host/print/internal/pdf_output.cpp
//
// The PDF printer on a cairo PDF surface writing through our own file handle.
#include "host/print/internal/pdf_output.h"

#include <cairo-pdf.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace host::print {

Result<std::shared_ptr<PdfOutput>> PdfOutput::open(const std::string& path, const std::string& title) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    return Status(StatusCode::Io, "cannot create the print file \"" + path + "\": " + std::strerror(errno));
  }
  return std::shared_ptr<PdfOutput>(new PdfOutput(path, file, title));
}

PdfOutput::PdfOutput(std::string path, std::FILE* file, std::string title)
    : path_(std::move(path)), file_(file), title_(std::move(title)) {}

PdfOutput::~PdfOutput() { (void)finish(); }

cairo_status_t PdfOutput::write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<PdfOutput*>(closure);
  if (std::fwrite(data, 1, length, self->file_) != length) {
    self->writeFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

cairo_t* PdfOutput::beginPage(double width, double height, const void* owner) {
  if (finished_) return nullptr;
  endPage();
  if (!surface_) {
    surface_ = cairo_pdf_surface_create_for_stream(&PdfOutput::write, this, width * kPointsPerUnit,
                                                   height * kPointsPerUnit);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title_.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "taxslip");
  } else {
    cairo_pdf_surface_set_size(surface_, width * kPointsPerUnit, height * kPointsPerUnit);
  }
  width_ = width;
  height_ = height;
  owner_ = owner;
  pageOpen_ = true;
  ++pages_;
  // A fresh context per page: nothing a drawer changes (or breaks) outlives
  // its page.
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, kPointsPerUnit, kPointsPerUnit);
  return cr_;
}

void PdfOutput::endPage() {
  if (!pageOpen_) return;
  pageOpen_ = false;
  owner_ = nullptr;
  // A context put in error (cairo never clears it) drew its page only as far
  // as the error; the failure is kept for `finish`.
  const cairo_status_t status = cairo_status(cr_);
  if (status != CAIRO_STATUS_SUCCESS && drawingFailure_.empty()) drawingFailure_ = cairo_status_to_string(status);
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_show_page(surface_);
}

Status PdfOutput::finish() {
  if (finished_) return finishStatus_;
  finished_ = true;
  endPage();
  std::string failure;
  if (surface_) {
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS) failure = cairo_status_to_string(status);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  if (writeFailed_ && failure.empty()) failure = "write error";
  if (!drawingFailure_.empty() && failure.empty()) failure = "a page could not be drawn: " + drawingFailure_;
  if (std::fclose(file_) != 0 && failure.empty()) failure = std::strerror(errno);
  file_ = nullptr;
  // Nothing was printed: leave no empty file behind.
  if (pages_ == 0) std::remove(path_.c_str());
  if (!failure.empty()) {
    finishStatus_ = Status(StatusCode::Io, "cannot write the print file \"" + path_ + "\": " + failure);
  }
  return finishStatus_;
}

}  // namespace host::print
