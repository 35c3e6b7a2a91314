// The JavaScript host and the game agree on the heap: every record field, size and number the
// host asks for by name is one the game's table gives, as what the host takes it for; every
// entry of the table is asked for; and outside the table's own reading the host reads the heap
// at no offset of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "web/heap_layout.h"

namespace {

using webhost::FieldType;

const std::filesystem::path kParts = std::filesystem::path(FR_SOURCE_DIR) / "hosts/web/host";

std::map<std::string, std::string> hostParts() {
  std::map<std::string, std::string> parts;
  for (const auto& f : std::filesystem::directory_iterator(kParts)) {
    if (f.path().extension() != ".js") continue;
    std::ifstream in(f.path());
    std::ostringstream text;
    text << in.rdbuf();
    parts[f.path().filename().string()] = text.str();
  }
  return parts;
}

enum class Asked { Field, Size, Number };

// What the host asks the game for: record('Name', 'field field' [+ '...']), a record's size
// and fields, and numbers('Name', 'name name').
std::map<std::string, Asked> askedFor(const std::string& js) {
  std::map<std::string, Asked> asked;
  const std::regex call(R"((record|numbers)\('(\w+)',((?:\s*\+?\s*'[^']*')+)\s*\))");
  const std::regex literal("'([^']*)'");
  for (auto c = std::sregex_iterator(js.begin(), js.end(), call); c != std::sregex_iterator(); ++c) {
    const bool isRecord = (*c)[1] == "record";
    const std::string name = (*c)[2], list = (*c)[3];
    if (isRecord) asked[name] = Asked::Size;
    for (auto l = std::sregex_iterator(list.begin(), list.end(), literal); l != std::sregex_iterator(); ++l) {
      std::istringstream words((*l)[1].str());
      for (std::string w; words >> w;) {
        asked[name + "." + w] = isRecord ? Asked::Field : Asked::Number;
      }
    }
  }
  return asked;
}

bool isField(FieldType t) { return t < FieldType::Size; }

struct Entry {
  std::string name;
  FieldType type;
};

// The table as the host reads it: each name, and each entry's type.
std::vector<Entry> entries() {
  std::vector<Entry> out;
  const char* name = webhost::kHeapLayout.names;
  for (std::uint32_t k = 0; k < webhost::kHeapLayout.count; ++k) {
    out.push_back({name, static_cast<FieldType>(webhost::kHeapLayout.entries[k] >> 24)});
    name += out.back().name.size() + 1;
  }
  return out;
}

// The table by full name: a field is named after the record before it, a number after its
// group. Groups are not asked for by name.
std::map<std::string, FieldType> given() {
  std::map<std::string, FieldType> out;
  std::string record;
  for (const Entry& e : entries()) {
    if (e.type == FieldType::Numbers) {
      record = e.name + ".";
      continue;
    }
    if (e.type == FieldType::Size) record = e.name + ".";
    EXPECT_TRUE(out.emplace(e.type == FieldType::Size ? e.name : record + e.name, e.type).second) << e.name;
  }
  return out;
}

TEST(HeapLayout, TheTableNamesEachEntryOnceRecordsAndGroupsFirst) {
  const auto all = entries();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(static_cast<std::size_t>(std::count(std::begin(webhost::kHeapNames), std::end(webhost::kHeapNames), '\0')),
            all.size() + 1)
      << "a name for every entry, and only those";
  EXPECT_TRUE(all.front().type == FieldType::Size || all.front().type == FieldType::Numbers) << all.front().name;
  std::size_t groups = 0;
  for (const Entry& e : all) groups += e.type == FieldType::Numbers ? 1 : 0;
  EXPECT_EQ(given().size() + groups, all.size());  // every full name once
}

TEST(HeapLayout, EveryNameTheHostAsksForIsGivenAsWhatTheHostTakesItFor) {
  std::string all;
  for (const auto& [file, js] : hostParts()) all += js;
  const auto asked = askedFor(all);
  ASSERT_GT(asked.size(), 50u) << "the host's questions were not found in " << kParts;
  const auto table = given();
  for (const auto& [name, what] : asked) {
    const auto g = table.find(name);
    ASSERT_NE(g, table.end()) << "the host asks for " << name << ", which the game does not give";
    switch (what) {
      case Asked::Size: EXPECT_EQ(g->second, FieldType::Size) << name; break;
      case Asked::Number: EXPECT_EQ(g->second, FieldType::Number) << name; break;
      case Asked::Field: EXPECT_TRUE(isField(g->second)) << name; break;
    }
  }
  for (const auto& [name, type] : table) EXPECT_TRUE(asked.count(name)) << "the game gives " << name << ", which the host never asks for";
}

// Only the table itself is read by a layout the host knows: every other read of the heap is of a
// field found by name, or of a plain run of bytes or samples.
TEST(HeapLayout, TheHostReadsTheHeapAtNoOffsetOfItsOwn) {
  const std::regex literalOffset(R"(HEAP\w*\[[^\]]*[+-]\s*\d[^\]]*\])");
  for (const auto& [file, js] : hostParts()) {
    if (file == "heap.js") continue;  // reads the table, two words an entry
    std::smatch m;
    EXPECT_FALSE(std::regex_search(js, m, literalOffset)) << file << ": " << m.str();
  }
}

}  // namespace
