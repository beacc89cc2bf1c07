// File: tests/host/table/locks_test.cpp
//
// Record locks: never waiting, held against other work areas and processes,
// gone with the process that held them; the refusal switch.
#include <sys/wait.h>
#include <unistd.h>

#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

class LockTest : public TableTest {
 protected:
  void SetUp() override { makeTable("PRACOW", {{{"ID", 1}}, {{"ID", 2}}}); }
};

TEST_F(LockTest, TwoWorkAreasOfOneProcessContend) {
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& a = selected();
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& b = selected();
  ASSERT_TRUE(a.lock());
  EXPECT_TRUE(a.lock());  // again: still held
  EXPECT_FALSE(b.lock());
  EXPECT_EQ(b.writeMemo("TAXSLIP", "b").code(), StatusCode::Refused);
  b.goTo(2);
  EXPECT_TRUE(RECLOCK());
  a.unlock();
  b.goTo(1);
  EXPECT_TRUE(b.lock());  // taking record 1 releases record 2
  a.goTo(2);
  EXPECT_TRUE(a.lock());
  ZAMKNIJZBIOR();  // closing b releases its lock
  a.goTo(1);
  EXPECT_TRUE(a.lock());
  EXPECT_TRUE(a.writeMemo("TAXSLIP", "a").isOk());
}

TEST_F(LockTest, TheRefusalSwitch) {
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  tables().faults.refuseLocks = true;
  EXPECT_FALSE(RECLOCK());
  tables().faults.refuseLocks = false;
  EXPECT_TRUE(RECLOCK());
  RECUNLOCK();
  EXPECT_EQ(selected().lockedRecord(), 0);
}

// Waits for one byte from `fd`; answers it.
char receive(int fd) {
  char c = 0;
  return ::read(fd, &c, 1) == 1 ? c : '?';
}

void send(int fd, char c) { ASSERT_EQ(::write(fd, &c, 1), 1); }

TEST_F(LockTest, TwoProcessesContendForOneRecord) {
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  ASSERT_TRUE(RECLOCK());  // record 1, held by this process
  int toParent[2], toChild[2];
  ASSERT_EQ(::pipe(toParent), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A second workstation: its own host and connection on the same directory.
    char answer[3] = {'n', 'n', 'n'};
    {
      HostScope other;
      other->KatalogBiura = office_.string();
      other->KatalogDanych = dataDir();
      if (OTWORZZBIOR("PRACOW")) {
        answer[0] = RECLOCK() ? 'y' : 'n';  // record 1: held by the parent
        answer[1] = selected().writeMemo("TAXSLIP", "child").isOk() ? 'y' : 'n';
        selected().goTo(2);
        answer[2] = RECLOCK() ? 'y' : 'n';  // record 2: free
      }
      for (char c : answer) (void)!::write(toParent[1], &c, 1);
      char go = 0;
      (void)!::read(toChild[0], &go, 1);  // hold record 2 until told
    }
    ::_exit(0);
  }
  EXPECT_EQ(receive(toParent[0]), 'n');
  EXPECT_EQ(receive(toParent[0]), 'n');
  EXPECT_EQ(receive(toParent[0]), 'y');
  selected().goTo(2);
  EXPECT_FALSE(RECLOCK());  // held by the child, and no waiting
  send(toChild[1], 'g');
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(RECLOCK());  // the child is gone, so is its lock
  selected().goTo(1);
  EXPECT_EQ(selected().memo("TAXSLIP"), "");  // the child's refused write left nothing
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

}  // namespace
}  // namespace host::testing
