// File: tests/app/edition_golden_test.cpp
//
// Golden end-to-end cases, one per edition: the built command run step by
// step on a fresh sample office for the edition's year, and everything it
// leaves compared whole-line with what was recorded once under
// tests/app/golden/editions/LABEL/:
//   session.txt  the steps ("$ taxslip ARGS", the office and year options
//                added) each followed by its stdout, its stderr ("! " lines)
//                and "exit N"
//   slots.txt    the non-empty stored slots of the employees the steps touch
//   NAME.xml     each e-declaration a step wrote
//   NAME.pdf.txt each printout a step made: its page count, then its text
// A step's input files (a script for `run`) lie beside session.txt as
// NAME.script and are copied into the working folder before the steps.
// A new edition adds its folder and one row of kEditions; every edition of
// the library's list must have one, and every folder a row. Running the test
// with TAXSLIP_RECORD_GOLDEN=1 writes what the command does now into the
// folder instead of comparing (for a deliberate change of behaviour).
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "editions/library.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"
#include "tests/app/command.h"

namespace taxslip::test {
namespace {

namespace fs = std::filesystem;

struct EditionCase {
  const char* label;  // the folder under golden/editions: the edition's label, or the year
  int year;           // the accounting year the edition serves
  // The form library codec's key of the stored form ("27"); null for an
  // edition that stores it in the runtime's value serialisation.
  const char* codecKey;
  std::vector<long> records;  // the employees whose stored slots are compared
  // The computer's date (--today); nullptr: 15 January of the year after.
  const char* today = nullptr;
};

// V24's stored forms of the distinct pay cases, as checked by hand from the
// sample's 2018 payroll (page-2 fields): Lis (2) all her pay with the 50%
// costs, 6 = 12 * 9016.00 = 108192.00, 7 = 12 * (9016.00 - 1236.09) / 2 =
// 46679.52 and 1 empty; Zając (6) only the six months of 200.01 (200.00 with
// the flat-rate mark "A" is not above 200), 21 = 1200.06, 22 = 6 * 34.52,
// 24 = 6 * 11.00, 42 = 6 * 27.42; Nowicka (16, "I") and Olszewski (11, "O")
// in fields 38, 39 and 41; Mazur (17, blank kinds) and Łukaszewicz (3, income
// kind P) their insurance alone in 42 and 44; Ivanenko (15) twelve months of
// 4140.00 without the June pay at rate 20, written with the nines and his
// foreign number; Grabowski (20), paid on the 10th, January with December
// 2017's 5130.00 and eleven months of 5244.00: 62814.00.
const EditionCase kEditions[] = {
    // Editions 2009 (2008 to 2010) and 2011, checked by hand from the sample's
    // payroll: Cybulski ("D", row 2, page-2 fields 21 to 24) 1110.00 a month
    // from March, 9990.00 without December; Wójcik, leaving in 2019, counts
    // as employed at the year's end (period to 31 December, December left
    // out); Łukaszewicz (income kind P) and Ćwik ("Z", kind E) their
    // insurance alone, Ćwik's mandates not taken in for 2008; Żak ("A", 2011)
    // in fields 29 to 32 with the 50% costs.
    {"2008", 2008, nullptr, {1, 2, 3, 5}},
    {"2009", 2009, nullptr, {1, 2, 3, 4, 6}},
    {"2010", 2010, nullptr, {1, 3, 4, 5, 7}},
    {"2011", 2011, nullptr, {1, 3, 4, 5, 6, 9}},
    {"V24", 2018, "24", {2, 3, 6, 11, 15, 16, 17, 20}},
    {"V25", 2019, "25", {1, 2, 4}},
    {"V26", 2020, "26", {1, 2, 4}},
    {"V27", 2021, "27", {1, 2, 4}},
    {"2015A", 2014, nullptr, {1, 2, 3, 4, 5, 9, 11, 13}},
    {"2015B", 2015, nullptr, {1, 2, 3, 12}},
    {"2016", 2016, nullptr, {1, 2, 3, 5, 13}},
    {"2017", 2017, nullptr, {1, 5, 14}},
    {"2012", 2012, nullptr, {2, 3, 4, 5, 7, 9, 11}},
    {"2013", 2013, nullptr, {2, 3, 4, 5, 7, 8, 10, 12}},
    // 2014 opens under edition 2013 while the computer's date lies in 2013.
    {"2014", 2014, nullptr, {4, 5, 8, 11}, "15-12-2013"},
};

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words of a step line; "..." groups words with their blanks.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// One stored slot as text: NIL, .T./.F., a number as written shortest, a
// quoted text, a date YYYY-MM-DD, an array in braces.
std::string slotText(const host::Value& v) {
  switch (v.kind()) {
    case host::Kind::Nothing: return "NIL";
    case host::Kind::Logical: return v.logical() ? ".T." : ".F.";
    case host::Kind::Number: {
      char buffer[64];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.number()).ptr;
      return std::string(buffer, end);
    }
    case host::Kind::Text: return "\"" + v.text() + "\"";
    case host::Kind::Date: {
      if (v.date().empty()) return "date()";
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "date(%04d-%02d-%02d)", v.date().year(), v.date().month(), v.date().day());
      return buffer;
    }
    case host::Kind::Array: {
      std::string text = "{";
      bool first = true;
      for (const host::Value& item : v.items()) {
        text += (first ? "" : ", ") + slotText(item);
        first = false;
      }
      return text + "}";
    }
    default: return "?";
  }
}

