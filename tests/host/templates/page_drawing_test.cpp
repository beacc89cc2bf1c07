// File: tests/host/templates/page_drawing_test.cpp
//
// Drawing of pages: the screen picture's size and content, field texts over
// the background, the zero-entry flag, hidden fields, and REPLIKATOR's
// drawing onto a target.
#include <gtest/gtest.h>

#include <cairo.h>

#include "host/runtime/error.h"
#include "host/templates/page_drawing.h"
#include "host/templates/replikator.h"
#include "host/templates/template_store.h"
#include "tests/support/scratch_folder.h"

namespace host {
namespace {

// A page drawn into an image at the screen's scale.
class Picture {
 public:
  // surface_ is declared before cr_ and so is made first, as the drawing context needs it. The
  // destructor lets them go in the opposite order.
  Picture() : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, pictureHeight(800))), cr_(cairo_create(surface_)) {
    // From here on drawing is in page units: the full page width falls on 800 pixels.
    cairo_scale(cr_, 800 / kPageWidth, 800 / kPageWidth);
  }
  ~Picture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* cr() { return cr_; }
  // Number of pixels that are not white inside a rectangle in page units.
  int inked(const PageRect& r) {
    // cairo asks for a flush before the pixels are read directly, since drawing may still be
    // pending.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const double s = 800 / kPageWidth;
    int count = 0;
    // Edges are cut down to whole pixels. The rectangle has to lie within the page, as the pixels
    // are addressed straight from it.
    for (int y = static_cast<int>(r.y * s); y < static_cast<int>((r.y + r.h) * s); ++y)
      for (int x = static_cast<int>(r.x * s); x < static_cast<int>((r.x + r.w) * s); ++x) {
        // RGB24 stores each pixel in 32 bits and leaves the upper byte undefined, so only the
        // lower 24 bits are compared with white.
        const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xffffff;
        if (px != 0xffffff) ++count;
      }
    return count;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Goes through the result and then the pointer inside it, so the name must be one that loads.
// Callers keep their scope alive for as long as they use the page.
const PageTemplate& load(HostScope& scope, const char* name) {
  return **scope->service<TemplateStore>().load(name);
}

// Trims three page units from each side, so that lines along a field's edge do not count as ink in
// it.
PageRect inner(const PageRect& r) { return {r.x + 3, r.y + 3, r.w - 6, r.h - 6}; }

TEST(PageDrawing, ScreenPictureIs800By1123AndNotBlank) {
  HostScope scope;
  const taxslip_test::ScratchFolder folder("page-drawing");
  const std::string path = (folder / "page.png").string();
  const PageTemplate& page = load(scope, "PIT11-27-1");
  ASSERT_TRUE(writePagePng(path, page, templateViews(page, {"0", "1234567890"})));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 800);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1123);
  cairo_surface_destroy(png);

  Picture pic;
  // The typed empty vector picks the overload that takes texts. No field has a text here, yet more
  // than a tenth of the pixels, 89840, must be inked, which the printed form alone has to supply.
  drawPage(pic.cr(), page, std::vector<std::string>{});
  EXPECT_GT(pic.inked({0, 0, kPageWidth, kPageHeight}), 800 * 1123 / 10);

  // A file that cannot be written is answered with false, not with an exception.
  EXPECT_FALSE(writePagePng((folder / "no/such/dir/page.png").string(), page, {}));
}

TEST(PageDrawing, FieldTextsZeroEntryAndHiddenFields) {
  HostScope scope;
  const PageTemplate& page = load(scope, "PIT11-27-2");
  const PageRect amount = inner(page.fields[0].rect);

  struct Case {
    const char* what;
    FieldView view;
    bool inked;
  };
  // A view holds the text, the typ, the zero-entry flag and an optional value left unset here. A
  // typ of -2 hides the field even when it has a text.
  const Case cases[] = {
      {"empty amount", {"", 0, false, std::nullopt}, false},
      {"amount with text", {"1000.00", 0, false, std::nullopt}, true},
      {"empty amount with zero entry shows 0.00", {"", 0, true, std::nullopt}, true},
      {"text of a hidden field is not drawn", {"1000.00", -2, false, std::nullopt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new picture for each case, so ink from the case before is not counted.
    Picture pic;
    drawBackground(pic.cr(), page);
    // Only the first field gets a view, although the page has more fields than that.
    drawFields(pic.cr(), page, {c.view});
    EXPECT_EQ(pic.inked(amount) > 0, c.inked);
  }
  EXPECT_EQ(shownText(page.fields[0], {"", 0, true, std::nullopt}), "0.00");
  // Without the zero-entry flag a blank text is given back unchanged, not replaced or trimmed.
  EXPECT_EQ(shownText(page.fields[0], {"  ", 0, false, std::nullopt}), "  ");
}

TEST(PageDrawing, AFieldHiddenByTheTemplateIsDrawnOnceShown) {
  HostScope scope;
  const PageTemplate& page = load(scope, "PIT11-17-1");
  const FieldDefinition& birth = page.fields[13];  // hidden until the payer is a person
  ASSERT_EQ(birth.typ, -2);
  Picture hidden, shown;
  drawPage(hidden.cr(), page, templateViews(page));
  std::vector<FieldView> views = templateViews(page);
  // Index 13 is field number 14. The view's typ decides over the template's: 4 in place of -2 lets
  // the date show.
  views[13] = {"01-02-1970", 4, false, std::nullopt};
  drawPage(shown.cr(), page, views);
  EXPECT_EQ(hidden.inked(inner(birth.rect)), 0);
  EXPECT_GT(shown.inked(inner(birth.rect)), 0);
}

TEST(Replikator, DrawsTheBackgroundOntoATargetAndAnswersTheFields) {
  HostScope scope;
  EXPECT_EQ(REPLIKATOR::WczytajZmienna("PIT11-26-2").size(), 53u);
  EXPECT_TRUE(REPLIKATOR::WczytajZmienna("PIT11-27-4").empty());

  Picture pic;
  auto replikator = std::make_shared<REPLIKATOR>();
  replikator->Wczytaj(Value(std::make_shared<DrawingTarget>(pic.cr())), "PIT11-27-3");
  // Only a strip at the top of the page is counted, so the background must have reached the target
  // passed in.
  EXPECT_GT(pic.inked({0, 0, kPageWidth, 400}), 1000);

  // An empty value means no target and is accepted. A value of another type throws, and an unknown
  // template throws a different error even without a target.
  EXPECT_NO_THROW(replikator->Wczytaj(Value(), "PIT11-27-3"));
  EXPECT_THROW(replikator->Wczytaj(Value("target"), "PIT11-27-3"), RuntimeError);
  EXPECT_THROW(replikator->Wczytaj(Value(), "PIT11-99-9"), DataFolderError);
  EXPECT_EQ(REPLIKATOR::Class().New()->className(), "REPLIKATOR");
}

// cairo keeps its font caches for the life of the process; they are let go at
// the end so that the leak checker sees only this program's own memory.
class CairoCaches : public ::testing::Environment {
 public:
  void TearDown() override { releaseDrawingCaches(); }
};
// Registered while globals are set up, because googletest wants environments before the tests run.
// It takes ownership of the object and calls TearDown after the last test, when no Picture is
// left.
const auto* const kCairoCaches = ::testing::AddGlobalTestEnvironment(new CairoCaches);

}  // namespace
}  // namespace host
