// escape-cli: plays a script (or standard input) against the headless game.
//
//   escape-cli [--store DIR] [SCRIPT]
//   escape-cli --write-sounds DIR
//   escape-cli [--store DIR] --list-art   every primitive the game draws, one line each
#include <fstream>
#include <iostream>
#include <string>

#include "sounds/sound_bank.h"
#include "sounds/sounds.h"
#include "headless/art_listing.h"
#include "headless/script_player.h"

namespace {

// Returns the exit status for a bad command line so that callers can return it directly; --help
// wants only the text and returns 0 itself.
int usage() {
  std::cerr << "usage: escape-cli [--store DIR] [SCRIPT]\n"
               "       escape-cli --write-sounds DIR\n"
               "       escape-cli [--store DIR] --list-art\n";
  return 2;
}

int writeSounds(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error code is not looked at here: if the folder could not be made, opening the first file
  // in it fails and the test on the stream reports that path.
  std::filesystem::create_directories(dir, ec);
  for (std::string_view name : sounds::soundAssetNames()) {
    const auto path = dir / (std::string(name) + ".wav");
    std::ofstream out(path, std::ios::binary);
    sounds::writeWav(out, sounds::soundBank().pcm(name));
    if (!out) {
      std::cerr << "escape-cli: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  std::cout << "wrote " << sounds::soundAssetNames().size() << " sounds to " << dir.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path store = headless::defaultStoreFolder();
  std::string script;
  bool listArt = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // When --store comes last, with no folder after it, this test fails and the argument falls
    // through to the unknown-option case, which ends in the usage text.
    if (arg == "--store" && i + 1 < argc) {
      store = argv[++i];
    } else if (arg == "--write-sounds" && i + 1 < argc) {
      // Returns at once, so no game is launched, a --store given earlier has no effect and later
      // arguments are not looked at.
      return writeSounds(argv[++i]);
    } else if (arg == "--list-art") {
      listArt = true;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      // A lone "-" is let through as a script name, and further down it selects standard input.
      return usage();
    } else if (script.empty()) {
      script = arg;
    } else {
      return usage();
    }
  }

  headless::HeadlessGame game(store, std::cerr);
  game.launch();
  // Listing needs the launched game for its stage but plays nothing: a script named beside
  // --list-art is never opened.
  if (listArt) {
    for (const std::string& line : headless::artListing(game.root().stage())) std::cout << line << '\n';
    return 0;
  }
  headless::ScriptPlayer player(game, std::cout);
  headless::ScriptResult result;
  if (script.empty() || script == "-") {
    result = player.play(std::cin, "stdin");
  } else {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "escape-cli: cannot read " << script << "\n";
      return 2;
    }
    result = player.play(in, script);
  }
  if (result.status != 0) std::cerr << result.message << "\n";
  // The player's status becomes the exit status, so a calling shell script can tell a failed run
  // from a good one.
  return result.status;
}
