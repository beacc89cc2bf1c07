// File: host/table/paths.cpp
//
// Resolution of host-spelled paths, confined to the host's directories.
#include "host/table/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include <sys/stat.h>

#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// "\" to "/", a leading drive letter dropped.
std::string platformToPosix(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) p.erase(0, 2);
  return p;
}

bool sameName(std::string_view a, std::string_view b) { return upperCase(a) == upperCase(b); }

// Matches the existing components case-insensitively, keeping the rest.
fs::path matchCase(const fs::path& lexical) {
  fs::path out = lexical.has_root_directory() ? fs::path("/") : fs::path();
  bool exists = true;
  std::error_code ec;
  for (const fs::path& part : lexical.relative_path()) {
    const std::string name = part.string();
    if (name.empty()) continue;
    if (name == "." || name == ".." || !exists) {
      out /= part;
      continue;
    }
    const fs::path direct = out.empty() ? part : out / part;
    if (fs::exists(direct, ec)) {
      out = direct;
      continue;
    }
    std::vector<std::string> matches;
    const fs::path dir = out.empty() ? fs::path(".") : out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (sameName(it->path().filename().string(), name)) matches.push_back(it->path().filename().string());
    if (matches.empty()) {
      exists = false;
      out /= part;
    } else {
      std::sort(matches.begin(), matches.end());
      out /= matches.front();
    }
  }
  return out;
}

fs::path canonicalOf(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p.lexically_normal() : c;
}

// `posix` as fs::path::lexically_normal spells it. A path without "." or
// ".." components needs only its runs of separators made one, which is done
// on the text without taking the path apart (a path of separators alone is
// left to the library, which keeps it as it is).
std::string lexicallyNormal(const std::string& posix) {
  bool plain = posix.find_first_not_of('/') != std::string::npos;
  for (size_t start = 0; plain && start <= posix.size();) {
    const size_t end = std::min(posix.find('/', start), posix.size());
    const std::string_view part = std::string_view(posix).substr(start, end - start);
    plain = part != "." && part != "..";
    start = end + 1;
  }
  if (!plain) return fs::path(posix).lexically_normal().string();
  std::string out;
  out.reserve(posix.size());
  for (const char c : posix)
    if (c != '/' || out.empty() || out.back() != '/') out += c;
  return out;
}

// The real path of `p` (symbolic links and ".." followed) when all of it
// exists as spelled, else nothing. It reads each component once, where
// matching the case and then canonicalising test every prefix again.
std::optional<std::string> realPathOf(const std::string& p) {
  char* real = ::realpath(p.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string out(real);
  std::free(real);
  return out;
}

// Real paths taken before, by the spelling they were taken for. A fill
// resolves dozens of paths for every employee, each against every host
// directory, and realpath walks every component of each. A kept real path is
// given again only while its spelling still leads to the same file or
// directory (one stat): a component replaced, a link turned elsewhere or the
// file made anew takes the real path again.
class KeptRealPaths : public Service {
 public:
  explicit KeptRealPaths(Host&) {}
  struct Kept {
    std::string real;
    dev_t device;
    ino_t inode;
  };
  std::map<std::string, Kept> bySpelling;
};

// realPathOf(p), kept as above.
std::optional<std::string> keptRealPathOf(const std::string& p) {
  auto& kept = current().service<KeptRealPaths>().bySpelling;
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) {
    kept.erase(p);
    return std::nullopt;
  }
  if (auto it = kept.find(p); it != kept.end() && it->second.device == st.st_dev && it->second.inode == st.st_ino)
    return it->second.real;
  std::optional<std::string> real = realPathOf(p);
  if (real) kept[p] = {*real, st.st_dev, st.st_ino};
  else kept.erase(p);
  return real;
}

bool inside(const fs::path& p, const fs::path& root) {
  auto rootIt = root.begin();
  auto it = p.begin();
  for (; rootIt != root.end(); ++rootIt, ++it) {
    if (rootIt->empty()) continue;  // a trailing separator of the root
    if (it == p.end() || *it != *rootIt) return false;
  }
  return true;
}

