// File: tests/app/verbs_test.cpp
//
// End-to-end runs of the verbs that press the form's buttons — fill, print,
// edeclaration — and of preview, each on a fresh sample office: whole lines
// of what the command prints, the stored forms read back with `show`, the
// PDF's text (pdftotext), the XML parsed back (xmllint), and the exit
// statuses on bad input. A verb whose edition is still being built says so
// (exit 1); its test then skips with that reason.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>
#include <sys/stat.h>

#include "tests/app/command.h"
#include "tests/small_disk.h"

namespace taxslip::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int kOk = 0, kFailed = 1, kUsage = 2, kEnvironment = 3;

std::string quotedPath(const std::string& path) { return "'" + path + "'"; }

// The text of an element found by its local name, namespaces aside.
std::string xmlText(const std::string& file, const std::string& localName) {
  std::string text = outputOf("xmllint --xpath \"string(//*[local-name()='" + localName + "'])\" " + quotedPath(file) + " 2>/dev/null");
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}
// How many elements of that local name the document has.
std::string xmlCount(const std::string& file, const std::string& localName) {
  std::string count = outputOf("xmllint --xpath \"count(//*[local-name()='" + localName + "'])\" " + quotedPath(file) + " 2>/dev/null");
  if (!count.empty() && count.back() == '\n') count.pop_back();
  return count;
}

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The first line of `file`, with its line break.
std::string firstLineOf(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line + "\n";
}

std::string pdfText(const std::string& file) { return outputOf("pdftotext -layout " + quotedPath(file) + " - 2>/dev/null"); }
int pdfPages(const std::string& file) {
  const std::string info = outputOf("pdfinfo " + quotedPath(file) + " 2>/dev/null");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// A line of `show`'s table: "page field  box    caption  text", the page
// and field right-aligned in 4 and 5 columns, the box in 7, the caption in 44
// characters (code points).
std::string boxOf(const std::string& line) {
  if (line.size() < 19) return "";
  const std::string box = line.substr(12, 7);
  return box.substr(0, box.find(' '));
}
std::string textOf(const std::string& line) {
  size_t at = 19;
  for (int characters = 0; characters < 44 + 2 && at < line.size(); ++characters) {
    ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
  }
  return at < line.size() ? line.substr(at) : "";
}

// A fresh sample office for every test: the verbs here change it.
class VerbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const CommandResult made = runTaxslip({"sample", "office"}, dir_.path());
    ASSERT_EQ(made.exitCode, kOk) << made.err;
  }
  // The command on the office for `year`, in the test's directory.
  CommandResult taxslip(int year, std::vector<std::string> args) {
    args.insert(args.begin(), {"--office", "office", "--year", std::to_string(year)});
    return runTaxslip(args, dir_.path());
  }
  // The text of `box` in the stored form of `employee`, as `show` prints it
  // ("?" when the form has no such box).
  std::string storedBox(int year, const std::string& employee, const std::string& box) {
    const CommandResult shown = taxslip(year, {"show", employee});
    for (const std::string& line : linesOf(shown.out)) {
      if (boxOf(line) == box) return textOf(line);
    }
    return "?";
  }
  // Whether the verb reported that the year's edition lacks it (the test
  // then skips).
  bool unavailable(const CommandResult& r) const {
    return r.exitCode == kFailed && r.err.find("is not available for the year") != std::string::npos;
  }
  std::string path(const std::string& name) const { return dir_ / name; }

  TempDir dir_;
};

TEST_F(VerbTest, FillOneThenAListThenAll) {
  const CommandResult one = taxslip(2021, {"--yes", "--transcript", "fill", "2", "--december"});
  if (unavailable(one)) GTEST_SKIP() << one.err;
  EXPECT_EQ(one.exitCode, kOk) << one.err;
  EXPECT_EQ(linesOf(one.out), goldenLines("fill_one_2021.txt"));
  EXPECT_EQ(storedBox(2021, "2", "16"), "Lis");
  EXPECT_EQ(storedBox(2021, "3", "16"), "") << "the other forms are untouched";

  // A list by record number and name, marked in the chooser.
  const CommandResult list = taxslip(2021, {"--yes", "fill", "--employees", "3,Zając Ewa"});
  EXPECT_EQ(list.exitCode, kOk) << list.err;
  EXPECT_THAT(linesOf(list.out), ElementsAre("Filled the form PIT-11 of Łukaszewicz Marek (record 3)",
                                             "Filled the form PIT-11 of Zając Ewa (record 6)", "Filled 2 forms"));
  EXPECT_EQ((storedBox(2021, "6", "16")), "Zając");
  EXPECT_EQ((storedBox(2021, "5", "16")), "");

  const CommandResult all = taxslip(2021, {"--yes", "fill", "--all"});
  EXPECT_EQ(all.exitCode, kOk) << all.err;
  EXPECT_EQ(linesOf(all.out).back(), "Filled 24 forms");
  EXPECT_EQ((storedBox(2021, "7", "16")), "Żak");
  EXPECT_EQ((storedBox(2021, "5", "17")), "Piotr");
}

