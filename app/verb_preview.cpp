// File: app/verb_preview.cpp
//
// `taxslip preview FILE [--reference NUMBER] [--png PAGE PNG]`: the host's
// e-declaration machinery shows the signed declaration in FILE read-only in
// its edition's form window, and the boxes are printed as `show` prints them;
// a collective declaration is shown position by position. With --png page
// PAGE is drawn as `show --png` draws it (of a collective declaration, with
// its first position shown). A file without a signature is shown with a
// notice on stderr. Nothing is saved.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/exit_codes.h"
#include "app/form_boxes.h"
#include "app/form_session.h"
#include "app/output_path.h"
#include "app/page_picture.h"
#include "app/terminal_text.h"
#include "app/verbs.h"
#include "host/edecl/edeklaracja.h"
#include "host/edecl/preview.h"
#include "host/form/window_entry.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

struct PreviewArguments {
  std::string file;
  std::string reference;
  std::vector<std::string> png;  // PAGE FILE, or empty
};

int picture(const PreviewArguments& a) { return a.png.empty() ? kExitOk : drawPagePicture(a.png[0], a.png[1]); }

// The collective position's taxpayer as the preview lists it.
std::string positionName(size_t n) { return host::current().FormPodgladZbiorczyPozycje.get(n).get(1).textOr(""); }

int showPositions(const PreviewArguments& a) {
  host::Host& h = host::current();
  auto declaration = h.FormPodgladEDeklaracja.as<host::EDeklaracja>();
  if (!h.FormPodgladZbiorczy.isTrue() || !declaration) {
    std::cout << "Preview of the e-declaration " << a.file << "\n" << boxTable(openFormBoxes());
    return picture(a);
  }
  const size_t count = declaration->aPozycje.size();
  std::cout << "Preview of the collective e-declaration " << a.file << ": " << count << " positions\n";
  for (size_t n = 1; n <= count; ++n) {
    const host::Status shown = host::showCollectivePreviewPosition(n);
    if (!shown) {
      std::cerr << "taxslip: " << shown.message() << "\n";
      return kExitFailed;
    }
    std::cout << "Position " << n << " of " << count << ": " << printable(positionName(n)) << "\n" << boxTable(openFormBoxes());
  }
  if (a.png.empty()) return kExitOk;
  const host::Status first = host::showCollectivePreviewPosition(1);
  if (!first) {
    std::cerr << "taxslip: " << first.message() << "\n";
    return kExitFailed;
  }
  return picture(a);
}

int preview(const AppOptions& options, const PreviewArguments& a) {
  FormPlay play;
  play.beforeOpen = [&a] {
    std::error_code ec;
    const char* why = nullptr;
    if (!std::filesystem::exists(a.file, ec))
      why = "no such file";
    else if (!std::filesystem::is_regular_file(a.file, ec))
      why = "not a file";
    else if (!std::ifstream(a.file, std::ios::binary))
      why = "it cannot be opened";
    if (why) {
      std::cerr << "taxslip: cannot read " << a.file << ": " << why << "\n";
      return kExitEnvironment;
    }
    if (a.png.empty()) return kExitOk;
    const host::Status writable = checkOutputPath(a.png[1]);
    if (writable) return kExitOk;
    std::cerr << "taxslip: " << writable.message() << "\n";
    return kExitEnvironment;
  };
  play.open = [&a] {
    bool signed_ = true;
    const bool shown = host::previewSignedDeclaration(a.file, a.reference, &signed_).isOk() &&
                       host::otwarteOknoFormularza() != nullptr;
    if (shown && !signed_) std::cerr << "taxslip: " << a.file << " is not signed\n";
    return shown;
  };
  play.whileOpen = [&a](const Employee&) { return showPositions(a); };
  return playOnForm(options, play);
}

}  // namespace

void addPreviewVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("preview", "Show a signed e-declaration read-only in its form, position by position");
  auto a = std::make_shared<PreviewArguments>();
  cmd->add_option("FILE", a->file, "the signed e-declaration (XML)")->required();
  cmd->add_option("--reference", a->reference, "the reference number the tax authority gave the declaration");
  cmd->add_option("--png", a->png, "also draw page PAGE of the previewed form into the PNG file FILE")
      ->expected(2)
      ->type_name("PAGE FILE");
  cmd->callback([&run, &options, a] { run = [&options, a] { return preview(options, *a); }; });
}

}  // namespace taxslip::app
