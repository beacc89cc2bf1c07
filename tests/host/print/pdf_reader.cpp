// File: tests/host/print/pdf_reader.cpp
//
// poppler-utils run through a pipe, without a shell (the path is an argument).
#include "pdf_reader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <stdexcept>

namespace print_test {

namespace {

// Runs `argv` and answers its standard output; "" when it fails.
std::string run(std::vector<std::string> argv) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  // The child makes the pipe its standard output and silences standard error, so the tool's
  // complaints stay out of the test log.
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent, and 127 makes the parent answer "".
    _exit(127);
  }
  // While the parent holds this end open, read never reports the end of the output.
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

}  // namespace

int pageCount(const std::string& path) {
  std::smatch m;
  const std::string info = run({"pdfinfo", path});
  static const std::regex pages(R"(Pages:\s+(\d+))");
  // "Pages:          3" gives 3; the empty text of a failed run has no match and gives -1.
  return std::regex_search(info, m, pages) ? std::stoi(m[1]) : -1;
}

std::string pageText(const std::string& path, int page) {
  std::vector<std::string> argv = {"pdftotext", "-layout"};
  // The same number as first and last page limits the output to that page.
  if (page > 0) argv.insert(argv.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
  argv.insert(argv.end(), {path, "-"});
  return run(argv);
}

std::vector<Word> pageWords(const std::string& path, int page) {
  const std::string html =
      run({"pdftotext", "-bbox", "-f", std::to_string(page), "-l", std::to_string(page), path, "-"});
  static const std::regex word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    // Group 3 is the text, groups 1 and 2 are xMin and xMax.
    words.push_back({(*it)[3], std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return words;
}

int occurrences(const std::string& haystack, const std::string& needle) {
  int count = 0;
  // The search resumes after the whole match, so overlaps don't count: "aa" occurs twice in
  // "aaaa".
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

}  // namespace print_test