// Without a chooser (2014) the dialog is played once per employee, each
// chosen in its employee list.
TEST_F(VerbTest, FillAListWithoutAChooserOneEmployeeAfterAnother) {
  const CommandResult list = taxslip(2014, {"--yes", "fill", "--employees", "3,Żak Michał", "--no-december"});
  EXPECT_EQ(list.exitCode, kOk) << list.err;
  EXPECT_THAT(linesOf(list.out), ElementsAre("Filled the form PIT-11 of Łukaszewicz Marek (record 3)",
                                             "Filled the form PIT-11 of Żak Michał (record 5)", "Filled 2 forms"));
  EXPECT_EQ(storedBox(2014, "3", "11"), "Łukaszewicz");
  EXPECT_EQ(storedBox(2014, "5", "11"), "Żak");
  EXPECT_EQ(storedBox(2014, "4", "11"), "") << "the others are untouched";

  const CommandResult all = taxslip(2014, {"--yes", "fill", "--all"});
  EXPECT_EQ(all.exitCode, kOk) << all.err;
  EXPECT_EQ(linesOf(all.out).back(), "Filled 16 forms");
  EXPECT_EQ(storedBox(2014, "4", "11"), "Szymański");
}

// The three-page forms (2015B, 2016) alike; an employee gone before the year is not in
// the dialog's list: asked for, he stops the run before anybody is filled;
// everyone is whom the list holds.
TEST_F(VerbTest, FillOfTheThreePageFormsOneAfterAnotherAndAnEmployeeTheDialogDoesNotList) {
  const CommandResult list = taxslip(2015, {"--yes", "fill", "--employees", "Żak Michał,2"});
  EXPECT_EQ(list.exitCode, kOk) << list.err;
  EXPECT_THAT(linesOf(list.out), ElementsAre("Filled the form PIT-11 of Lis Katarzyna (record 2)",
                                             "Filled the form PIT-11 of Żak Michał (record 5)", "Filled 2 forms"));
  EXPECT_EQ(storedBox(2015, "2", "15"), "Lis");
  EXPECT_EQ(storedBox(2015, "5", "15"), "Żak");
  EXPECT_EQ(storedBox(2015, "1", "15"), "") << "the open form's employee was not asked for";

  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path("office/ALFA/2016/pracow.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET DATA_ZW = '2015-06-30' WHERE recno = 3", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const CommandResult gone = taxslip(2016, {"--yes", "fill", "--employees", "1,3"});
  EXPECT_EQ(gone.exitCode, kEnvironment);
  ASSERT_FALSE(linesOf(gone.err).empty());
  EXPECT_EQ(linesOf(gone.err).back(), "taxslip: Łukaszewicz Marek (record 3) is not listed in the window "
                                      "\"Aktualizacja\" (not employed in the accounting year); nobody was filled");
  EXPECT_EQ(storedBox(2016, "1", "15"), "") << "nobody is filled";

  const CommandResult all = taxslip(2016, {"--yes", "fill", "--all"});
  EXPECT_EQ(all.exitCode, kOk) << all.err;
  EXPECT_THAT(linesOf(all.out), Contains("Filled the form PIT-11 of Baran Ludwik (record 19)"));
  EXPECT_THAT(linesOf(all.out), Not(Contains(HasSubstr("Łukaszewicz"))));
  EXPECT_EQ(storedBox(2016, "1", "15"), "Kowalski");
  EXPECT_EQ(storedBox(2016, "3", "15"), "");
}

TEST_F(VerbTest, FillSignerGoesIntoTheSignatureBox) {
  const CommandResult r =
      taxslip(2021, {"--yes", "--signer-first-name", "Anna", "--signer-surname", "Nowak-Kowalska", "fill", "2"});
  if (unavailable(r)) GTEST_SKIP() << r.err;
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  EXPECT_EQ((storedBox(2021, "2", "97.1")), "Anna Nowak-Kowalska");
}

// In a fresh office the update dialog's pay rule stands on the list's first
// item, the rule its "OK" hands the fill, in each dialog that has the list
// (2016, V24 to V27); the dialogs before 2016 have none.
TEST_F(VerbTest, TheDialogsPayRuleStartsOnItsFirstItem) {
  const std::string chosen = "combo \"Wypłata\"=\"Zgodnie z zasadami płac\"";
  struct Row {
    int year;
    bool hasList;
  };
  for (const Row& row : {Row{2011, false}, Row{2015, false}, Row{2016, true}, Row{2018, true}, Row{2021, true}}) {
    SCOPED_TRACE(row.year);
    const CommandResult r = taxslip(row.year, {"--yes", "--transcript", "fill", "2"});
    EXPECT_EQ(r.exitCode, kOk) << r.err;
    const auto lines = linesOf(r.out);
    const auto shown = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("shown \"Aktualizacja\": "); });
    ASSERT_NE(shown, lines.end()) << r.out;
    EXPECT_EQ(shown->find("Wypłata") != std::string::npos, row.hasList) << *shown;
    if (row.hasList) {
      EXPECT_NE(shown->find(chosen), std::string::npos) << *shown;
    }
  }
}