bool isEmptySlot(const host::Value& v) { return v.isNothing() || (v.isText() && v.text().empty()); }

// The slots of the stored form `memo` of `edition`; nothing for an empty memo.
host::Result<std::optional<host::Array>> storedForm(const std::string& memo, const EditionCase& edition) {
  if (edition.codecKey) return host::decodeFormData(memo, "PIT11", edition.codecKey);
  const auto value = host::decodeValue(memo);
  if (!value.isOk()) return value.status();
  if (value.value().isNothing()) return std::optional<host::Array>();
  if (!value.value().isArray()) return host::Status(host::StatusCode::Damaged, "the stored value is no array");
  return std::optional<host::Array>(value.value().items());
}

// The non-empty slots of the stored forms of `records`, one line each.
std::string storedSlots(const std::string& office, const EditionCase& edition) {
  std::ostringstream out;
  const std::string file = office + "/ALFA/" + std::to_string(edition.year) + "/pracow.sqlite";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open " + file + "\n";
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT TAXSLIP FROM PRACOW WHERE recno = ?", -1, &statement, nullptr);
  for (long record : edition.records) {
    sqlite3_reset(statement);
    sqlite3_bind_int64(statement, 1, record);
    std::string memo;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
      memo.assign(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    const auto decoded = storedForm(memo, edition);
    if (!decoded.isOk()) {
      out << "record " << record << ": damaged: " << decoded.status().message() << "\n";
      continue;
    }
    if (!decoded.value().has_value()) {
      out << "record " << record << ": no stored form\n";
      continue;
    }
    const host::Array& slots = *decoded.value();
    out << "record " << record << ": " << slots.size() << " slots\n";
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!isEmptySlot(slots[i])) out << "  " << i + 1 << " = " << slotText(slots[i]) << "\n";
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return out.str();
}

// A printout as its page count and its text.
std::string printout(const fs::path& pdf) {
  const std::string quoted = "'" + pdf.string() + "'";
  const std::string info = outputOf("pdfinfo " + quoted + " 2>/dev/null");
  const size_t at = info.find("Pages:");
  const std::string pages = at == std::string::npos ? "?" : std::to_string(std::stoi(info.substr(at + 6)));
  return "pages: " + pages + "\n" + outputOf("pdftotext -layout " + quoted + " - 2>/dev/null");
}

class EditionGoldenTest : public ::testing::TestWithParam<EditionCase> {};

TEST_P(EditionGoldenTest, StepsOutputsStoredFormsAndDocuments) {
  const EditionCase& edition = GetParam();
  const fs::path golden = fs::path(TAXSLIP_GOLDEN_DIR) / "editions" / edition.label;
  const bool recording = std::getenv("TAXSLIP_RECORD_GOLDEN") != nullptr;

  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, 0);
  const std::string office = fs::canonical(dir / "office").string();
  auto isInput = [](const fs::path& file) { return file.extension() == ".script"; };
  for (const fs::directory_entry& entry : fs::directory_iterator(golden))
    if (isInput(entry.path())) fs::copy_file(entry.path(), dir.path() / entry.path().filename());

  // Replays the steps of session.txt and writes down what each did.
  std::string session;
  for (const std::string& line : linesOf(slurp(golden / "session.txt"))) {
    if (line.rfind("$ taxslip ", 0) != 0) continue;
    std::vector<std::string> args = wordsOf(line.substr(10));
    args.insert(args.begin(), {"--office", "office", "--year", std::to_string(edition.year), "--today",
                               edition.today ? std::string(edition.today) : "15-01-" + std::to_string(edition.year + 1)});
    const CommandResult r = runTaxslip(args, dir.path());
    session += line + "\n";
    for (const std::string& out : linesOf(r.out, office, "$OFFICE")) session += out + "\n";
    for (const std::string& err : linesOf(r.err, office, "$OFFICE")) session += "! " + err + "\n";
    session += "exit " + std::to_string(r.exitCode) + "\n";
  }

  std::map<std::string, std::string> actual;  // file name in the golden folder -> its text
  actual["session.txt"] = session;
  actual["slots.txt"] = storedSlots(office, edition);
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".xml") actual[name] = slurp(entry.path());
    if (entry.path().extension() == ".pdf") actual[name + ".txt"] = printout(entry.path());
  }

  if (recording) {
    for (const fs::directory_entry& entry : fs::directory_iterator(golden)) {
      if (entry.path().filename() != "session.txt" && !isInput(entry.path())) fs::remove(entry.path());
    }
    for (const auto& [name, text] : actual) std::ofstream(golden / name, std::ios::binary) << text;
    GTEST_SKIP() << "recorded into " << golden;
  }

  std::set<std::string> expectedNames;
  for (const fs::directory_entry& entry : fs::directory_iterator(golden)) {
    if (!isInput(entry.path())) expectedNames.insert(entry.path().filename().string());
  }
  std::set<std::string> actualNames;
  for (const auto& [name, text] : actual) actualNames.insert(name);
  EXPECT_EQ(actualNames, expectedNames) << "the files the steps leave";
  for (const auto& [name, text] : actual) {
    if (!expectedNames.count(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(linesOf(text), linesOf(slurp(golden / name)));
  }
}

// Each edition of the library's list has its own case (the folder named by
// its label), and each folder under golden/editions is a case that runs.
TEST(EditionGolden, EveryEditionHasACaseAndEveryCaseRuns) {
  std::set<std::string> cases;
  for (const EditionCase& edition : kEditions) cases.insert(edition.label);
  for (const editions::Edition* edition : allEditions()) {
    EXPECT_TRUE(cases.count(std::string(edition->label)))
        << "edition " << edition->label << " has no golden case: a folder golden/editions/" << edition->label
        << " and a row of kEditions";
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TAXSLIP_GOLDEN_DIR) / "editions")) {
    EXPECT_TRUE(cases.count(entry.path().filename().string()))
        << "golden/editions/" << entry.path().filename().string() << " has no row of kEditions";
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionGoldenTest, ::testing::ValuesIn(kEditions),
                         // The folder and the year: a name of digits alone would read as
                         // the case's index.
                         [](const ::testing::TestParamInfo<EditionCase>& info) {
                           return std::string(info.param.label) + "_" + std::to_string(info.param.year);
                         });

}  // namespace
}  // namespace taxslip::test
