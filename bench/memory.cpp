// fr_memory: how much memory the game holds natively. Plays walkthrough scripts one after
// another in this one process, each against a store of its own, as the walkthrough tests do,
// and prints the heap in use (glibc's mallinfo2: bytes handed out and not yet freed) with a
// game alive, and the process's peak resident size.
//
//   fr_memory SCRIPT...
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>

#include "headless/script_player.h"

namespace {

std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;  // small blocks from the arenas, and large ones mapped alone
}

// Peak resident set size in bytes, from the kernel's own count.
std::size_t peakResident() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

std::string mib(std::size_t bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return buf;
}

// What the script player prints is of no interest here.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fr-memory-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fr_memory SCRIPT...\n";
    return 2;
  }
  Discard discard;
  std::ostream quiet(&discard);

  const std::size_t before = heapInUse();
  std::size_t atMenu = 0, most = 0, atEnd = 0;
  for (int i = 0; i < argc; ++i) {
    TempFolder store;
    if (store.path().empty()) {
      std::cerr << "fr_memory: cannot make a folder for the store\n";
      return 2;
    }
    headless::HeadlessGame game(store.path(), quiet);
    game.launch();
    if (i == 0) {
      // The recording platform never asks for samples; a device does, the browser for every
      // effect in idle time after the main menu is drawn, and they are kept for the process.
      for (std::size_t k = 0; k < game.rec().effectCount(); ++k) (void)game.rec().effect(k).samples();
      atMenu = heapInUse() - before;
      continue;
    }
    std::ifstream in(argv[i]);
    if (!in) {
      std::cerr << "fr_memory: cannot read " << argv[i] << "\n";
      return 2;
    }
    headless::ScriptPlayer player(game, quiet);
    const headless::ScriptResult result = player.play(in, argv[i]);
    if (result.status != 0) {
      std::cerr << result.message << "\n";
      return 1;
    }
    atEnd = heapInUse() - before;  // the game that played the script is still alive
    most = std::max(most, atEnd);
  }

  std::cout << "heap in use, a fresh game on the main menu: " << mib(atMenu) << "\n"
            << "heap in use after the last script, its game alive: " << mib(atEnd) << "\n"
            << "heap in use after a script, the most over " << (argc - 1) << " scripts: " << mib(most) << "\n"
            << "peak resident size of the process: " << mib(peakResident()) << "\n";
  return 0;
}
