// File: host/templates/page_drawing.cpp
//
// Background and fields of a page, drawn with cairo in page units.
#include "host/templates/page_drawing.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

#include "host/runtime/output_file.h"
#include "host/runtime/text.h"
#include "host/templates/internal/text_drawing.h"

namespace host {

using templates_internal::Align;
using templates_internal::drawText;
using templates_internal::TextStyle;

namespace {

// The official forms are grey paper with white entry areas.
constexpr double kFrameGrey = 0.88;
constexpr double kSectionGrey = 0.75;
constexpr double kGreyField = 200.0 / 255;  // FormSzaryK: RGB 200, 200, 200
constexpr double kLine = 1.6;

// Leaves its colour as the source of `cr`, so a caller must set the text colour again before
// `drawText`.
void fillRect(cairo_t* cr, const PageRect& r, double red, double green, double blue) {
  cairo_set_source_rgb(cr, red, green, blue);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_fill(cr);
}

// The line is centred on the rectangle's edge, so half its width falls outside. Black and the line
// width stay set in `cr` afterwards.
void strokeRect(cairo_t* cr, const PageRect& r, double width = kLine) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, width);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_stroke(cr);
}

// A box split into several cells shows its number once: box 12 gives "12. " before the caption for
// cell 0 or 1, and the caption alone from cell 2 on. Box 0 means no number.
std::string captionWithBox(const FieldDefinition& f) {
  if (f.box > 0 && f.cell <= 1) return std::to_string(f.box) + ". " + f.caption;
  return f.caption;
}

// The frame of a field with its caption: a grey box, the caption in its top
// part (beside the square of a mark).
void drawFrame(cairo_t* cr, const FieldDefinition& f) {
  // A caption field has no frame; `drawFields` writes its text straight onto the page.
  if (f.kind == FieldKind::Caption) return;
  fillRect(cr, f.frame, kFrameGrey, kFrameGrey, kFrameGrey);
  strokeRect(cr, f.frame, 1.2);
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (f.kind == FieldKind::Mark) {
    // The caption starts 10 units right of the square and ends 6 before the frame's edge. In a
    // frame at x 90, 200 wide, the square covers 102 to 146, so the caption runs from 156 to 284.
    const double left = f.rect.x + f.rect.w + 10;
    const PageRect cap{left, f.frame.y + 4, f.frame.x + f.frame.w - left - 6, f.frame.h - 8};
    // The squares of a choice are numbered by their own captions; the box's
    // number stands in the label line above them.
    drawText(cr, f.caption, cap, {.size = 21, .maxLines = 2, .middle = true});
    return;
  }
  // The caption gets the band above the entry area. An unscaled one-line frame is 106 high with
  // its entry 44 down, so the caption box starts at 3, is 40 high and ends one unit above the
  // entry.
  const PageRect cap{f.frame.x + 6, f.frame.y + 3, f.frame.w - 12, f.rect.y - f.frame.y - 4};
  drawText(cr, captionWithBox(f), cap, {.size = 19, .maxLines = 2});
}

// The entry area of a field: white (grey for a grey field, or the field's own
// colour), with the date comb or the square of a mark.
void drawEntryArea(cairo_t* cr, const FieldDefinition& f, const FieldView& v) {
  // The view's own colour goes before the field's grey. Its parts run from 0 to 255, while cairo
  // takes 0 to 1.
  if (v.background) {
    fillRect(cr, f.rect, v.background->r / 255.0, v.background->g / 255.0, v.background->b / 255.0);
  } else if (f.grey) {
    fillRect(cr, f.rect, kGreyField, kGreyField, kGreyField);
  } else {
    fillRect(cr, f.rect, 1, 1, 1);
  }
  strokeRect(cr, f.rect, 1.0);
  if (v.typ == 4) {
    // A comb of ten cells, DD-MM-YYYY, drawn as short ticks at the bottom.
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 1.0);
    for (int i = 1; i < 10; ++i) {
      const double x = f.rect.x + f.rect.w * i / 10;
      // Counted from 0, cells 2 and 5 hold the hyphens of the date; the ticks on either side of
      // them are 2, 3, 5 and 6, and these are half as high as the others.
      const double tick = (i == 2 || i == 3 || i == 5 || i == 6) ? f.rect.h * 0.15 : f.rect.h * 0.3;
      cairo_move_to(cr, x, f.rect.y + f.rect.h);
      cairo_line_to(cr, x, f.rect.y + f.rect.h - tick);
    }
    cairo_stroke(cr);
  }
}

void drawMarkCross(cairo_t* cr, const PageRect& r) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, r.x + 6, r.y + 6);
  cairo_line_to(cr, r.x + r.w - 6, r.y + r.h - 6);
  cairo_move_to(cr, r.x + r.w - 6, r.y + 6);
  cairo_line_to(cr, r.x + 6, r.y + r.h - 6);
  cairo_stroke(cr);
}

