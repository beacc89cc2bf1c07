// File: host/templates/page_drawing.h
//
// Drawing of a page with cairo: the template's background (title block,
// section bars, labels, the labelled frames of the boxes) and the fields'
// texts over it. Everything is drawn in page units (page_template.h) onto the
// caller's cairo context; the caller sets the transformation (the screen
// picture scales 2100 units to 800 pixels, a printer to the paper's width).
// `writePagePng` makes the picture of the screen.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "host/runtime/status.h"
#include "host/templates/page_template.h"

namespace host {

// A colour with channels 0 to 255, as the host's RGB colours are given.
struct PageColour {
  int r = 255, g = 255, b = 255;
};

// What a page field shows at the moment of drawing. The form library passes
// its fields' live members: `tresc`, `typ` (0 shown, 4 date, -1 caption, -2
// hidden), `zerowpis` and `kolorTla`.
struct FieldView {
  std::string text;
  int typ = 0;
  bool zerowpis = false;
  std::optional<PageColour> background;  // the field's own background; none: by its kind
};

// The views of a page's fields as the template defines them, with `texts`
// (element i for field i + 1; missing texts are "", extra ones are ignored).
std::vector<FieldView> templateViews(const PageTemplate& page, const std::vector<std::string>& texts = {});

// The text a field shows: its text, or for an empty field whose zero-entry
// flag is set a zero ("0.00" for an amount, "0" otherwise).
std::string shownText(const FieldDefinition& field, const FieldView& view);

// The background of the page: white paper, title block, section bars, labels
// and the frame and caption of every field that the template does not hide.
void drawBackground(cairo_t* cr, const PageTemplate& page);

// The fields over the background: for each field that `views` does not hide,
// its entry area (white, grey for a grey field, or its own background) and its
// text, amounts right-aligned, dates centred in their date comb, marks as an X
// in their square. A field that the template hides but `views` shows gets its
// frame drawn here. `views` shorter than the field list: the rest are drawn
// as the template defines them, without text.
void drawFields(cairo_t* cr, const PageTemplate& page, const std::vector<FieldView>& views);

// Background and fields.
void drawPage(cairo_t* cr, const PageTemplate& page, const std::vector<FieldView>& views);
void drawPage(cairo_t* cr, const PageTemplate& page, const std::vector<std::string>& texts);

// The screen picture of a page: the whole page at `widthPixels` wide (800 by
// default, giving 800 x 1123), written as a PNG file. Fails with Io when cairo
// cannot make the surface or write the file.
Status writePagePng(const std::string& path, const PageTemplate& page, const std::vector<FieldView>& views,
                    int widthPixels = 800);

// Writes the image surface `surface` as a PNG file into `path`, whole or not
// at all (host/runtime/output_file.h); the failure names the file and why.
Status writeSurfacePng(cairo_surface_t* surface, const std::string& path);

// Height in pixels of the screen picture of a page `widthPixels` wide.
int pictureHeight(int widthPixels);

// Lets go of the process-wide font caches of cairo and fontconfig, for the
// end of a program run under the leak checker (tests, tools). Nothing may be
// drawn afterwards.
void releaseDrawingCaches();

}  // namespace host