TEST_F(VerbTest, FillOptionsAreTheDialogsOptions) {
  const CommandResult r = taxslip(2021, {"--yes", "--transcript", "fill", "2", "--pay-rule", "entered", "--no-december",
                                         "--all-businesses-same-nip", "--partner", "2"});
  if (unavailable(r)) GTEST_SKIP() << r.err;
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  // The dialog as it closed: a partner pays, the pay rule chosen, the
  // business option ticked, which ticks and closes the merge option.
  EXPECT_THAT(linesOf(r.out),
              Contains(AllOf(StartsWith("closed \"Aktualizacja\": "), HasSubstr("payer \"Płatnikiem jest firma\"=\"no\""),
                             HasSubstr("partner \"Płatnik podatku\"=\"Żuławska Anna\""),
                             HasSubstr("check \"uwzględnij wypłaty za miesiąc grudzień\"=\"no\""),
                             HasSubstr("combo \"Wypłata\"=\"Rozliczana w miesiącu wprowadzenia\""),
                             HasSubstr("check \"uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku\"=\"yes\" "
                                       "(disabled)"),
                             HasSubstr("check \"aktualizacja na podstawie wszystkich działalności (ten sam NIP)\"=\"yes\""))));
  // The partner is the payer on the stored form, and signs it.
  EXPECT_EQ(storedBox(2021, "2", "10.1"), "Żuławska Anna");
  EXPECT_EQ(storedBox(2021, "2", "97.1"), "Anna Żuławska");

  // A partner the firm does not have is a wrong command line.
  const CommandResult missing = taxslip(2021, {"--yes", "fill", "2", "--partner", "9"});
  EXPECT_EQ(missing.exitCode, kUsage);
  EXPECT_THAT(linesOf(missing.err), ElementsAre("taxslip: --partner 9: no partner of that record in WSPOLNIK"));

  // The five-field dialog of 2009 and 2011: the firm box, the same NIP.
  const CommandResult older = taxslip(2011, {"--transcript", "fill", "1", "--partner", "2", "--merge", "--no-december"});
  EXPECT_EQ(older.exitCode, kOk) << older.err;
  EXPECT_THAT(linesOf(older.out),
              Contains(AllOf(StartsWith("closed \"Aktualizacja\": "),
                             HasSubstr("check \"w polu B.1 i B.2 będą umieszczone dane firmy\"=\"no\""),
                             HasSubstr("partner \"Płatnik podatku\"=\"Żuławska Anna\""),
                             HasSubstr("check \"uwzględnianie wypłaty za miesiąc grudzień\"=\"no\""),
                             HasSubstr("check \"uwzględnianie wszystkich o tym samym NIP-ie\"=\"yes\""))));
  const CommandResult noRule = taxslip(2009, {"fill", "1", "--pay-rule", "entered"});
  EXPECT_EQ(noRule.exitCode, kUsage);
  EXPECT_THAT(linesOf(noRule.err),
              ElementsAre("taxslip: --pay-rule: the update dialog of edition 2009 has no such option"));
}