// Draws at fixed places that must agree with the layout: the first page's block ends at 290 and
// the rows start at 300, while the foot line at 2880 lies below 2850, where `layOut` stops the
// rows.
void drawTitleBlock(cairo_t* cr, const PageTemplate& page) {
  const std::string code = page.form + (page.variant.empty() ? "" : "(" + page.variant + ")");
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (page.pageNumber == 1) {
    const PageRect block{90, 50, kPageWidth - 180, 240};
    fillRect(cr, block, kFrameGrey, kFrameGrey, kFrameGrey);
    strokeRect(cr, block, 2.0);
    cairo_set_source_rgb(cr, 0, 0, 0);
    drawText(cr, page.form, {110, 70, 400, 110}, {.size = 96, .bold = true});
    if (!page.variant.empty()) drawText(cr, "(" + page.variant + ")", {110, 190, 400, 60}, {.size = 44});
    drawText(cr, page.title, {520, 70, kPageWidth - 640, 200},
             {.size = 40, .bold = true, .align = Align::Centre, .maxLines = 4, .middle = true});
  } else {
    drawText(cr, code, {90, 60, 800, 50}, {.size = 36, .bold = true});
  }
  // The page number line at the foot of every page.
  cairo_set_source_rgb(cr, 0, 0, 0);
  drawText(cr, code, {90, 2880, 800, 44}, {.size = 30, .bold = true});
  drawText(cr, std::to_string(page.pageNumber) + "/" + std::to_string(page.pageCount),
           {kPageWidth - 890, 2880, 800, 44}, {.size = 30, .align = Align::Right});
}

}  // namespace

// Gives one view per field, in the page's field order, since `drawFields` pairs them by index.
// Fields beyond the end of `texts` get an empty text, and surplus texts are ignored.
std::vector<FieldView> templateViews(const PageTemplate& page, const std::vector<std::string>& texts) {
  std::vector<FieldView> views;
  views.reserve(page.fields.size());
  for (size_t i = 0; i < page.fields.size(); ++i) {
    FieldView v;
    v.typ = page.fields[i].typ;
    v.zerowpis = page.fields[i].zerowpis;
    if (i < texts.size()) v.text = texts[i];
    views.push_back(std::move(v));
  }
  return views;
}

// Text of blanks alone counts as empty here: with `zerowpis` set it becomes "0.00" for an amount
// and "0" otherwise. Without it the text is returned as it is, blanks included.
std::string shownText(const FieldDefinition& field, const FieldView& view) {
  if (!trim(view.text).empty() || !view.zerowpis) return view.text;
  return field.kind == FieldKind::Amount ? "0.00" : "0";
}

// Paints the whole page white first, so it must run before anything else is drawn on the page.
// Hidden fields are left out, and caption fields are left to `drawFields`.
void drawBackground(cairo_t* cr, const PageTemplate& page) {
  cairo_save(cr);
  fillRect(cr, {0, 0, page.width, page.height}, 1, 1, 1);
  drawTitleBlock(cr, page);
  for (const PageText& s : page.sections) {
    fillRect(cr, s.rect, kSectionGrey, kSectionGrey, kSectionGrey);
    strokeRect(cr, s.rect);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const std::string text = s.letter.empty() ? s.text : s.letter + ". " + s.text;
    drawText(cr, text, {s.rect.x + 10, s.rect.y + 2, s.rect.w - 20, s.rect.h - 4},
             {.size = 30, .bold = true, .middle = true});
  }
  for (const PageText& l : page.labels) {
    fillRect(cr, l.rect, kFrameGrey, kFrameGrey, kFrameGrey);
    strokeRect(cr, l.rect, 1.2);
    cairo_set_source_rgb(cr, 0, 0, 0);
    drawText(cr, l.text, {l.rect.x + 10, l.rect.y + 2, l.rect.w - 20, l.rect.h - 4},
             {.size = 24, .bold = true, .maxLines = 2, .middle = true});
  }
  for (const FieldDefinition& f : page.fields) {
    if (f.kind == FieldKind::Hidden) continue;
    drawFrame(cr, f);
    if (f.kind != FieldKind::Caption) drawEntryArea(cr, f, FieldView{"", f.typ, false, std::nullopt});
  }
  cairo_restore(cr);
}

