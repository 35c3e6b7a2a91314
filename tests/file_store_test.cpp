/*
 * Exercises the file-backed store of true/false values through its public calls: a service is
 * built over a folder and an error stream, open gives a store, write changes memory, and flush
 * puts the values on disk. Most tests work in a temporary folder of their own and play a second
 * run by building another service over the same folder. Damage is planted as raw bytes before
 * open, because a store reads its file no later than the first read. Warnings go to a string
 * stream, so a test can count them. The last test leaves the disk alone and checks how the default
 * folder is picked from the environment.
 */
#include "headless/file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, gone afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "file_store_test.XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer, and
    // pattern holds the real folder name only after the call. On failure path_ stays empty and the
    // destructor has nothing to remove.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, which
    // matters in a destructor.
    fs::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Creates or truncates the file, but does not create parent folders. The stream closes on return,
// so the bytes can be read by whatever the test opens next.
void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened reads as an empty string rather than failing; the unwritable-folder
// test relies on this.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  // Entries of every kind are listed, including folders and leftover temporary files. Iteration
  // order is unspecified, hence the sort before comparing.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::size_t lineCount(const std::ostringstream& stream) {
  const std::string text = stream.str();
  // Counts newline characters, so a warning counts as one only if it ends its line and has no line
  // break inside.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(FileStore, NothingStoredInAnEmptyOrMissingFolder) {
  TempDir dir;
  // The second path lacks two levels of folders, and a missing folder must look just like an empty
  // one: no values and no warning.
  for (const fs::path& folder : {dir.path(), dir.path() / "not" / "yet"}) {
    SCOPED_TRACE(folder.string());
    std::ostringstream errors;
    headless::FileStoreService service(folder, errors);
    auto store = service.open("myStuff");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(store->read("level1"), std::nullopt);
    EXPECT_EQ(errors.str(), "");
  }
  EXPECT_FALSE(fs::exists(dir.path() / "not")) << "opening alone must not touch the disk";
}

TEST(FileStore, FlushedValuesComeBackInTheNextRun) {
  TempDir dir;
  const fs::path folder = dir.path() / "created" / "on" / "flush";
  std::ostringstream errors;
  {
    headless::FileStoreService service(folder, errors);
    auto store = service.open("myStuff");
    store->write("level1", true);
    store->write("ikey1_1", false);
    store->write("unflushed", true);
    EXPECT_GT(store->size(), 0u);
    EXPECT_EQ(store->read("level1"), true);
  }
  {
    // Writes live in memory until a flush.
    headless::FileStoreService service(folder, errors);
    auto store = service.open("myStuff");
    // Zero here shows that the first service and its store went away without saving their three
    // writes.
    EXPECT_EQ(store->size(), 0u);
    store->write("level1", true);
    store->write("ikey1_1", false);
    store->flush();
    // Changes a value that is already on disk, so the second flush must save again; the next run
    // expects false, not the earlier true.
    store->write("level1", false);
    store->flush();
  }
  headless::FileStoreService service(folder, errors);
  auto store = service.open("myStuff");
  EXPECT_GT(store->size(), 0u);
  EXPECT_EQ(store->read("level1"), false);
  EXPECT_EQ(store->read("ikey1_1"), false);
  EXPECT_EQ(store->read("unflushed"), std::nullopt);
  EXPECT_EQ(errors.str(), "");
}

TEST(FileStore, FlushReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  // A longer old record: a rewrite in place would leave its tail behind.
  writeFile(dir.path() / "myStuff.store", "zzz_a_very_long_key_from_an_old_build=true\nlevel1=true\n" +
                                              std::string(4000, '#') + "\n");
  std::ostringstream errors;
  headless::FileStoreService service(dir.path(), errors);
  auto store = service.open("myStuff");
  store->write("level1", false);
  store->write("a_b", true);
  store->flush();
  // A second flush with nothing new to save must leave the same single file and the same contents.
  store->flush();

  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"myStuff.store"});
  // Pins the exact format: a header line, then the keys in sorted order. The old key this run
  // never wrote is carried over, while the 4000-character comment line is dropped.
  EXPECT_EQ(readFile(dir.path() / "myStuff.store"),
            "# fourteen-rooms progress\n"
            "a_b=true\n"
            "level1=false\n"
            "zzz_a_very_long_key_from_an_old_build=true\n");
  EXPECT_EQ(errors.str(), "");
}

