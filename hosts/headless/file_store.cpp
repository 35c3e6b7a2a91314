#include "headless/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace headless {
namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; anything far bigger is not ours and must not stall start-up.
constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
constexpr std::string_view kHeader = "# fourteen-rooms progress\n";
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

using Entries = std::map<std::string, bool, std::less<>>;

bool isKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    if (!isKeyChar(c)) return false;
  }
  return true;
}

bool isValidStoreName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!isKeyChar(c) && c != '-') return false;
  }
  return true;
}

// A control character in a store name or a folder path would break a warning's single line.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  return out;
}

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// `complete` is false when the file went on past what we read: its last line may be cut short
// ("flag=falsehood" read as "flag=false"), so it is not trusted.
void parseRecord(std::string_view text, bool complete, Entries& out) {
  if (!complete) {
    const auto lastNewline = text.rfind('\n');
    text = lastNewline == std::string_view::npos ? std::string_view{} : text.substr(0, lastNewline);
  }
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    if (!isValidKey(key)) continue;
    if (value == kTrue) {
      out.insert_or_assign(std::string(key), true);
    } else if (value == kFalse) {
      out.insert_or_assign(std::string(key), false);
    }
  }
}

std::size_t lineBytes(std::string_view key, bool value) {
  return key.size() + 1 + (value ? kTrue.size() : kFalse.size()) + 1;
}

// What happened when the store's file was read at open.
enum class LoadOutcome { Read, Absent, Unreadable };

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::Absent;
  std::string reason;
};

LoadResult loadRecord(const fs::path& file, Entries& out) {
  // O_NONBLOCK: a FIFO left where the file should be would otherwise hang start-up.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    // ENOTDIR: something on the way to the folder is a file, so there is no record either.
    if (err == ENOENT || err == ENOTDIR) return {LoadOutcome::Absent, {}};
    return {LoadOutcome::Unreadable, errnoText(err)};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int err = errno;
    ::close(fd);
    return {LoadOutcome::Unreadable, errnoText(err)};
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return {LoadOutcome::Unreadable, "not a regular file"};
  }

  // One byte past the cap tells a file of exactly the cap from a longer one.
  std::string text(kMaxRecordBytes + 1, '\0');
  std::size_t got = 0;
  int readError = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      readError = errno;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  const bool complete = got <= kMaxRecordBytes && readError == 0;
  text.resize(got > kMaxRecordBytes ? kMaxRecordBytes : got);
  parseRecord(text, complete, out);
  if (readError != 0) return {LoadOutcome::Unreadable, errnoText(readError)};
  return {LoadOutcome::Read, {}};
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A name no other flush (this process or another) can be using at the same moment; O_EXCL at
// creation makes sure of it.
fs::path tempPathFor(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = ".";
  name += file.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter.fetch_add(1));
  name += '-';
  name += std::to_string(ticks);
  name += ".tmp";
  return file.parent_path() / name;
}

void warnLine(std::ostream& errors, std::string_view line) {
  try {
    errors << printable(line) << '\n';
    errors.flush();
  } catch (...) {
  }
}

class FileStore : public platform::KeyValueStore {
 public:
  // `file` empty: memory only.
  FileStore(fs::path folder, fs::path file, Entries entries, std::ostream& errors)
      : folder_(std::move(folder)), file_(std::move(file)), entries_(std::move(entries)), errors_(errors) {}

  std::size_t size() override {
    std::size_t bytes = 0;
    for (const auto& [key, value] : entries_) bytes += lineBytes(key, value);
    return bytes;
  }

  std::optional<bool> read(std::string_view key) override {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }

  void write(std::string_view key, bool value) override {
    try {
      entries_.insert_or_assign(std::string(key), value);
    } catch (...) {
      // Out of memory: the value is lost, the game goes on.
    }
  }

  void flush() override {
    if (file_.empty()) return;
    try {
      if (auto failure = save()) warnOnce(*failure);
    } catch (...) {
      warnOnce("out of memory");
    }
  }

  // Tells the player, once per store, that progress will not outlive this run.
  void warnOnce(std::string_view reason) {
    if (warned_) return;
    warned_ = true;
    try {
      warnLine(errors_, "fourteen-rooms: cannot save progress to " + file_.string() + ": " +
                            std::string(reason) + "; progress is kept in memory for this run");
    } catch (...) {
    }
  }

 private:
  // The whole record goes to a fresh file beside the real one, reaches the disk, and only then
  // takes the real one's name, so a crash at any point leaves the old record or the new one.
  // Returns why it failed, or nothing.
  std::optional<std::string> save() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot create folder " + folder_.string() + ": " + ec.message();

    std::string text(kHeader);
    for (const auto& [key, value] : entries_) {
      // A key that would break the line format stays in memory only.
      if (!isValidKey(key)) continue;
      text += key;
      text += '=';
      text += value ? kTrue : kFalse;
      text += '\n';
    }

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
      temp = tempPathFor(file_);
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return errnoText(errno);

    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return errnoText(err);
    }
    if (::close(fd) != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      return errnoText(err);
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      return errnoText(err);
    }

    // The rename itself is only durable once the folder's entry is on disk.
    const fs::path dir = folder_.empty() ? fs::path(".") : folder_;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return errnoText(errno);
    // EINVAL: a filesystem that cannot sync a folder; there is nothing more to do there.
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    const int err = errno;
    ::close(dirFd);
    if (!synced) return errnoText(err);
    return std::nullopt;
  }

  fs::path folder_;
  fs::path file_;
  Entries entries_;
  std::ostream& errors_;
  bool warned_ = false;
};

}  // namespace

fs::path defaultStoreFolder() {
  try {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
      fs::path base(xdg);
      if (base.is_absolute()) return base / "fourteen-rooms";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
      return fs::path(home) / ".local" / "share" / "fourteen-rooms";
    }
    return fs::path(".") / "fourteen-rooms-data";
  } catch (...) {
    return {};
  }
}

FileStoreService::FileStoreService(fs::path folder, std::ostream& errors)
    : folder_(std::move(folder)), errors_(errors) {}

std::unique_ptr<platform::KeyValueStore> FileStoreService::open(std::string_view name) {
  try {
    if (!isValidStoreName(name)) {
      warnLine(errors_, "fourteen-rooms: store name \"" + std::string(name) +
                            "\" is not a plain name; progress is kept in memory for this run");
      return std::make_unique<FileStore>(fs::path{}, fs::path{}, Entries{}, errors_);
    }
    fs::path file = folder_ / (std::string(name) + ".store");
    Entries entries;
    const LoadResult loaded = loadRecord(file, entries);
    if (loaded.outcome == LoadOutcome::Unreadable) {
      warnLine(errors_, "fourteen-rooms: cannot read saved progress at " + file.string() + ": " +
                            loaded.reason + "; it is left as it is and progress is kept in memory for this run");
      return std::make_unique<FileStore>(fs::path{}, fs::path{}, std::move(entries), errors_);
    }
    return std::make_unique<FileStore>(folder_, std::move(file), std::move(entries), errors_);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace headless
