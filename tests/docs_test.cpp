// The docs against what they describe: each picture is what the player records
// with the command line that its page gives, the same every time, and docs/ holds
// that one; the README's table of keys names the player's keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "player/cli/command_line.h"
#include "player/window/keys.h"
#include "tests/player_support.h"

namespace {

struct DocPicture {
  const char* file;
  const char* page;       // the page that gives its command line
  const char* arguments;  // after --record FILE
};
const DocPicture kPictures[] = {
    {"dotwave.gif", "README.md", DOCS_GIF_ARGUMENTS},
    {"beam.png", "docs/beam-view.md", DOCS_BEAM_ARGUMENTS},
};

}  // namespace

TEST(Docs, EachPictureIsTheOneItsPagesCommandLineRecords) {
  for (const DocPicture& picture : kPictures) {
    std::string made = Slurp(std::string(DOCS_OUT) + "/" + picture.file);
    ASSERT_FALSE(made.empty()) << picture.file;
    EXPECT_TRUE(Slurp(std::string(SOURCE_DIR) + "/docs/" + picture.file) == made)
        << "docs/" << picture.file << " is not what the build records; write it with\n"
        << "  cmake --build build --target update_docs\nand commit it";
    std::string command = std::string("./run.sh --record docs/") + picture.file + " " + picture.arguments;
    EXPECT_NE(Slurp(std::string(SOURCE_DIR) + "/" + picture.page).find(command), std::string::npos)
        << picture.page << " does not give the command line that records it: " << command;
  }
}

TEST(Docs, EachPictureIsTheSameOnOneCore) {
  // The recorder encodes on as many workers as it may use cores: on one, the same
  // bytes.
  for (const DocPicture& picture : kPictures) {
    std::string path = testing::TempDir() + "/docs-one-core-" + picture.file;
    CommandResult r = RunCommand("taskset -c 0 " + DotwaveCommand(std::string("--record ") + path + " " + picture.arguments));
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(Slurp(path) == Slurp(std::string(DOCS_OUT) + "/" + picture.file)) << picture.file;
  }
}

TEST(Docs, TheReadmesKeyTableNamesThePlayersKeys) {
  // The keys of the table's rows, in its first column ("P or Pause").
  std::string readme = Slurp(std::string(SOURCE_DIR) + "/README.md");
  size_t section = readme.find("\n## Keys\n");
  ASSERT_NE(section, std::string::npos);
  std::set<std::string> in_table;
  for (const std::string& line : Lines(readme.substr(section, readme.find("\n## ", section + 1) - section))) {
    if (line.rfind("| ", 0) != 0 || line.rfind("| key ", 0) == 0) continue;
    for (const std::string& key : Split(line.substr(2, line.find(" |") - 2), ' '))
      if (key != "or") in_table.insert(key);
  }
  std::set<std::string> player_keys;
  for (const std::string& line : PlayerKeyLines())
    for (const std::string& key : Split(line.substr(0, line.find(": ")), ' '))
      if (key != "or") player_keys.insert(key);
  for (const std::string& key : player_keys) EXPECT_TRUE(in_table.count(key)) << key << " is not in the README";
  for (const std::string& key : in_table)
    EXPECT_TRUE(player_keys.count(key) || key == "any" || key == "other" || key == "key") << key << " is no key";
}