TEST_F(VerbTest, PrintOneAndAllIntoOnePdf) {
  const CommandResult filled = taxslip(2021, {"--yes", "fill", "--all"});
  if (unavailable(filled)) GTEST_SKIP() << filled.err;
  ASSERT_EQ(filled.exitCode, kOk) << filled.err;

  const CommandResult one = taxslip(2021, {"--printer", "one.pdf", "print", "Lis Katarzyna"});
  EXPECT_EQ(one.exitCode, kOk) << one.err;
  EXPECT_THAT(linesOf(one.out),
              ElementsAre("Printed the form PIT-11 of Lis Katarzyna (record 2)", "Printed 1 form into one.pdf"));
  EXPECT_EQ(pdfPages(path("one.pdf")), 4);
  // A4 pages.
  EXPECT_THAT(outputOf("pdfinfo " + quotedPath(path("one.pdf")) + " 2>/dev/null"), HasSubstr("595.276 x 841.89 pts (A4)"));
  const std::string text = pdfText(path("one.pdf"));
  EXPECT_THAT(text, HasSubstr("Katarzyna"));
  // The social insurance of the stored form stands on the printout.
  const std::string insurance = storedBox(2021, "2", "75");
  ASSERT_FALSE(insurance.empty());
  EXPECT_THAT(text, HasSubstr(insurance));

  const CommandResult all = taxslip(2021, {"--printer", "all.pdf", "print", "--all"});
  EXPECT_EQ(all.exitCode, kOk) << all.err;
  EXPECT_EQ(linesOf(all.out).back(), "Printed 24 forms into all.pdf");
  EXPECT_EQ(pdfPages(path("all.pdf")), 24 * 4);
  const std::string allText = pdfText(path("all.pdf"));
  for (const char* surname : {"Baran", "Kowalski", "Żak", "Śliwa"}) {
    SCOPED_TRACE(surname);
    EXPECT_THAT(allText, HasSubstr(surname));
  }
}

TEST_F(VerbTest, EDeclarationOfOneEmployee) {
  const CommandResult set = taxslip(2020, {"set", "2", "16=Lis", "17=Katarzyna", "12.1=2", "12.3=82110509862", "29=1000.00", "6=1471"});
  ASSERT_EQ(set.exitCode, kOk) << set.err;
  const CommandResult r = taxslip(2020, {"--output", "lis.xml", "edeclaration", "2"});
  if (unavailable(r)) GTEST_SKIP() << r.err;
  // The window's rows, with the remark about the box left empty; the
  // document is written, and what the tax authority refuses in it is told
  // on stderr, box and employee, with exit 1.
  EXPECT_EQ(linesOf(r.out), goldenLines("edeclaration_v26_one.txt"));
  EXPECT_EQ(r.exitCode, kFailed);
  EXPECT_EQ(linesOf(r.err),
            (std::vector<std::string>{
                "Urząd skarbowy odrzuci tę e-deklarację: brak wymaganego elementu CelZlozenia (pole 7, pracownik Lis Katarzyna)",
                "Urząd skarbowy odrzuci tę e-deklarację: element OsobaNiefizyczna jest pusty (pole 1.2, pracownik Lis Katarzyna)",
                "Urząd skarbowy odrzuci tę e-deklarację: element AdresZamieszkania jest pusty (pole 19, pracownik Lis Katarzyna)"}));

  const std::string xml = path("lis.xml");
  EXPECT_EQ(xmlText(xml, "KodFormularza"), "PIT-11");
  EXPECT_EQ(xmlText(xml, "WariantFormularza"), "26");
  EXPECT_EQ(xmlText(xml, "KodUrzedu"), "1471");
  EXPECT_EQ(xmlText(xml, "Nazwisko"), "Lis");
  EXPECT_EQ(xmlText(xml, "PESEL"), "82110509862");
  EXPECT_EQ(xmlText(xml, "P_29"), "1000.00");

  // The edition of 2021 has no e-declaration schemas yet: told, nothing written.
  const CommandResult v27 = taxslip(2021, {"--output", "v27.xml", "edeclaration", "2"});
  EXPECT_EQ(v27.exitCode, kFailed);
  EXPECT_THAT(linesOf(v27.err), ElementsAre("W chwili przygotowywania tej wersji programu nie były dostępne nowe wersje "
                                            "schem dla e-deklaracji.",
                                            "", "E-deklaracja dla tego formularza będzie dostępna wkrótce"));
  EXPECT_TRUE(v27.out.empty()) << v27.out;
  EXPECT_FALSE(std::filesystem::exists(path("v27.xml")));
}

