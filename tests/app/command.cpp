// File: tests/app/command.cpp
//
// The subprocess runner of the end-to-end tests: fork, exec, and both output
// pipes read together so that neither can fill up and stall the command;
// run to its end, or read line by line while it runs.
#include "tests/app/command.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "host/vars/data_folder.h"

namespace taxslip::test {

namespace {

void closeBoth(int fds[2]) {
  ::close(fds[0]);
  ::close(fds[1]);
}

// The child's process and the parent's ends of its output pipes.
struct Child {
  pid_t pid = -1;
  int out = -1, err = -1;
};

// Starts `program` as runCommandAs tells, its input written whole; with
// `smallOutput`, the stdout pipe holds as little as the system allows, so
// that the command cannot write far ahead of a reader that reads slowly.
Child startChild(const std::string& program, std::optional<unsigned> user, const std::vector<std::string>& args,
                 const std::string& workDir, const std::string& input, const std::string& dataFolder,
                 bool smallOutput) {
  // A command that ends before reading its input must not stop the tests.
  ::signal(SIGPIPE, SIG_IGN);
  // Everything the child needs is made before the fork.
  std::string command = program;
  std::vector<std::string> copies(args);
  std::vector<char*> argv;
  argv.push_back(command.data());
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  // This process's environment, with the data folder's override replaced.
  const std::string prefix = std::string(host::kDataFolderVariable) + "=";
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v)
    if (dataFolder.empty() || std::string_view(*v).substr(0, prefix.size()) != prefix) variables.emplace_back(*v);
  if (!dataFolder.empty()) variables.push_back(prefix + dataFolder);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  int out[2], err[2], in[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0 || ::pipe(in) != 0) throw std::runtime_error("pipe failed");
  if (smallOutput && ::fcntl(out[0], F_SETPIPE_SZ, 1) < 0) throw std::runtime_error("cannot make the pipe small");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    closeBoth(in);
    closeBoth(out);
    closeBoth(err);
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) ::_exit(126);
    if (::chdir(workDir.c_str()) != 0) ::_exit(126);
    ::execve(command.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // The input is small: write it whole, then close so the command sees its end.
  for (size_t done = 0; done < input.size();) {
    const ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(in[1]);
  return {pid, out[0], err[0]};
}

// Reads both outputs of `child` into `result` together, until `enough`
// holds or both are closed; past `deadline` the child is killed.
void readOutputs(Child& child, CommandResult& result, const std::function<bool()>& enough,
                 std::optional<std::chrono::steady_clock::time_point> deadline) {
  int* ends[2] = {&child.out, &child.err};
  std::string* sinks[2] = {&result.out, &result.err};
  while ((child.out >= 0 || child.err >= 0) && !enough()) {
    int wait = -1;
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        ::kill(child.pid, SIGKILL);
        deadline.reset();
      } else {
        wait = static_cast<int>(left.count());
      }
    }
    pollfd fds[2] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}};
    if (::poll(fds, 2, wait) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        ::close(fds[i].fd);
        *ends[i] = -1;
      }
    }
  }
}

// Waits for the child to end; its exit status, as CommandResult keeps it.
int waitFor(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

CommandResult runCommandAs(const std::string& program, std::optional<unsigned> user, const std::vector<std::string>& args,
                           const std::string& workDir, const std::string& input, const std::string& dataFolder) {
  Child child = startChild(program, user, args, workDir, input, dataFolder, false);
  CommandResult result;
  readOutputs(child, result, [] { return false; }, std::nullopt);
  result.exitCode = waitFor(child.pid);
  return result;
}

struct RunningTaxslip::Run {
  Child child;
  CommandResult result;
  size_t lineStart = 0;  // where the next line that nextLine answers begins in result.out
  std::chrono::steady_clock::time_point deadline;
};

RunningTaxslip::RunningTaxslip(const std::vector<std::string>& args, const std::string& workDir,
                               std::chrono::seconds guard)
    : run_(std::make_unique<Run>()) {
  run_->child = startChild(TAXSLIP_COMMAND, std::nullopt, args, workDir, "", "", true);
  run_->deadline = std::chrono::steady_clock::now() + guard;
}

RunningTaxslip::~RunningTaxslip() {
  if (run_->child.pid < 0) return;
  ::kill(run_->child.pid, SIGKILL);
  finish();
}

std::optional<std::string> RunningTaxslip::nextLine() {
  Run& r = *run_;
  const auto lineEnd = [&r] { return r.result.out.find('\n', r.lineStart); };
  readOutputs(r.child, r.result, [&lineEnd] { return lineEnd() != std::string::npos; }, r.deadline);
  const size_t end = lineEnd();
  if (end == std::string::npos) return std::nullopt;
  std::string line = r.result.out.substr(r.lineStart, end - r.lineStart);
  r.lineStart = end + 1;
  return line;
}

CommandResult RunningTaxslip::finish() {
  Run& r = *run_;
  readOutputs(r.child, r.result, [] { return false; }, r.deadline);
  r.result.exitCode = waitFor(r.child.pid);
  r.child.pid = -1;
  return r.result;
}

CommandResult runTaxslip(const std::vector<std::string>& args, const std::string& workDir, const std::string& input) {
  return runCommandAs(TAXSLIP_COMMAND, std::nullopt, args, workDir, input);
}

std::string outputOf(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

std::vector<std::string> linesOf(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    if (!from.empty()) {
      for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
        line.replace(at, from.size(), to);
      }
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> goldenLines(const std::string& name) {
  std::ifstream file(std::string(TAXSLIP_GOLDEN_DIR) + "/" + name);
  if (!file) throw std::runtime_error("no golden file " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return linesOf(text.str());
}

void TempDir::write(const std::string& name, const std::string& text) const {
  std::ofstream file(*this / name, std::ios::binary);
  file << text;
}

}  // namespace taxslip::test