// inside() for two real paths (absolute, without "." or "..", doubled or
// trailing separators): a comparison of their texts.
bool insideReal(const std::string& real, const std::string& realRoot) {
  if (realRoot == "/") return !real.empty() && real.front() == '/';
  return real.compare(0, realRoot.size(), realRoot) == 0 &&
         (real.size() == realRoot.size() || real[realRoot.size()] == '/');
}

// Whether `resolved` lies inside one of the host's directories, it and they
// resolved against the file system as it is now; `real` is its real path when
// known already.
bool confined(const std::string& resolved, const std::optional<std::string>& real) {
  const Host& h = current();
  std::vector<const std::string*> roots;
  if (!h.KatalogBiura.empty()) {
    roots.push_back(&h.KatalogBiura);
  } else {
    if (!h.KatalogKorzenia.empty()) roots.push_back(&h.KatalogKorzenia);
    if (!h.KatalogDanych.empty()) roots.push_back(&h.KatalogDanych);
  }
  if (!h.KatalogProgramu.empty()) roots.push_back(&h.KatalogProgramu);
  if (roots.empty()) return true;
  std::optional<fs::path> target;  // taken apart only where a text comparison does not do
  for (const std::string* r : roots) {
    // The root's real path when it exists as spelled; else its components
    // matched case-insensitively, the missing ones kept.
    const std::string root = lexicallyNormal(platformToPosix(*r));
    const std::optional<std::string> realRoot = keptRealPathOf(root);
    if (real && realRoot) {
      if (insideReal(*real, *realRoot)) return true;
      continue;
    }
    if (!target) target = real ? fs::path(*real) : canonicalOf(fs::path(resolved));
    if (inside(*target, realRoot ? fs::path(*realRoot) : canonicalOf(matchCase(fs::path(root))))) return true;
  }
  return false;
}

bool maskMatches(std::string_view mask, std::string_view name) {
  if (mask == "*.*" || mask == "*") return true;
  const std::string m = upperCase(mask), n = upperCase(name);
  // Classic wildcard match with backtracking over "*".
  size_t mi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (mi < m.size() && (m[mi] == '?' || m[mi] == n[ni])) {
      ++mi;
      ++ni;
    } else if (mi < m.size() && m[mi] == '*') {
      star = mi++;
      mark = ni;
    } else if (star != std::string::npos) {
      mi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == '*') ++mi;
  return mi == m.size();
}

}  // namespace

std::optional<std::string> resolveHostPath(std::string_view path) {
  const std::string posix = platformToPosix(path);
  if (posix.empty()) return std::nullopt;
  const std::string lexical = lexicallyNormal(posix);
  // A path that exists as spelled needs no case matching: every prefix of it
  // exists as spelled too.
  const std::optional<std::string> real = keptRealPathOf(lexical);
  std::string out = real ? lexical : matchCase(fs::path(lexical)).string();
  if (!confined(out, real)) return std::nullopt;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

bool isDirectory(std::string_view path) {
  const auto p = resolveHostPath(path);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool isFile(std::string_view path) {
  const auto p = resolveHostPath(path);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

std::vector<DirectoryEntry> listDirectory(std::string_view mask) {
  std::string posix = platformToPosix(mask);
  const size_t slash = posix.rfind('/');
  const std::string dirPart = slash == std::string::npos ? "." : posix.substr(0, slash + 1);
  const std::string pattern = slash == std::string::npos ? posix : posix.substr(slash + 1);
  std::vector<DirectoryEntry> out;
  const auto dir = resolveHostPath(dirPart);
  if (!dir) return out;
  std::error_code ec;
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!maskMatches(pattern.empty() ? "*" : pattern, name)) continue;
    std::error_code typeEc;
    out.push_back({name, it->is_directory(typeEc)});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

std::string tableFileName(std::string_view tableName) {
  std::string lower(trim(tableName));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower + "." + std::string(kDataFileExtension);
}

}  // namespace host