// An output is never one of the office's own files nor one of the program's
// data folder, however it is reached, nor a link or a FIFO: refused before
// anything is written, and the office stays usable.
TEST_F(VerbTest, OutputsNeverOverwriteTheOfficeOrFollowLinks) {
  dir_.write("victim.txt", "keep me\n");
  std::filesystem::create_symlink("victim.txt", path("link.xml"));
  std::filesystem::create_directory_symlink("office/ALFA/2020", path("linked"));
  ASSERT_EQ(::mkfifo(path("fifo.xml").c_str(), 0600), 0);
  const std::string data = std::filesystem::canonical(TAXSLIP_BUILD_DATA_DIR).string();
  const std::string list = data + "/schemas/mf-2020-03-11/KodyKrajow_v6-0E.xsd";
  const std::string page = data + "/templates/fields/PIT11-27-1.tsv";
  struct Case {
    const char* what;
    int year;
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"declaration over the employee table", 2020, {"--output", "office/ALFA/2020/pracow.sqlite", "edeclaration", "2"},
       "taxslip: cannot write office/ALFA/2020/pracow.sqlite: it is a file of the office ($OFFICE/ALFA/2020/pracow.sqlite)"},
      {"printer over the payroll table", 2021, {"--printer", "office/ALFA/2021/place.sqlite", "print", "2"},
       "taxslip: cannot write office/ALFA/2021/place.sqlite: it is a file of the office ($OFFICE/ALFA/2021/place.sqlite)"},
      {"picture over a table's log", 2020, {"show", "2", "--png", "1", "office/ALFA/2020/pracow.sqlite-wal"},
       "taxslip: cannot write office/ALFA/2020/pracow.sqlite-wal: it is a file of the office "
       "($OFFICE/ALFA/2020/pracow.sqlite-wal)"},
      {"a record-lock file", 2020, {"--output", "office/ALFA/2020/pracow.sqlite-reclock", "edeclaration", "2"},
       "taxslip: cannot write office/ALFA/2020/pracow.sqlite-reclock: it is a file of the office "
       "($OFFICE/ALFA/2020/pracow.sqlite-reclock)"},
      {"a table through a linked directory", 2020, {"--output", "linked/PRACOW.SQLITE", "edeclaration", "2"},
       "taxslip: cannot write linked/PRACOW.SQLITE: it is a file of the office ($OFFICE/ALFA/2020/PRACOW.SQLITE)"},
      {"the diagnostic log", 2020, {"--output", "office/ALFA/2020/diagnostyka.log", "edeclaration", "2"},
       "taxslip: cannot write office/ALFA/2020/diagnostyka.log: it is a file of the office "
       "($OFFICE/ALFA/2020/diagnostyka.log)"},
      {"a code list of the program", 2020, {"--output", list, "edeclaration", "2"},
       "taxslip: cannot write " + list + ": it is a file of the program's data folder (" + list + ")"},
      {"a page template of the program", 2021, {"--printer", page, "print", "2"},
       "taxslip: cannot write " + page + ": it is a file of the program's data folder (" + page + ")"},
      {"a symbolic link", 2020, {"--output", "link.xml", "edeclaration", "2"},
       "taxslip: cannot write link.xml: it is a symbolic link"},
      {"a FIFO", 2020, {"--output", "fifo.xml", "edeclaration", "2"},
       "taxslip: cannot write fifo.xml: it is a FIFO, not a regular file"},
  };
  const std::string office = std::filesystem::canonical(dir_ / "office").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandResult r = taxslip(c.year, c.args);
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;
    EXPECT_THAT(linesOf(r.err, office, "$OFFICE"), ElementsAre(c.err));
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  std::ifstream victim(path("victim.txt"));
  std::string kept;
  std::getline(victim, kept);
  EXPECT_EQ(kept, "keep me");
  for (int year : {2020, 2021}) EXPECT_EQ(taxslip(year, {"list"}).exitCode, kOk);
}

