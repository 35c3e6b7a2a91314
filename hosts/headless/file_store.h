// The headless host's saved progress: one small text file per store, rewritten atomically.
//
// A store named "myStuff" lives in <folder>/myStuff.store:
//
//   # fourteen-rooms progress
//   level1=true
//   ikey1_1=false
//
// One key=value per line, keys [A-Za-z0-9_]+, values exactly "true" or "false"; lines starting
// with '#' are comments. Reading is forgiving: any line that still parses is kept (the last of
// duplicated keys wins, keys this build does not know are kept for a newer one), everything else
// is dropped on the next rewrite. At most 1 MiB of a file is read.
//
// Nothing here throws. When the disk lets us down, one warning line goes to the error stream
// and the game carries on with what it has in memory.
#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>

#include "platform/platform.h"

namespace headless {

// $XDG_DATA_HOME/fourteen-rooms when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/fourteen-rooms, else ./fourteen-rooms-data.
std::filesystem::path defaultStoreFolder();

class FileStoreService : public platform::StoreService {
 public:
  // The folder is created on the first flush if missing. The error stream must outlive every
  // store this service opens.
  explicit FileStoreService(std::filesystem::path folder, std::ostream& errors = std::cerr);

  // The store's file is read once, here. A name other than [A-Za-z0-9_-]+ could point outside
  // the folder: such a store, and one whose file exists but cannot be read (it is left
  // untouched rather than overwritten with less), lives in memory only, after one warning.
  // size() of the returned store is the number of bytes its "key=value\n" lines take (the
  // comment line not counted), for the values held in memory: 0 until a key is read from the
  // file or written.
  // Null only when memory runs out.
  std::unique_ptr<platform::KeyValueStore> open(std::string_view name) override;

 private:
  std::filesystem::path folder_;
  std::ostream& errors_;
};

}  // namespace headless
