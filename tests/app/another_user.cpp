// File: tests/app/another_user.cpp
//
// Running the command as another user: which user, whether it can reach what
// it runs, and the copy of the command for when it cannot.
#include "tests/app/another_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "host/vars/data_folder.h"
#include "tests/support/scratch_folder.h"

namespace taxslip::test {

namespace fs = std::filesystem;

namespace {

// The user nobody: a user that owns nothing of the tests' folders.
constexpr unsigned kNobody = 65534;

// The user to run as: nobody when this process is root, else this user.
std::optional<unsigned> otherUser() {
  if (::geteuid() == 0) return kNobody;
  return std::nullopt;
}

// Whether `user` may reach every path in the way asked (access(2) modes).
bool userMay(std::optional<unsigned> user, const std::vector<std::pair<std::string, int>>& paths) {
  if (!user) {
    for (const auto& [path, mode] : paths)
      if (::access(path.c_str(), mode) != 0) return false;
    return true;
  }
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0) ::_exit(2);
    for (const auto& [path, mode] : paths)
      if (::access(path.c_str(), mode) != 0) ::_exit(1);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether `user` can run `command`, which finds its data folder `data`.
bool canRun(std::optional<unsigned> user, const std::string& command, const std::string& data) {
  return userMay(user, {{command, X_OK}, {data, R_OK | X_OK}});
}

// The data folder the command finds: the one this process's override
// names, else the one beside the command.
std::string dataFolderOf(const std::string& command) {
  return host::dataFolderFor(std::getenv(host::kDataFolderVariable), command);
}

// A copy of the command and of its data folder in a folder of the temporary
// folder that every user may enter; hard links where the file system allows
// them. Removed when the program ends.
class CommandCopy {
 public:
  CommandCopy() : root_("command") {
    std::error_code ec;
    fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec, ec);
    fs::create_hard_link(TAXSLIP_COMMAND, command(), ec);
    if (ec) fs::copy_file(TAXSLIP_COMMAND, command(), ec);
    const std::string from = dataFolderOf(TAXSLIP_COMMAND);
    fs::copy(from, data(), fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) {
      fs::remove_all(data(), ec);
      fs::copy(from, data(), fs::copy_options::recursive, ec);
    }
  }

  std::string command() const { return (root_ / "taxslip").string(); }
  std::string data() const { return (root_ / "data").string(); }

 private:
  taxslip_test::ScratchFolder root_;
};

// The command that user runs and the data folder it is given ("": the one
// it finds); without a command, why there is none.
struct Runnable {
  std::string command;
  std::string dataFolder;
  std::string why;
};

const Runnable& runnable() {
  static const Runnable found = [] {
    const std::optional<unsigned> user = otherUser();
    if (canRun(user, TAXSLIP_COMMAND, dataFolderOf(TAXSLIP_COMMAND))) return Runnable{TAXSLIP_COMMAND, "", ""};
    static const std::unique_ptr<CommandCopy> copy = std::make_unique<CommandCopy>();
    if (canRun(user, copy->command(), copy->data())) return Runnable{copy->command(), copy->data(), ""};
    return Runnable{"", "", "the user " + std::to_string(user.value_or(::geteuid())) +
                                " can reach neither the command " TAXSLIP_COMMAND " nor a copy of it in " +
                                fs::temp_directory_path().string()};
  }();
  return found;
}

}  // namespace

std::string anotherUserCannotRunIn(const std::string& workDir) {
  const Runnable& found = runnable();
  if (found.command.empty()) return found.why;
  if (!userMay(otherUser(), {{workDir, X_OK}}))
    return "the user " + std::to_string(otherUser().value_or(::geteuid())) + " cannot enter " + workDir +
           " (a folder on the way is closed to it)";
  return "";
}

CommandResult runTaxslipAsAnotherUser(const std::vector<std::string>& args, const std::string& workDir) {
  if (std::string why = anotherUserCannotRunIn(workDir); !why.empty()) return {126, "", why};
  return runCommandAs(runnable().command, otherUser(), args, workDir, "", runnable().dataFolder);
}

bool giveToAnotherUser(const std::string& path) {
  const std::optional<unsigned> user = otherUser();
  if (!user) return true;
  const auto give = [&user](const fs::path& p) { return ::lchown(p.c_str(), *user, *user) == 0; };
  bool given = give(path);
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(path, ec)) given = give(entry.path()) && given;
  return given && !ec;
}

}  // namespace taxslip::test
