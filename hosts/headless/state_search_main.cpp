// state-search: every state a finger can reach in a level, and whether each can still reach
// the level's end.
//
//   state-search --level N [--cap STATES]
//   state-search --all [--jobs J] [--cap STATES]
//
// Prints one line of figures per level and, for each failure, its road as a script for
// escape-cli. Exits 0 when every level passed, 1 when one failed, 2 on a bad command line.
// With --all the levels run in parallel, each in a process of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "headless/state_search.h"

namespace {

int usage() {
  std::cerr << "usage: state-search --level N [--cap STATES]\n"
               "       state-search --all [--jobs J] [--cap STATES]\n";
  return 2;
}

// One level's search, its report written to `out`; true when it passed.
bool runLevel(int level, std::size_t cap, std::FILE* out) {
  try {
    headless::search::Options options;
    options.level = level;
    options.stateCap = cap;
    const auto report = headless::search::searchLevel(options);
    std::fputs(report.text().c_str(), out);
    return report.passed();
  } catch (const std::exception& e) {
    std::fprintf(out, "level %2d: the search could not run: %s\n", level, e.what());
    return false;
  }
}

struct Child {
  int level;
  std::FILE* out;
};

// Each level in a child process, at most `jobs` at a time; the reports come out in level
// order once all are done.
int runAll(int jobs, std::size_t cap) {
  const auto began = std::chrono::steady_clock::now();
  std::map<pid_t, Child> running;
  std::map<int, std::string> reports;
  bool passed = true;
  int next = 1;
  auto reap = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid < 0) return;
    const Child child = running.at(pid);
    running.erase(pid);
    std::string text;
    std::rewind(child.out);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, child.out)) > 0;) text.append(buf, n);
    std::fclose(child.out);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 1))
      text += "level " + std::to_string(child.level) + ": the search stopped (status " + std::to_string(status) + ")\n";
    passed = passed && ok;
    reports[child.level] = text;
  };
  while (next <= shell::kLevelCount || !running.empty()) {
    if (next <= shell::kLevelCount && static_cast<int>(running.size()) < jobs) {
      std::FILE* out = std::tmpfile();
      if (!out) {
        std::perror("state-search: tmpfile");
        return 1;
      }
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) {
        std::perror("state-search: fork");
        return 1;
      }
      if (pid == 0) {
        const bool ok = runLevel(next, cap, out);
        std::fflush(out);
        std::_Exit(ok ? 0 : 1);
      }
      running[pid] = {next, out};
      ++next;
      continue;
    }
    reap();
  }
  for (const auto& [level, text] : reports) std::cout << text;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("all levels: %.1f s with %d jobs, %s\n", seconds, jobs, passed ? "passed" : "FAILED");
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  int level = 0;
  bool all = false;
  int jobs = 1;
  std::size_t cap = headless::search::Options{}.stateCap;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> long {
      if (i + 1 >= argc) return -1;
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      return end && *end == '\0' ? v : -1;
    };
    if (arg == "--level") {
      level = static_cast<int>(value());
      if (level < 1 || level > shell::kLevelCount) return usage();
    } else if (arg == "--all") {
      all = true;
    } else if (arg == "--jobs") {
      jobs = static_cast<int>(value());
      if (jobs < 1) return usage();
    } else if (arg == "--cap") {
      const long v = value();
      if (v < 1) return usage();
      cap = static_cast<std::size_t>(v);
    } else {
      return usage();
    }
  }
  if (all == (level != 0)) return usage();
  if (all) return runAll(jobs, cap);
  const bool ok = runLevel(level, cap, stdout);
  return ok ? 0 : 1;
}