// What one store file holds, and what must be read from it.
struct DamagedCase {
  const char* name;
  std::string content;
  // An empty optional means the key must read as absent. The same map is checked before and after
  // the rewrite, and its size also bounds the number of lines in the rewritten file.
  std::map<std::string, std::optional<bool>> expected;
};

std::vector<DamagedCase> damagedCases() {
  // One mebibyte, 1048576 bytes, is the read cap the last two cases probe. After the 12 bytes of
  // "level1=true" and its newline, this run pushes level2 past the cap. In the final case 12
  // bytes, 1048551 '#' characters and the 13 bytes of a newline plus "level1=false" add up to
  // exactly 1048576, so the cut falls right before "hood".
  const std::string mebibyte(std::size_t{1} << 20, 'x');
  return {
      {"empty file", "", {{"level1", std::nullopt}}},
      {"comments only", "# fourteen-rooms progress\n#level1=true\n", {{"level1", std::nullopt}}},
      {"garbage bytes around a good line",
       std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12) + "\nlevel1=true\n\xde\xad=\xbe\xef\n",
       {{"level1", true}}},
      {"binary inside a line", std::string("lev\0el1=true\nlevel2=tr\0ue\n", 26),
       {{"level1", std::nullopt}, {"lev", std::nullopt}, {"level2", std::nullopt}}},
      {"truncated mid-line", "level1=true\nlevel2=fa", {{"level1", true}, {"level2", std::nullopt}}},
      {"no newline at the end", "level1=false", {{"level1", false}}},
      {"lines without '='", "level1\nlevel2 true\n=true\nlevel3=true\n",
       {{"level1", std::nullopt}, {"level2", std::nullopt}, {"level3", true}}},
      {"unknown keys", "future_room_99=true\nlevel1=false\n", {{"future_room_99", true}, {"level1", false}}},
      {"later duplicate wins", "level1=true\nlevel1=false\nlevel2=false\nlevel2=true\n",
       {{"level1", false}, {"level2", true}}},
      {"unreadable duplicate does not win", "level1=true\nlevel1=TRUE\n", {{"level1", true}}},
      {"only exact true and false",
       "level2=TRUE\nlevel3=1\nlevel4= true\nlevel5=true \nlevel6=\nlevel7=falsey\nlevel8=yes\n",
       {{"level2", std::nullopt},
        {"level3", std::nullopt},
        {"level4", std::nullopt},
        {"level5", std::nullopt},
        {"level6", std::nullopt},
        {"level7", std::nullopt},
        {"level8", std::nullopt}}},
      {"keys outside [A-Za-z0-9_]", "level 1=true\nlevel-2=true\nl\xc3\xa9vel=true\n ok=true\nok=true\n",
       {{"level", std::nullopt}, {"level-2", std::nullopt}, {"ok", true}}},
      {"CRLF line ends", "# fourteen-rooms progress\r\nlevel1=true\r\nlevel2=false\r\n",
       {{"level1", true}, {"level2", false}}},
      {"very long line", "level1=true\n" + mebibyte + "\nlevel2=true\n",
       {{"level1", true}, {"level2", std::nullopt}}},
      // Cut at the read cap, "level1=falsehood" must not turn into "level1=false".
      {"line cut by the read cap",
       "level2=true\n" + std::string((std::size_t{1} << 20) - 12 - 13, '#') + "\nlevel1=falsehood\n",
       {{"level2", true}, {"level1", std::nullopt}}},
  };
}

