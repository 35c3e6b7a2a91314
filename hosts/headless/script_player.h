// The script player: plays the game headless, one command per line, the way a finger would
// (every tap goes through the runtime's hit-testing), and checks what the game did.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "headless/file_store.h"
#include "headless/recording_platform.h"
#include "shell/game_root.h"

namespace headless {

// A launched game on the recording platform, over a store that outlives relaunches.
class HeadlessGame {
 public:
  // Extra modules are added after the game's own (tests use them for fixtures).
  HeadlessGame(std::filesystem::path storeFolder, std::ostream& errors, std::vector<shell::Module> extra = {});
  ~HeadlessGame();

  // Launches afresh (the first time, or a restart): a new platform and a new GameRoot over
  // the same store, refreshed until the game stops on its first screen.
  void launch();
  // Display refreshes until the current screen stops (bounded: start-up takes four).
  int settle();

  shell::GameRoot& root() { return *root_; }
  RecordingPlatform& rec() { return *rec_; }
  FileStoreService& store() { return store_; }

  // Taps and presses through the real hit-testing, at a point or at the centre of the thing
  // placed under that name on the current screen (or in a shown widget, or the inventory).
  void tapAt(float x, float y) { root_->stage().tapAt(x, y); }
  void pressAt(float x, float y) { root_->stage().pointerDown(x, y); }
  // False when nothing of that name stands on the current screen.
  bool tap(std::string_view name);
  bool press(std::string_view name);

 private:
  FileStoreService store_;
  std::vector<shell::Module> extra_;
  std::unique_ptr<RecordingPlatform> rec_;
  std::unique_ptr<shell::GameRoot> root_;
};

struct ScriptResult {
  int status = 0;  // 0 all held, 1 an expectation failed, 2 a bad line
  std::string message;
};

class ScriptPlayer {
 public:
  // Output (trace, dump, messages) goes to `out`.
  ScriptPlayer(HeadlessGame& game, std::ostream& out);
  // Plays lines until the end or the first failure; `source` names the script in messages.
  ScriptResult play(std::istream& in, std::string_view source);
  // One line; line numbers in messages come from the caller.
  ScriptResult line(std::string_view text);

 private:
  ScriptResult expect(std::string_view rest);
  std::string dump(bool looks);
  void markInput();
  std::string checkInvariants();

  HeadlessGame& game_;
  std::ostream& out_;
  std::size_t traceFrom_ = 0;
  std::size_t inputFrom_ = 0;  // first recorded call of the last tap or press
  bool interactive_ = false;
};

}  // namespace headless
