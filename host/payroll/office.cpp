// File: host/payroll/office.cpp
//
// Years, businesses and firm NIPs of the office layout.
#include "host/payroll/office.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "host/payroll/person.h"
#include "host/runtime/text.h"
#include "host/table/paths.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// Derives the business and year from the data directory, lists the office's business directories
// and reads a firm's NIP from its table. Directory lookups go through canonicalPath, so different
// spellings of one place give one answer, while paths built from the data directory keep its own
// spelling. Those lookups read the disk at each call unless an OfficeLayoutForRun is alive. In
// that case keptForRun shares the answers through the current host's KeptLayout service until the
// outermost run ends.
bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Stops at one character, so the root "/" stays "/" instead of becoming empty; "a/b//" gives
// "a/b".
std::string withoutTrailingSeparators(std::string_view path) {
  std::string p(path);
  while (p.size() > 1 && isSeparator(p.back())) p.pop_back();
  return p;
}

std::string lastComponent(std::string_view path) {
  const std::string p = withoutTrailingSeparators(path);
  const size_t cut = p.find_last_of("/\\");
  return cut == std::string::npos ? p : p.substr(cut + 1);
}

// The error-code overloads turn a missing or unreadable directory into an empty answer rather than
// an exception.
std::optional<std::string> canonicalPath(std::string_view directory) {
  const auto resolved = resolveHostPath(directory);
  if (!resolved) return std::nullopt;
  std::error_code ec;
  if (!fs::is_directory(*resolved, ec)) return std::nullopt;
  const fs::path c = fs::weakly_canonical(fs::absolute(*resolved, ec), ec);
  if (ec) return std::nullopt;
  return withoutTrailingSeparators(c.string());
}

// The character after the root must be '/', so "/biuro2/x" is not inside "/biuro", and the root is
// not inside itself. Both paths must already be canonical, without trailing separators.
bool isInside(const std::string& path, const std::string& root) {
  const std::string p = upperCase(path), r = upperCase(root);
  return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

// The office layout kept while a run lives (OfficeLayoutForRun), each answer
// under the key of what the lookup depended on.
class KeptLayout : public Service {
 public:
  explicit KeptLayout(Host&) {}
  // Number of OfficeLayoutForRun objects alive on this host; the maps are used only while it is
  // above zero.
  int runs = 0;
  std::map<std::string, std::vector<std::string>> businesses;
  std::map<std::string, std::optional<std::string>> canonicalKeys;
};

// What a lookup's answer depends on beside the disk: the directories that
// confine and resolve paths (paths.h), the working directory against which
// relative ones are taken, and the lookup's argument.
std::string layoutKey(std::string_view argument) {
  const Host& h = current();
  std::error_code ec;
  std::string key = fs::current_path(ec).string();
  for (const std::string* d : {&h.KatalogBiura, &h.KatalogProgramu, &h.KatalogKorzenia, &h.KatalogDanych}) {
    // A path holds no NUL, so neighbouring parts cannot run together: "a" with "bc" and "ab" with
    // "c" give different keys.
    key += '\0';
    key += *d;
  }
  key += '\0';
  key += argument;
  return key;
}

// `read()`, or while a run lives the answer kept under the lookup's key.
template <typename T, typename Read>
T keptForRun(std::map<std::string, T> KeptLayout::*kept, std::string_view argument, Read read) {
  KeptLayout& layout = current().service<KeptLayout>();
  if (layout.runs == 0) return read();
  const std::string key = layoutKey(argument);
  auto& answers = layout.*kept;
  if (auto it = answers.find(key); it != answers.end()) return it->second;
  // Empty answers are kept too: a directory created during the run stays unknown until the run
  // ends.
  T answer = read();
  answers.emplace(key, answer);
  return answer;
}

std::vector<std::string> readOfficeBusinesses() {
  std::vector<std::string> out;
  const std::string& office = current().KatalogBiura;
  if (office.empty()) return out;
  const auto root = canonicalPath(office);
  if (!root) return out;
  std::set<std::string> seen;
  for (const DirectoryEntry& entry : listDirectory(withoutTrailingSeparators(office) + "/*.*")) {
    if (!entry.directory) continue;
    const auto c = canonicalPath(*root + "/" + entry.name);
    // A link that leads out of the office, or back to the office itself, is no business of it.
    if (!c || !isInside(*c, *root)) continue;
    // Two links to one directory, or names differing only in case, resolve to the same upper-case
    // key; the first one listed stays.
    if (seen.insert(upperCase(*c)).second) out.push_back(*c);
  }
  return out;
}

}  // namespace

int dataYear() {
  const std::string last = lastComponent(current().KatalogDanych);
  if (last.size() == 4 && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(last);
  const Value& y = current().RokKsiegowy;
  // The range is checked before the cast: 2023.7 gives 2023, while 0.5 and 10000 fall through to
  // 0.
  if (y.isNumber() && std::isfinite(y.number()) && y.number() >= 1 && y.number() < 10000)
    return static_cast<int>(y.number());
  return 0;
}

std::string businessOf(std::string_view dataDirectory) {
  const std::string p = withoutTrailingSeparators(dataDirectory);
  const size_t cut = p.find_last_of("/\\");
  // The cut keeps the separator, so "/2023" answers "/" and not an empty string; a bare "2023" has
  // no parent and answers "".
  return cut == std::string::npos ? std::string() : withoutTrailingSeparators(p.substr(0, cut + 1));
}

std::string yearDirectory(std::string_view businessDirectory, int year) {
  std::string y = std::to_string(year);
  if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
  return withoutTrailingSeparators(businessDirectory) + "/" + y;
}

std::string currentYearDirectory(int year) {
  const std::string& data = current().KatalogDanych;
  // The name is compared as well because dataYear may have come from RokKsiegowy: a data directory
  // called "dane" is not a year directory, so the year is then looked for beside it.
  if (year == dataYear() && lastComponent(data) == yearDirectory("", year).substr(1)) return data;
  return yearDirectory(businessOf(data), year);
}

std::optional<std::string> canonicalKey(std::string_view directory) {
  return keptForRun(&KeptLayout::canonicalKeys, directory, [&]() -> std::optional<std::string> {
    auto c = canonicalPath(directory);
    if (!c) return std::nullopt;
    return upperCase(*c);
  });
}

std::vector<std::string> officeBusinesses() { return keptForRun(&KeptLayout::businesses, "", readOfficeBusinesses); }

std::string firmNip(std::string_view yearDirectory) {
  Tables& t = tables();
  // Null when nothing is selected, in which case there is no selection to restore below.
  WorkArea* before = t.selectedArea();
  WorkArea& firm = t.open(yearDirectory, "FIRMA");
  std::string nip;
  if (firm.isOpen() && !firm.eof()) nip = nipDigits(firm.text("NIP"));
  t.close(firm);
  if (before) t.select(*before);
  return nip;
}

// The host is remembered, so the destructor lowers the count on the same host even if another is
// current by then. That host must outlive this object.
OfficeLayoutForRun::OfficeLayoutForRun() : host_(current()) { ++host_.service<KeptLayout>().runs; }

OfficeLayoutForRun::~OfficeLayoutForRun() {
  KeptLayout& layout = host_.service<KeptLayout>();
  if (--layout.runs > 0) return;
  layout.businesses.clear();
  layout.canonicalKeys.clear();
}

}  // namespace host