// A full disk keeps the previous output whole and says so, for each kind of
// output.
TEST_F(VerbTest, AFullDiskKeepsThePreviousOutput) {
  taxslip_test::SmallDisk disk(64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "a small disk needs root to mount";
  const std::string previous = "the previous output\n";
  for (const char* name : {"d.xml", "p.pdf", "page.png"}) std::ofstream(disk.path() + "/" + name) << previous;
  {
    // The rest of the disk taken.
    std::ofstream filler(disk.path() + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
  }
  struct Case {
    const char* file;
    int year;
    std::vector<std::string> args;
    std::vector<std::string> out;
  };
  const std::string d = disk.path() + "/d.xml", p = disk.path() + "/p.pdf", png = disk.path() + "/page.png";
  const std::vector<Case> cases = {
      {"d.xml", 2020, {"--output", d, "edeclaration", "2"}, {"Not written: cannot write " + d + ": no space left on the device"}},
      {"p.pdf", 2021, {"--printer", p, "print", "2"}, {}},
      {"page.png", 2020, {"show", "2", "--png", "1", png}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CommandResult r = taxslip(c.year, c.args);
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;
    EXPECT_THAT(r.err, HasSubstr("cannot write " + disk.path() + "/" + c.file + ": no space left on the device"));
    if (!c.out.empty()) {
      EXPECT_EQ(linesOf(r.out).back(), c.out.back());
    }
    EXPECT_EQ(firstLineOf(disk.path() + "/" + c.file), previous);
  }
  EXPECT_THAT(namesIn(disk.path()), ElementsAre("d.xml", "filler", "p.pdf", "page.png"));
}

// Under a file-size limit smaller than the output (ulimit -f), the write
// fails as on a full disk: the previous file is kept and the message names
// the file and the cause.
TEST_F(VerbTest, AFileSizeLimitKeepsThePreviousOutput) {
  const std::string previous = "the previous output\n";
  struct Case {
    const char* file;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"p.pdf", {"--printer", "p.pdf", "print", "2"}},
      {"page.png", {"show", "2", "--png", "1", "page.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(path(c.file)) << previous;
    // 40 KiB: more than the tables' files grow to, less than the output.
    std::vector<std::string> args = {"-c", "ulimit -f 40 && exec \"$0\" \"$@\"", TAXSLIP_COMMAND, "--office", "office",
                                     "--year", "2021"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandResult r = runCommandAs("/bin/bash", std::nullopt, args, dir_.path());
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;
    EXPECT_THAT(r.err, HasSubstr("cannot write " + std::string(c.file) + ": the file is too large"));
    EXPECT_EQ(firstLineOf(path(c.file)), previous);
  }
  EXPECT_THAT(namesIn(dir_.path()), ElementsAre("office", "p.pdf", "page.png"));
}

TEST_F(VerbTest, ChecksTellWhichVerbsAnEditionHas) {
  struct Case {
    int year;
    const char* verb;
    int exitCode;
    const char* line;  // on stdout for 0, the last line of stderr for 1
  };
  const Case cases[] = {
      {2020, "edeclaration", kOk, "edeclaration is available for the year 2020 (URUCHOMPIT11V26ED)"},
      {2019, "edeclaration", kOk, "edeclaration is available for the year 2019 (URUCHOMPIT11V25ED)"},
      {2021, "edeclaration", kFailed, "taxslip: edeclaration is not available for the year 2021 (the edition builds no "
                                      "e-declaration)"},
      {2021, "fill", kOk, "fill is available for the year 2021 (AKTUALIZUJPIT11V27)"},
      {2021, "print", kOk, "print is available for the year 2021 (DRUKUJFORMULARZPIT11V27)"},
      {2009, "fill", kOk, "fill is available for the year 2009 (AKTUALIZUJPIT112009)"},
      {2009, "print", kFailed, "taxslip: edition 2009 has no printing"},
      {2011, "edeclaration", kOk, "edeclaration is available for the year 2011 (URUCHOMPIT112011ED)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.verb);
    const CommandResult r = taxslip(c.year, {c.verb, "--check"});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.exitCode == kOk) {
      EXPECT_THAT(linesOf(r.out), ElementsAre(c.line));
    } else {
      ASSERT_FALSE(linesOf(r.err).empty());
      EXPECT_EQ(linesOf(r.err).back(), c.line);
    }
  }
  // A check writes nothing.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path())) ++files;
  EXPECT_EQ(files, 1u) << "only the office";
}

TEST_F(VerbTest, CollectiveEDeclarationAndItsPreview) {
  const CommandResult r = taxslip(2020, {"--output", "z.xml", "edeclaration", "--collective", "--employees", "1,2,3"});
  if (unavailable(r)) GTEST_SKIP() << r.err;
  // Forms never filled: written, and refused (exit 1).
  EXPECT_EQ(r.exitCode, kFailed) << r.err;
  EXPECT_THAT(linesOf(r.out), Contains("Written into z.xml"));
  EXPECT_THAT(linesOf(r.out), Contains("  pole: 3"));  // Liczba podatników
  EXPECT_EQ(xmlCount(path("z.xml"), "Informacja"), "3");

  const CommandResult preview = taxslip(2020, {"preview", "z.xml"});
  EXPECT_EQ(preview.exitCode, kOk) << preview.err;
  const auto lines = linesOf(preview.out);
  EXPECT_EQ(lines.front(), "Preview of the collective e-declaration z.xml: 3 positions");
  EXPECT_THAT(lines, Contains(StartsWith("Position 1 of 3: ")));
  EXPECT_THAT(lines, Contains(StartsWith("Position 3 of 3: ")));
}

std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(VerbTest, PreviewShowsTheBoxesReadOnly) {
  ASSERT_EQ(taxslip(2020, {"set", "2", "16=Lis", "17=Katarzyna", "29=1234.50"}).exitCode, kOk);
  const CommandResult written = taxslip(2020, {"--output", "lis.xml", "edeclaration", "2"});
  if (unavailable(written)) GTEST_SKIP() << written.err;
  // A form never filled: written, and refused (exit 1).
  ASSERT_EQ(written.exitCode, kFailed) << written.err;
  ASSERT_THAT(linesOf(written.out), Contains("Written into lis.xml"));
  // The stored form changes afterwards; the preview shows the declaration.
  ASSERT_EQ(taxslip(2020, {"set", "2", "29=1.00"}).exitCode, kOk);

  const CommandResult r = taxslip(2020, {"preview", "lis.xml", "--reference", "REF-2020-7", "--png", "1", "page.png"});
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  ASSERT_FALSE(linesOf(r.err).empty());
  EXPECT_EQ(linesOf(r.err).front(), "taxslip: lis.xml is not signed");
  const auto lines = linesOf(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Preview of the e-declaration lis.xml");
  EXPECT_EQ(lines.back(), "Page 1 drawn into page.png");
  EXPECT_EQ(slurp(path("page.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(taxslip(2020, {"preview", "lis.xml", "--png", "9", "page.png"}).exitCode, kUsage);
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("   1     4  1.4 "), EndsWith("  REF-2020-7"))));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("   1    23  16 "), EndsWith("  Lis"))));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("   2     1  29 "), EndsWith("  1234.50"))));
  // Nothing was saved: the stored form keeps its own amount.
  EXPECT_EQ((storedBox(2020, "2", "29")), "1.00");
}

