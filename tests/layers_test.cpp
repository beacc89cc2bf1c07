// File: tests/layers_test.cpp
//
// The include lines of every source file against the README's layer table:
// a file of host/, names/, data/, entry/, editions/ or app/ includes its own
// folder and the folders of lower layers only. A file that includes a folder
// above its layer or beside it in its own layer, or a source file the table
// does not place, fails with the file, the line and the folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One folder of a row of the table; "editions/*" stands for each folder
// right below editions/ on its own.
struct LayerFolder {
  int layer;
  std::string folder;
};

// The rows "| N | `folder`, `folder` ... |" of the README's layer table.
std::vector<LayerFolder> layerTable(const fs::path& readme) {
  std::ifstream in(readme);
  std::vector<LayerFolder> table;
  const std::regex row(R"(^\| (\d+) \| (.*)\|$)"), folder("`([^`]+)`");
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "| layer | folders |") {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (line.rfind("|", 0) != 0) break;
    std::smatch m;
    if (!std::regex_match(line, m, row)) continue;
    const int layer = std::stoi(m[1]);
    const std::string folders = m[2];
    for (auto it = std::sregex_iterator(folders.begin(), folders.end(), folder); it != std::sregex_iterator(); ++it)
      table.push_back({layer, (*it)[1]});
  }
  return table;
}

// Where a file lies in the table: its layer and the folder it belongs to.
struct Unit {
  int layer;
  std::string folder;
};

// The most specific folder of `table` that holds `path` (relative to the
// top of the tree); a folder holds the files below it and those named like
// it ("editions/library" holds editions/library.cpp).
std::optional<Unit> unitOf(const std::vector<LayerFolder>& table, const std::string& path) {
  std::optional<Unit> best;
  size_t bestLength = 0;
  for (const LayerFolder& row : table) {
    std::string folder = row.folder;
    if (folder.ends_with("/*")) {
      const std::string parent = folder.substr(0, folder.size() - 1);  // "editions/"
      const size_t slash = path.find('/', parent.size());
      if (!path.starts_with(parent) || slash == std::string::npos) continue;
      folder = path.substr(0, slash);
    } else if (!path.starts_with(folder + "/") && !path.starts_with(folder + ".")) {
      continue;
    }
    if (row.folder.size() <= bestLength) continue;
    bestLength = row.folder.size();
    best = Unit{row.layer, folder};
  }
  return best;
}

// Whether a file of `from` may include a file of `to`.
bool mayInclude(const Unit& from, const Unit& to) { return to.folder == from.folder || to.layer < from.layer; }

const fs::path kTop = TAXSLIP_SOURCE_DIR;

class Layers : public ::testing::Test {
 protected:
  const std::vector<LayerFolder> table = layerTable(kTop / "README.md");
};

TEST_F(Layers, TheRuleRefusesWhatIncludesUpwardsOrSideways) {
  ASSERT_FALSE(table.empty()) << "no layer table in README.md";
  struct Case {
    const char* file;
    const char* included;
    bool allowed;
  };
  const Case cases[] = {
      {"host/form/page.cpp", "host/print/pdf.h", true},
      {"host/print/pdf.cpp", "host/form/page.h", false},
      {"host/util/dates.cpp", "host/log/diagnostics.h", false},
      {"entry/edition_choice.cpp", "names/exported_names.h", true},
      {"entry/edition_choice.cpp", "editions/common/exported_names.h", false},
      {"editions/common/fill/run_tables.cpp", "editions/common/open_form.h", true},
      {"editions/common/fill/run_tables.cpp", "editions/common/field_number_forms/one_employee_fill.h", false},
      {"editions/common/field_number_forms/update_dialog.cpp", "editions/common/collective_forms/update_dialog.h",
       false},
      {"editions/common/two_page_forms/amounts.h", "editions/common/field_number_forms/positions_2015.h", true},
      {"editions/common/edition_registration.cpp", "editions/common/collective_forms/printing.h", true},
      {"editions/V26/fill.cpp", "editions/V26/fill.h", true},
      {"editions/V26/fill.cpp", "editions/V25/fill.h", false},
      {"editions/library.cpp", "editions/V27/edition_v27.h", true},
      {"app/main.cpp", "editions/library.h", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.included);
    const auto from = unitOf(table, c.file), to = unitOf(table, c.included);
    ASSERT_TRUE(from && to);
    EXPECT_EQ(mayInclude(*from, *to), c.allowed);
  }
  EXPECT_FALSE(unitOf(table, "tests/layers_test.cpp").has_value()) << "tests are not in the table";
}

TEST_F(Layers, EverySourceFileIncludesOnlyItsLayerOrBelow) {
  ASSERT_FALSE(table.empty()) << "no layer table in README.md";
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int files = 0;
  for (const char* top : {"host", "names", "data", "entry", "editions", "app"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kTop / top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      const std::string file = entry.path().lexically_relative(kTop).generic_string();
      const auto from = unitOf(table, file);
      if (!from) {
        ADD_FAILURE() << file << " lies in no folder of the README's layer table";
        continue;
      }
      ++files;
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string included = m[1];
        const auto to = unitOf(table, included);
        if (!to) {
          ADD_FAILURE() << file << ":" << number << " includes " << included
                        << ", which lies in no folder of the README's layer table";
        } else if (!mayInclude(*from, *to)) {
          ADD_FAILURE() << file << ":" << number << " includes " << included << ": " << from->folder << " (layer "
                        << from->layer << ") may not include " << to->folder << " (layer " << to->layer << ")";
        }
      }
    }
  }
  EXPECT_GT(files, 100) << "the walk found the source files";
}

}  // namespace
