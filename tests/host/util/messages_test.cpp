// Tests that the modal messages reach the current host's user.
#include "host/util/messages.h"

#include <gtest/gtest.h>

#include "host/vars/host.h"

namespace host {
namespace {

// Calls the message functions, which take no host, and checks what arrives at the driver of the
// HostScope in force. The recording driver keeps the texts in order and replies to questions with
// its preset `answer`.
TEST(Messages, GoToTheHostsUser) {
  HostScope scope;
  RecordingUiDriver& ui = scope->recordingUi();
  NIEPOWODZENIE("Nie ma wprowadzonych żadnych pracowników.");
  POWIADOMIENIE("Informacja");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::Failure);
  EXPECT_EQ(ui.messages[0].text, "Nie ma wprowadzonych żadnych pracowników.");
  EXPECT_EQ(ui.messages[1].kind, MessageKind::Information);

  ui.answer = false;
  EXPECT_FALSE(PYTANIE("Czy?"));
  ui.answer = true;
  EXPECT_TRUE(PYTANIE("Na pewno?"));
  EXPECT_EQ(ui.questions, (std::vector<std::string>{"Czy?", "Na pewno?"}));
}

TEST(Messages, FollowAnInstalledDriver) {
  HostScope scope;
  RecordingUiDriver other;
  other.answer = false;
  scope->setUi(&other);
  EXPECT_FALSE(PYTANIE("Czy?"));
  NIEPOWODZENIE("Błąd");
  EXPECT_EQ(other.messages.size(), 1u);
  // Messages go to one driver at a time, so the host's own recorder stays empty.
  EXPECT_TRUE(scope->recordingUi().messages.empty());
  // `other` is destroyed before `scope`, so the host must let go of it first.
  scope->setUi(nullptr);
}

}  // namespace
}  // namespace host