// The subject and positions of a single declaration, as one position of a
// collective one holds them.
std::string informacja(const std::string& single) {
  const size_t from = single.find("<Podmiot2");
  const size_t to = single.find("</PozycjeSzczegolowe>") + std::string("</PozycjeSzczegolowe>").size();
  return "<Informacja>" + single.substr(from, to - from) + "</Informacja>";
}


TEST_F(VerbTest, PreviewOfACollectiveDeclarationPositionByPosition) {
  ASSERT_EQ(taxslip(2020, {"set", "2", "16=Lis", "17=Katarzyna", "29=1000.00"}).exitCode, kOk);
  ASSERT_EQ(taxslip(2020, {"set", "3", "16=Łukaszewicz", "17=Marek", "29=500.00"}).exitCode, kOk);
  const CommandResult lis = taxslip(2020, {"--output", "lis.xml", "edeclaration", "2"});
  if (unavailable(lis)) GTEST_SKIP() << lis.err;
  // Forms never filled: written, and refused (exit 1).
  ASSERT_EQ(lis.exitCode, kFailed) << lis.err;
  ASSERT_EQ(taxslip(2020, {"--output", "marek.xml", "edeclaration", "3"}).exitCode, kFailed);

  // The collective form of the two: the header and payer of the first, one
  // position per declaration.
  std::string first = slurp(path("lis.xml"));
  const std::string second = slurp(path("marek.xml"));
  const size_t from = first.find("<Podmiot2");
  const size_t to = first.find("</PozycjeSzczegolowe>") + std::string("</PozycjeSzczegolowe>").size();
  std::string collective = first.substr(0, from) + informacja(first) + informacja(second) + first.substr(to);
  const std::string code = ">PIT-11</KodFormularza>";
  ASSERT_NE(collective.find(code), std::string::npos);
  collective.replace(collective.find(code), code.size(), ">PIT-11Z</KodFormularza>");
  // In the collective form's own namespace.
  for (size_t at; (at = collective.find("/wzor/2020/11/13/10091/")) != std::string::npos;)
    collective.replace(at, 23, "/wzor/2020/11/13/10087/");
  dir_.write("z.xml", collective);

  const CommandResult r = taxslip(2020, {"preview", "z.xml"});
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  std::vector<std::string> shown;  // the headings and the names and amounts under each
  for (const std::string& line : linesOf(r.out)) {
    if (line.rfind("   ", 0) != 0 && line.rfind("page", 0) != 0) shown.push_back(line);
    if (boxOf(line) == "16" || boxOf(line) == "29") shown.push_back(boxOf(line) + "=" + textOf(line));
  }
  EXPECT_THAT(shown, ElementsAre("Preview of the collective e-declaration z.xml: 2 positions", "Position 1 of 2: Lis Katarzyna",
                                 "16=Lis", "29=1000.00", "Position 2 of 2: Łukaszewicz Marek", "16=Łukaszewicz",
                                 "29=500.00"));
}

