// URUCHOMPIT11: defaults, the preview flag, the notice and the hand-over to
// the edition's window entry found by name.
#include "entry/entry.h"

#include <gtest/gtest.h>

#include "entry/entry_exports.h"
#include "host/exports/exports.h"
#include "host/vars/host.h"

namespace taxslip {
namespace {

class EntryTest : public ::testing::Test {
 protected:
  EntryTest() {
    registerEntryExports(host::exports());
    // A stand-in window entry that records its arguments.
    for (const char* name : {"URUCHOMPIT11V27", "URUCHOMPIT112009", "URUCHOMPIT112015A", "URUCHOMPIT112013"}) {
      // The name is captured by value, since the loop variable changes with every turn while the
      // entry runs much later.
      host::exports().add(name, [this, name](host::Args& a) {
        called = name;
        passed = a.values();
        // Read while the entry runs, so it shows what the edition itself would see, not what is
        // left after the call.
        previewSeen = host::current().FormTylkoPodglad;
        return host::Value(true);
      });
    }
    scope->GOkno = "main window";
    scope->MiesiacKsiegowy = 5;
  }

  host::Value open(std::vector<host::Value> args) { return host::exports().call("URUCHOMPIT11", std::move(args)); }

  host::HostScope scope;
  std::string called;
  std::vector<host::Value> passed;
  host::Value previewSeen;
};

TEST_F(EntryTest, DefaultsReplaceOnlyMissingArguments) {
  scope->RokKsiegowy = 2021;
  EXPECT_TRUE(open({}).isTrue());
  EXPECT_EQ(called, "URUCHOMPIT11V27");
  ASSERT_EQ(passed.size(), 3u);  // the preview flag is never passed on
  EXPECT_EQ(passed[0], host::Value("main window"));
  EXPECT_EQ(passed[1], host::Value(5));
  EXPECT_EQ(passed[2], host::Value(1));

  // An explicit 0 counts as given: it must arrive as 0 and not turn into the default 1.
  EXPECT_TRUE(open({host::Value(), host::Value(), 0}).isTrue());
  EXPECT_EQ(passed[2], host::Value(0));
}

TEST_F(EntryTest, PreviewFlagReachesTheEditionThroughTheHostVariable) {
  scope->RokKsiegowy = 2021;
  struct Row {
    host::Value jestFormularz, before, argument, expected;
  };
  const Row rows[] = {
      {false, false, true, true},   // passed preview while no host form is shown
      {false, true, host::Value(), false},  // omitted: becomes false
      {true, "kept", true, "kept"},  // the host shows a form: never touched
  };
  for (const Row& row : rows) {
    scope->JestFormularz = row.jestFormularz;
    scope->FormTylkoPodglad = row.before;
    // The preview flag is the fourth argument; the three empty ones before it only take their
    // defaults.
    open({host::Value(), host::Value(), host::Value(), row.argument});
    EXPECT_EQ(previewSeen, row.expected);
    // The variable keeps its value after the call returns; it is not put back to row.before.
    EXPECT_EQ(scope->FormTylkoPodglad, row.expected);
  }
}

TEST_F(EntryTest, RetiredYearsOpenEdition2009AfterTheNotice) {
  scope->RokKsiegowy = 2008;
  EXPECT_TRUE(open({}).isTrue());
  EXPECT_EQ(called, "URUCHOMPIT112009");
  const auto& messages = scope->recordingUi().messages;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, host::MessageKind::Information);
  EXPECT_EQ(messages[0].text,
            "Formularz PIT-11 dla lat do 2008 roku jest już niedostępny. Zostanie otwarta nowsza wersja formularza.");
}

TEST_F(EntryTest, Year2014FollowsTheComputersDate) {
  scope->RokKsiegowy = 2014;
  scope->setToday(host::Date::of(2013, 6, 1));
  open({});
  EXPECT_EQ(called, "URUCHOMPIT112013");
  scope->setToday(host::Date::of(2014, 1, 1));
  open({});
  EXPECT_EQ(called, "URUCHOMPIT112015A");
}

TEST_F(EntryTest, NoEditionOrAMissingOneAnswersFalse) {
  // 2013.5 has no entry name, so the call ends before any hand-over and without a message.
  scope->RokKsiegowy = 2013.5;
  EXPECT_FALSE(open({}).isTrue());
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(scope->recordingUi().messages.empty());

  // 2019 does have a name, URUCHOMPIT11V25, but the lookup fails, which is reported. The count of
  // one relies on the first half having left no message.
  scope->RokKsiegowy = 2019;  // no V25 entry registered
  EXPECT_EQ(open({}), host::Value(false));
  ASSERT_EQ(scope->recordingUi().messages.size(), 1u);
  EXPECT_EQ(scope->recordingUi().messages[0].kind, host::MessageKind::Failure);
}

}  // namespace
}  // namespace taxslip
