// File: host/templates/replikator.h
//
// `REPLIKATOR`, the core library's template store as the library calls it:
// the class operation `WczytajZmienna`(name) answers a template's field
// definitions (they become a page's `Pole`), and an instance's
// `Wczytaj`(target, name) draws the template's background onto a drawing
// target. `DrawingTarget` is the object through which the form library hands
// a cairo context to a page's `Tlo` callback.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/value.h"
#include "host/templates/page_template.h"

namespace host {

// A drawing target: a cairo context set up to draw in page units (2100 x
// 2950, y down the page). The context belongs to whoever made the target and
// must outlive its use.
class DrawingTarget : public Object {
  TAXSLIP_CLASS(DrawingTarget)
 public:
  DrawingTarget() = default;
  explicit DrawingTarget(cairo_t* cr) : cr_(cr) {}
  cairo_t* context() const { return cr_; }

 private:
  cairo_t* cr_ = nullptr;
};

class REPLIKATOR : public Object {
  TAXSLIP_CLASS(REPLIKATOR)
 public:
  // The field definitions of template `name` (element i is field i + 1), from
  // the current host's template store. Throws DataFolderError naming the
  // template's file when there is no such template or its table cannot be read.
  static std::vector<FieldDefinition> WczytajZmienna(std::string_view name);

  // Draws the background of template `name` onto `target`: a DrawingTarget
  // object, or nothing, which draws nowhere (a page drawn while no screen or
  // printer is attached). Throws RuntimeError for another kind of target, and
  // DataFolderError as WczytajZmienna does.
  void Wczytaj(const Value& target, std::string_view name);
  void Wczytaj(cairo_t* cr, std::string_view name);
};

}  // namespace host
