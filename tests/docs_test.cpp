// The docs against what they describe: each picture is what the player records
// with the command line that its page gives (the example intro's preview, what
// dotwave make writes of it), the same every time, and docs/ holds that one; the
// README's table of keys names the player's keys; the sizes that
// docs/performance.md gives are the build's; every link between the pages leads to
// a file, and to a heading of it.
#include <gtest/gtest.h>

#include <ctype.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "player/cli/command_line.h"
#include "player/window/keys.h"
#include "release/release_texts.h"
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

// The anchor a Markdown heading gets, as GitHub makes it: small letters, digits,
// hyphens and underscores kept, spaces made hyphens, the rest left out.
std::string Anchor(const std::string& heading) {
  std::string anchor;
  for (char c : heading) {
    unsigned char u = static_cast<unsigned char>(c);
    if (isalnum(u) || c == '-' || c == '_') anchor += char(tolower(u));
    else if (c == ' ') anchor += '-';
  }
  return anchor;
}

// A file's size in bytes, or -1 when it is not there.
long long FileSize(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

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

TEST(Docs, TheExampleIntrosPreviewIsTheOneDotwaveMakeWritesAndItsPageShowsIt) {
  const std::string made = Slurp(std::string(DOCS_OUT) + "/INVITE-preview.png");
  ASSERT_FALSE(made.empty()) << "the build made no preview of the example intro";
  EXPECT_TRUE(Slurp(std::string(SOURCE_DIR) + "/docs/example-intro/INVITE-preview.png") == made)
      << "docs/example-intro/INVITE-preview.png is not what the build's dotwave make writes; write it with\n"
      << "  cmake --build build --target update_docs\nand commit it";
  const std::string page = Slurp(std::string(SOURCE_DIR) + "/docs/making-an-intro.md");
  EXPECT_NE(page.find("](example-intro/INVITE-preview.png)"), std::string::npos)
      << "docs/making-an-intro.md does not show the example's preview";
  EXPECT_NE(page.find("dotwave make docs/example-intro/INVITE "), std::string::npos)
      << "docs/making-an-intro.md does not give the command line that makes it";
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

TEST(Docs, ThePerformancePagesSizesAreTheBuilds) {
  std::string page = Slurp(std::string(SOURCE_DIR) + "/docs/performance.md");
  const std::string exe = std::string(DOS_BUILD_DIR) + "/DOTWAVE.EXE";
  const std::string html = std::string(BUILD_DIR) + "/web/dotwave.html";
  if (FileSize(exe) < 0 || FileSize(html) < 0) GTEST_SKIP() << "this build makes no DOS program or no web page";
  // The memory the program needs, as the release's README.TXT says it.
  std::string readme = Slurp(std::string(BUILD_DIR) + "/release/README.TXT");
  size_t bytes = readme.find(" bytes) of free conventional memory");
  ASSERT_NE(bytes, std::string::npos) << "README.TXT says no memory";
  std::string memory = readme.substr(readme.rfind('(', bytes) + 1, bytes - readme.rfind('(', bytes) - 1);
  std::string exe_row = "| `DOTWAVE.EXE` | " + WithThousands(FileSize(exe)) + " bytes; " + memory + " bytes";
  EXPECT_NE(page.find(exe_row), std::string::npos) << "docs/performance.md should give\n" << exe_row;
  long long gzipped = std::stoll(RunCommand("gzip -c " + html + " | wc -c").output);
  long long gzipped_most = std::stoll(RunCommand("gzip -9c " + html + " | wc -c").output);
  std::string html_row = "| `dotwave.html` | " + WithThousands(FileSize(html)) + " bytes; " +
                         WithThousands(gzipped) + " gzipped by `gzip`, " + WithThousands(gzipped_most) +
                         " by `gzip -9` as `bench/web-page` measures |";
  EXPECT_NE(page.find(html_row), std::string::npos) << "docs/performance.md should give\n" << html_row;
}

TEST(Docs, EveryLinkBetweenThePagesLeadsToAFileAndItsHeading) {
  namespace fs = std::filesystem;
  const fs::path root(SOURCE_DIR);
  std::vector<fs::path> pages = {root / "README.md", root / "CHANGES.md"};
  for (const auto& entry : fs::directory_iterator(root / "docs"))
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  const std::regex link(R"(\]\(([^)\s]+)\))");
  const std::regex heading(R"(^#+ (.*)$)");
  int links = 0;
  for (const fs::path& page : pages) {
    std::string text = Slurp(page.string());
    for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
      std::string target = (*m)[1];
      if (target.find("://") != std::string::npos) continue;
      ++links;
      std::string file = target.substr(0, target.find('#'));
      fs::path to = file.empty() ? page : page.parent_path() / file;
      ASSERT_TRUE(fs::exists(to)) << page.filename() << " links to " << target << ", which is not there";
      if (target.find('#') == std::string::npos) continue;
      std::set<std::string> anchors;
      for (const std::string& line : Lines(Slurp(to.string()))) {
        std::smatch h;
        if (std::regex_match(line, h, heading)) anchors.insert(Anchor(h[1]));
      }
      EXPECT_TRUE(anchors.count(target.substr(target.find('#') + 1)))
          << page.filename() << " links to " << target << ", a heading that page does not have";
    }
  }
  EXPECT_GT(links, 20) << "the pages' links were not found";
}
