// File: tests/support/sample_office_host.cpp
#include "tests/support/sample_office_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/sample/sample_office.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"
#include "host/table/tables.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/toolkit.h"

namespace taxslip_test {

namespace fs = std::filesystem;

namespace {

// Gives a test an office folder of its own and a host whose paths, period, window and buttons
// point at it. `play` then runs the host's loop under a scripted user, and the stored-data helpers
// open the PRACOW table afresh to see what was written. The folder name joins the tag, process id
// and test name, so a running test is required; a slash in a parameterised test's name becomes a
// dash to keep it one folder. Leftovers are removed first, and the destructor removes the folder
// again.
fs::path uniqueFolder(std::string_view tag) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : test)
    if (c == '/') c = '-';
  const fs::path folder =
      fs::temp_directory_path() / ("taxslip-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + test);
  fs::remove_all(folder);
  return folder;
}

}  // namespace

OfficeHost::OfficeHost(std::string_view tag, std::string_view business_, int year,
                       std::initializer_list<RegisterExports> exports)
    : office(uniqueFolder(tag)), business(business_) {
  host::Host& h = host();
  h.KatalogBiura = office.string();
  // This path and the next end in a slash, while `KatalogBiura` and the result of `yearDir` do
  // not.
  h.KatalogKorzenia = (office / business).string() + "/";
  h.KatalogDanych = yearDir(year) + "/";
  h.RokKsiegowy = year;
  h.MiesiacKsiegowy = 12;
  h.GOkno = host::Value(std::make_shared<host::MainWindow>());
  // The members and the host share the same button objects, so a test sees through the members
  // what happens to the host's buttons.
  akt = std::make_shared<host::FormButton>("Aktualizuj");
  edecl = std::make_shared<host::FormButton>("E-deklaracja");
  druk = std::make_shared<host::FormButton>("Drukuj");
  h.FormPrzyciskAkt = host::Value(akt);
  h.FormPrzyciskEDeklaracja = host::Value(edecl);
  h.FormPrzyciskDruk = host::Value(druk);
  for (RegisterExports add : exports) add(host::exports());
}

OfficeHost::~OfficeHost() {
  // The tables are closed before the folder holding their files is removed.
  host::tables().closeAll();
  fs::remove_all(office);
}

std::string OfficeHost::yearDir(int year) const { return (office / business / std::to_string(year)).string(); }

std::string OfficeHost::play(const std::string& script) {
  host::ScriptedUiDriver user(script);
  // Declared after `user`, this guard is destroyed before it, so the host drops the driver before
  // the driver goes, even when the loop throws.
  struct Installed {
    host::Host& h;
    ~Installed() { h.setUi(nullptr); }
  } installed{host()};
  host().setUi(&user);
  host::HostLoop::run();
  user.finish();
  return user.transcriptText();
}

std::string OfficeHost::storedMemo(double record) {
  host::WorkArea& t = host::tables().open(host().KatalogDanych, "PRACOW");
  t.goTo(record);
  // The bytes are copied out while the table is still open on the record.
  std::string bytes = t.memo("TAXSLIP");
  host::tables().close(t);
  return bytes;
}

void OfficeHost::storeMemo(double record, const std::string& bytes) {
  host::WorkArea& t = host::tables().open(host().KatalogDanych, "PRACOW");
  t.goTo(record);
  const host::Status written = t.writeMemo("TAXSLIP", bytes);
  host::tables().close(t);
  // The status is checked after closing, so a failed write does not leave the table open.
  EXPECT_TRUE(written.isOk()) << written.message();
}

int OfficeHost::employeeRecords() {
  host::WorkArea& t = host::tables().open(host().KatalogDanych, "PRACOW");
  const int n = static_cast<int>(t.recCount());
  host::tables().close(t);
  return n;
}

host::Array OfficeHost::storedSlots(double record, std::string_view codecKey) {
  const std::string bytes = storedMemo(record);
  if (codecKey.empty()) {  // the runtime's value serialisation of the editions before V24
    const host::Value value = host::deserializeValue(bytes);
    return value.isArray() ? value.items() : host::Array{};
  }
  auto decoded = host::decodeFormData(bytes, "PIT11", codecKey);
  // A decoding error and a memo without form data both give an empty array.
  if (!decoded.isOk() || !decoded->has_value()) return {};
  return **decoded;
}

SampleOfficeHost::SampleOfficeHost(std::string_view tag, int year, std::initializer_list<RegisterExports> exports,
                                   std::string_view business)
    : OfficeHost(tag, business, year, exports) {
  const host::Status s = taxslip::sample::createSampleOffice(office.string());
  made_ = s.isOk();
  // An ASSERT cannot be used in a constructor, so the result is also kept in `made_`.
  EXPECT_TRUE(made_) << s.message();
}

std::string shownLine(const std::string& transcript, const std::string& title) {
  const size_t at = transcript.find("shown \"" + title + "\"");
  if (at == std::string::npos) return "";
  // If the transcript ends without a line break, the length is larger than what remains and
  // `substr` stops at the end.
  return transcript.substr(at, transcript.find('\n', at) - at);
}

}  // namespace taxslip_test
