// File: host/templates/tools/page_png.cpp
//
// Draws one page template to a PNG picture, its fields filled with their box
// numbers (or a sample of each kind) so that the layout can be looked at:
//   taxslip_page_png TEMPLATE-DIR NAME OUT.png [--empty]
#include <cstdio>
#include <string>

#include "host/templates/page_drawing.h"
#include "host/templates/template_store.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TEMPLATE-DIR NAME OUT.png [--empty]\n", argv[0]);
    return 2;
  }
  auto page = host::loadTemplateFile(argv[1], argv[2]);
  if (!page) {
    std::fprintf(stderr, "%s\n", page.status().message().c_str());
    return 1;
  }
  std::vector<host::FieldView> views = host::templateViews(*page);
  const bool empty = argc > 4 && std::string(argv[4]) == "--empty";
  for (size_t i = 0; i < views.size() && !empty; ++i) {
    const host::FieldDefinition& f = page->fields[i];
    switch (f.kind) {
      case host::FieldKind::Amount: views[i].text = std::to_string(1000 + f.number) + ".00"; break;
      case host::FieldKind::Date: views[i].text = "31-12-2021"; break;
      case host::FieldKind::Mark: views[i].text = f.cell == 1 ? "1" : "0"; break;
      case host::FieldKind::Caption: break;
      default: views[i].text = "pole " + std::to_string(f.number); break;
    }
  }
  const host::Status written = host::writePagePng(argv[3], *page, views);
  host::releaseDrawingCaches();
  if (!written) {
    std::fprintf(stderr, "%s\n", written.message().c_str());
    return 1;
  }
  return 0;
}
