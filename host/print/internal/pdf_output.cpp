// File: host/print/internal/pdf_output.cpp
//
// The PDF printer on a cairo PDF surface writing into an OutputFile.
#include "host/print/internal/pdf_output.h"

#include <cairo-pdf.h>

#include <utility>

namespace host::print {

Result<std::shared_ptr<PdfOutput>> PdfOutput::open(const std::string& path, const std::string& title) {
  auto file = OutputFile::create(path);
  if (!file) return file.status();
  return std::shared_ptr<PdfOutput>(new PdfOutput(path, std::move(file.value()), title));
}

PdfOutput::PdfOutput(std::string path, std::unique_ptr<OutputFile> file, std::string title)
    : path_(std::move(path)), file_(std::move(file)), title_(std::move(title)) {}

PdfOutput::~PdfOutput() { (void)finish(); }

cairo_status_t PdfOutput::write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<PdfOutput*>(closure);
  const Status written = self->file_->write(std::string_view(reinterpret_cast<const char*>(data), length));
  return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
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
  // Nothing was printed: no file is made.
  if (pages_ == 0) {
    file_->discard();
    return finishStatus_;
  }
  // A failed write names its own cause (no space, ...); a file that could
  // not be completed or has a page drawn only in part is not a printout.
  // Either keeps the previous file as it was.
  Status written = file_->write("");
  if (written && !failure.empty())
    written = Status(StatusCode::Invalid, "cannot write the print file \"" + path_ + "\": " + failure);
  if (written && !drawingFailure_.empty())
    written = Status(StatusCode::Invalid,
                     "cannot write the print file \"" + path_ + "\": a page could not be drawn: " + drawingFailure_);
  if (written) written = file_->commit();
  if (!written) {
    file_->discard();
    finishStatus_ = written;
  }
  return finishStatus_;
}

}  // namespace host::print