TEST(FileStore, DamagedFilesYieldEveryReadableLineAndKeepThemOnRewrite) {
  for (const DamagedCase& c : damagedCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeFile(dir.path() / "myStuff.store", c.content);
    // A store counts as non-empty only when some line was readable; a file full of garbage must
    // still report size zero.
    const bool anyReadable = std::any_of(c.expected.begin(), c.expected.end(),
                                         [](const auto& e) { return e.second.has_value(); });
    std::ostringstream errors;
    {
      headless::FileStoreService service(dir.path(), errors);
      auto store = service.open("myStuff");
      for (const auto& [key, value] : c.expected) EXPECT_EQ(store->read(key), value) << key;
      EXPECT_EQ(store->size() > 0, anyReadable);
      // Gives the flush something to save even in cases where no line was readable, so that the
      // damaged file is really rewritten.
      store->write("marker", true);
      store->flush();
    }
    headless::FileStoreService service(dir.path(), errors);
    auto store = service.open("myStuff");
    for (const auto& [key, value] : c.expected) EXPECT_EQ(store->read(key), value) << key << " after rewrite";
    EXPECT_EQ(store->read("marker"), true);
    EXPECT_EQ(errors.str(), "");

    // Only well-formed lines survive the rewrite.
    std::istringstream lines(readFile(dir.path() / "myStuff.store"));
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      // The first line is the header, which has no value to check.
      if (count == 0) continue;
      // Also catches a carriage return kept from the CRLF case, since the line would then end in
      // "\r" instead of the value.
      const bool wellFormed = line.ends_with("=true") || line.ends_with("=false");
      EXPECT_TRUE(wellFormed) << line;
    }
    // At most the header, the marker and one line per expected key. For the duplicate case that is
    // 1 + 1 + 2 = 4, so old duplicates cannot pile up.
    EXPECT_LE(count, 1 + 1 + c.expected.size());
  }
}

// Each makes <folder> impossible to create or write into, even for root.
struct UnwritableCase {
  const char* name;
  // Takes the test's temporary folder, sets up the obstacle and returns the store folder to use. A
  // plain function pointer is enough because the lambdas capture nothing.
  fs::path (*prepare)(const fs::path& dir);
};

TEST(FileStore, UnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  const UnwritableCase cases[] = {
      {"a file where the folder should be",
       [](const fs::path& dir) {
         writeFile(dir / "blocked", "not a folder");
         return dir / "blocked";
       }},
      {"a file on the way to the folder",
       [](const fs::path& dir) {
         writeFile(dir / "blocked", "not a folder");
         // The path runs through a regular file, so the missing folder cannot be created below it.
         return dir / "blocked" / "deeper";
       }},
      {"under /proc", [](const fs::path&) { return fs::path("/proc/fourteen-rooms-test-store"); }},
  };
  for (const UnwritableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = c.prepare(dir.path());
    std::ostringstream errors;
    headless::FileStoreService service(folder, errors);
    auto store = service.open("myStuff");
    store->write("level1", true);
    store->flush();
    // A new value between failed flushes must not bring a second warning; three flushes give one
    // line in total.
    store->write("level2", false);
    store->flush();
    store->flush();

    EXPECT_EQ(lineCount(errors), 1u) << errors.str();
    EXPECT_NE(errors.str().find("myStuff.store"), std::string::npos) << errors.str();
    EXPECT_EQ(store->read("level1"), true);
    EXPECT_EQ(store->read("level2"), false);
    EXPECT_GT(store->size(), 0u);
    // The obstacle must survive unchanged. In the /proc case there is no such file, so both sides
    // are empty strings.
    EXPECT_EQ(readFile(dir.path() / "blocked"), fs::exists(dir.path() / "blocked") ? "not a folder" : "");
  }
}

TEST(FileStore, FlushSucceedsOnceTheFolderCanBeWrittenAgain) {
  TempDir dir;
  writeFile(dir.path() / "blocked", "not a folder");
  std::ostringstream errors;
  headless::FileStoreService service(dir.path() / "blocked", errors);
  auto store = service.open("myStuff");
  store->write("level1", true);
  store->flush();
  fs::remove(dir.path() / "blocked");
  // Nothing is written between the two flushes, so this succeeds only if the failed one left the
  // value marked as still to be saved.
  store->flush();

  EXPECT_EQ(lineCount(errors), 1u);
  headless::FileStoreService again(dir.path() / "blocked", errors);
  EXPECT_EQ(again.open("myStuff")->read("level1"), true);
}