// A payroll or firm table that is damaged or missing is the office's fault
// (exit 3), named in the message, not a failure of the program.
TEST_F(VerbTest, DamagedOrMissingPayrollAndFirmTables) {
  dir_.write("office/ALFA/2020/place.sqlite", "this is not a table\n");
  std::filesystem::remove(path("office/ALFA/2019/firma.sqlite"));
  struct Case {
    int year;
    const char* table;
  };
  for (const Case& c : {Case{2020, "PLACE"}, Case{2019, "FIRMA"}}) {
    SCOPED_TRACE(c.table);
    const CommandResult r = taxslip(c.year, {"--yes", "fill", "2"});
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;
    EXPECT_THAT(r.err, HasSubstr(std::string("table ") + c.table));
  }
}

TEST_F(VerbTest, BadInput) {
  dir_.write("not-a-declaration.xml", "<?xml version=\"1.0\"?><Faktura/>\n");
  dir_.write("broken.xml", "<Deklaracja>\n<Naglowek></Podmiot1>\n<Naglowek>");
  struct Case {
    const char* what;
    int year;
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> err;  // the whole of stderr; empty: not compared
  };
  const std::vector<Case> cases = {
      {"printer into a missing directory", 2021, {"--printer", "no-dir/out.pdf", "print", "2"}, kEnvironment,
       {"taxslip: cannot write no-dir/out.pdf: no directory no-dir"}},
      {"declaration into a directory", 2020, {"--output", ".", "edeclaration", "2"}, kEnvironment,
       {"taxslip: cannot write .: it is a directory"}},
      {"declaration into a missing directory", 2020, {"--output", "no-dir/d.xml", "edeclaration", "2"}, kEnvironment,
       {"taxslip: cannot write no-dir/d.xml: no directory no-dir"}},
      {"print without a printer", 2021, {"print", "2"}, kUsage,
       {"taxslip: print needs --printer FILE (the PDF file to print into)"}},
      {"declaration without a file", 2020, {"edeclaration", "2"}, kUsage,
       {"taxslip: edeclaration needs --output FILE (the XML file to write)"}},
      {"unknown employee in the list", 2021, {"--yes", "fill", "--employees", "2,Nikt Nikodem"}, kEnvironment,
       {"taxslip: no employee \"Nikt Nikodem\" in $OFFICE/ALFA/2021"}},
      {"fill of an employee gone before the year", 2021, {"--yes", "fill", "Wójcik Tadeusz"}, kEnvironment,
       {"taxslip: the employee is not listed in the window \"Aktualizacja\" (not employed in the accounting year)"}},
      {"fill of nobody", 2021, {"fill"}, kUsage, {}},
      {"both a list and all", 2021, {"fill", "--all", "--employees", "2"}, kUsage, {}},
      {"collective without employees", 2020, {"--output", "z.xml", "edeclaration", "--collective"}, kUsage, {}},
      {"list without collective", 2020, {"--output", "z.xml", "edeclaration", "--employees", "1,2"}, kUsage, {}},
      {"unknown pay rule", 2021, {"fill", "2", "--pay-rule", "weekly"}, kUsage, {}},
      {"preview of a missing file", 2020, {"preview", "nothere.xml"}, kEnvironment, {"taxslip: cannot read nothere.xml: no such file"}},
      {"preview of a directory", 2020, {"preview", "office"}, kEnvironment, {"taxslip: cannot read office: not a file"}},
      {"preview of another document", 2020, {"preview", "not-a-declaration.xml"}, kFailed, {}},
      {"preview of a broken document", 2020, {"preview", "broken.xml"}, kFailed,
       {"Plik nie jest poprawną e-deklaracją: to nie jest dokument XML (błąd w wierszu 2)."}},
  };
  const std::string office = std::filesystem::canonical(dir_ / "office").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandResult r = taxslip(c.year, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (!c.err.empty()) {
      EXPECT_EQ(linesOf(r.err, office, "$OFFICE"), c.err);
    }
    if (c.exitCode != kUsage) {
      EXPECT_FALSE(r.err.empty());
    }
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // Nothing was written besides the office and the two documents.
  EXPECT_THAT(namesIn(dir_.path()), ElementsAre("broken.xml", "not-a-declaration.xml", "office"));
}

}  // namespace
}  // namespace taxslip::test
