// File: tests/app/another_user.h
//
// The built command run as a user who owns nothing of a test's folder, for
// the tests of an office this user cannot write. Run by root, whom file
// permissions do not bind, that user is nobody; run by any other user, it is
// that user, and its own permissions bind. That user must reach the command,
// its data folder and the test's folder: where the command lies in a folder
// closed to it (a clone in a private folder), a copy of the command and its
// data folder is made once, in the temporary folder, and removed when the
// test program ends; where the test's own folder is closed to it too, the
// test cannot run and says why.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/command.h"

namespace taxslip::test {

// Why the command cannot be run as that user in `workDir` ("" when it can),
// after making the copy of the command where it needs one.
std::string anotherUserCannotRunIn(const std::string& workDir);

// Skips the test (with the reason) when the command cannot be run as that
// user in `workDir`.
#define SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(workDir)                                                    \
  if (const std::string why = ::taxslip::test::anotherUserCannotRunIn(workDir); !why.empty()) \
  GTEST_SKIP() << why

// As runTaxslip with no input, as that user. Exit status 126 and the reason
// on stderr when it cannot be run so (see anotherUserCannotRunIn).
CommandResult runTaxslipAsAnotherUser(const std::vector<std::string>& args, const std::string& workDir);

// Makes that user the owner of `path` and of everything in it, as the user
// who keeps an office owns its files (nothing to do when it is this user);
// false when a file could not be given.
bool giveToAnotherUser(const std::string& path);

}  // namespace taxslip::test