TEST(FileStore, StoreFileThatCannotBeReadIsLeftUntouched) {
  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ, used in the FIFO case, can only stand in a function that
    // returns nothing.
    void (*prepare)(const fs::path& file);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
      // Opening a FIFO for reading would block start-up forever.
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "myStuff.store";
    c.prepare(file);
    // Taken before the store runs, since renaming a new file over the FIFO would succeed and
    // silently turn it into a regular file.
    const auto type = fs::status(file).type();
    std::ostringstream errors;
    headless::FileStoreService service(dir.path(), errors);
    auto store = service.open("myStuff");
    store->write("level1", true);
    store->flush();
    store->flush();

    EXPECT_EQ(lineCount(errors), 1u) << errors.str();
    EXPECT_EQ(store->read("level1"), true);
    EXPECT_EQ(fs::status(file).type(), type);
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"myStuff.store"});
  }
}

TEST(FileStore, NamesThatCouldLeaveTheFolderStayInMemory) {
  // The explicit length 8 keeps the zero byte inside the name; without it the string would end at
  // "my", which is an acceptable name. "myStuff.store" shows that a dot alone is enough to be
  // refused.
  const std::string names[] = {"", ".", "..", "../myStuff", "sub/myStuff", "/tmp/myStuff",
                               "my stuff", "myStuff.store", std::string("my\0Stuff", 8), "line\nbreak"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TempDir dir;
    // The store folder sits one level down, so a file escaping through "../myStuff" would land in
    // the temporary folder and show up in its listing, as would a needlessly created "saves".
    const fs::path folder = dir.path() / "saves";
    std::ostringstream errors;
    headless::FileStoreService service(folder, errors);
    auto store = service.open(name);
    ASSERT_NE(store, nullptr);
    store->write("level1", true);
    store->flush();
    store->flush();

    // Holds for the name with a line break too, so the warning may not print that break as it is.
    EXPECT_EQ(lineCount(errors), 1u) << errors.str();
    EXPECT_EQ(store->read("level1"), true);
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{}) << "nothing written anywhere";
  }
}

TEST(FileStore, PlainNamesEachGetTheirOwnFile) {
  TempDir dir;
  std::ostringstream errors;
  headless::FileStoreService service(dir.path(), errors);
  auto a = service.open("myStuff");
  // Hyphen, underscore, digits and capitals are all accepted in store names, although a hyphen in
  // a key makes its line unreadable.
  auto b = service.open("other-Store_2");
  a->write("level1", true);
  b->write("level1", false);
  a->flush();
  b->flush();

  EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"myStuff.store", "other-Store_2.store"}));
  // Opened again while the first stores still exist; each name must give back its own value, true
  // for one and false for the other.
  EXPECT_EQ(service.open("myStuff")->read("level1"), true);
  EXPECT_EQ(service.open("other-Store_2")->read("level1"), false);
  EXPECT_EQ(errors.str(), "");
}

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string before the change, because setenv or unsetenv may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvOverride() {
    // An empty optional means the variable was not set before, which is different from set to an
    // empty string, so it is removed again.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals passed here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileStore, DefaultFolderFollowsXdgThenHome) {
  struct Case {
    // A null pointer removes the variable and "" sets it to empty. Both must be treated as no
    // usable folder, and so must a relative XDG path: "relative/xdg" with home "/home/p" gives
    // "/home/p/.local/share/fourteen-rooms".
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/fourteen-rooms"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/fourteen-rooms"},
      {"", "/home/p", "/home/p/.local/share/fourteen-rooms"},
      {nullptr, "/home/p", "/home/p/.local/share/fourteen-rooms"},
      {nullptr, nullptr, "./fourteen-rooms-data"},
      {"relative/xdg", "", "./fourteen-rooms-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    // Both variables are overridden in every round, so the result does not depend on the machine's
    // own settings, and both are restored before the next case.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(headless::defaultStoreFolder(), c.expected);
  }
}

}  // namespace