// Draws over the background and paints every entry area it fills again, because a view may differ
// from its field in `typ` and colour. A field without a view is drawn as an empty one with the
// template's settings.
void drawFields(cairo_t* cr, const PageTemplate& page, const std::vector<FieldView>& views) {
  cairo_save(cr);
  for (size_t i = 0; i < page.fields.size(); ++i) {
    const FieldDefinition& f = page.fields[i];
    const FieldView v = i < views.size() ? views[i] : FieldView{"", f.typ, f.zerowpis, std::nullopt};
    // -2 adds nothing to what the background drew, and -1 writes text without an entry area.
    if (v.typ == -2) continue;
    if (v.typ == -1) {
      // A caption field shows its text, or the template's caption while it has none.
      const std::string text = v.text.empty() ? f.caption : v.text;
      cairo_set_source_rgb(cr, 0, 0, 0);
      drawText(cr, text, f.rect, {.size = 24, .bold = true, .maxLines = 2, .middle = true});
      continue;
    }
    // The background skipped the frame of a hidden field, so one whose view makes it visible gets
    // it here. For a caption field `drawFrame` returns at once.
    if (f.kind == FieldKind::Hidden || f.kind == FieldKind::Caption) drawFrame(cr, f);
    drawEntryArea(cr, f, v);
    const std::string text = shownText(f, v);
    if (f.kind == FieldKind::Mark) {
      // A mark shows its value as a cross, not as text. An empty one with `zerowpis` set reads as
      // "0" and so stays without a cross.
      if (textToNumber(trim(text)) != 0) drawMarkCross(cr, f.rect);
      continue;
    }
    if (text.empty()) continue;
    cairo_set_source_rgb(cr, 0, 0, 0.45);
    const PageRect inner{f.rect.x + 8, f.rect.y + 2, f.rect.w - 16, f.rect.h - 4};
    // A single line starts at 72% of the area's height, at most 32. An unscaled entry has an inner
    // height of 52, so 37.4 is cut to 32; with rows compressed to 80% it is about 39.2, which
    // gives 28.2. `drawText` may shrink it further.
    const double size = std::min(32.0, f.lines > 1 ? 30.0 : inner.h * 0.72);
    const Align align = f.kind == FieldKind::Amount ? Align::Right : v.typ == 4 ? Align::Centre : Align::Left;
    drawText(cr, text, inner, {.size = size, .align = align, .maxLines = f.lines, .middle = f.lines == 1});
  }
  cairo_restore(cr);
}

// The order matters: the background fills the whole page and would wipe out the entries if it came
// second.
void drawPage(cairo_t* cr, const PageTemplate& page, const std::vector<FieldView>& views) {
  drawBackground(cr, page);
  drawFields(cr, page, views);
}

void drawPage(cairo_t* cr, const PageTemplate& page, const std::vector<std::string>& texts) {
  drawPage(cr, page, templateViews(page, texts));
}

// Rounded down, while `writePagePng` scales both axes by the width alone, so less than one row of
// pixels is lost at the foot of the page.
int pictureHeight(int widthPixels) {
  return static_cast<int>(std::floor(widthPixels * kPageHeight / kPageWidth));
}

Status writePagePng(const std::string& path, const PageTemplate& page, const std::vector<FieldView>& views,
                    int widthPixels) {
  if (widthPixels < 1 || widthPixels > 20000)
    return Status(StatusCode::Invalid, "picture width " + std::to_string(widthPixels) + " out of range");
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, widthPixels, pictureHeight(widthPixels));
  // cairo returns an error surface rather than null when it cannot make one, and that surface has
  // to be destroyed too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return Status(StatusCode::Io, "cannot make the picture of page template " + page.name);
  }
  cairo_t* cr = cairo_create(surface);
  const double scale = widthPixels / kPageWidth;
  cairo_scale(cr, scale, scale);
  drawPage(cr, page, views);
  // A cairo context keeps its first error and ignores later drawing, so one check after the whole
  // page is enough. It must be read before the context is destroyed.
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  Status written = drawn == CAIRO_STATUS_SUCCESS
                       ? writeSurfacePng(surface, path)
                       : Status(StatusCode::Io, "cannot write " + path + ": " + cairo_status_to_string(drawn));
  cairo_surface_destroy(surface);
  return written;
}

// Streams the encoded picture into an `OutputFile` and commits it only when both the encoding and
// the writes went well; every earlier return leaves it uncommitted. The surface stays the caller's
// to destroy.
Status writeSurfacePng(cairo_surface_t* surface, const std::string& path) {
  auto file = OutputFile::create(path);
  if (!file) return file.status();
  // It captures nothing, so that it converts to the plain function pointer cairo wants; the file
  // comes in through `closure`. Returning a write error makes cairo stop encoding.
  const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
    const Status written = static_cast<OutputFile*>(closure)->write(std::string_view(reinterpret_cast<const char*>(data), length));
    return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  };
  const cairo_status_t encoded = cairo_surface_write_to_png_stream(surface, write, file.value().get());
  // A failed write names its own cause; an encoding failure is cairo's.
  if (Status written = file.value()->write(""); !written) return written;
  if (encoded != CAIRO_STATUS_SUCCESS) return Status(StatusCode::Io, "cannot write " + path + ": " + cairo_status_to_string(encoded));
  return file.value()->commit();
}

// cairo goes first because its font caches hold fontconfig objects, which must be let go before
// `FcFini`. Call it when no cairo object is alive any more, as cairo requires for this reset.
void releaseDrawingCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace host
