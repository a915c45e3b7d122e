// Reading a made intro's source folder: each file optional, each refusal one line
// naming the file, and the intro untouched on failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/embedded_assets.h"
#include "maker/load_made_intro.h"
#include "png/png_file.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the test's files, with these files in it.
std::string Folder(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files = {}) {
  const fs::path folder = fs::path(testing::TempDir()) / "made" / name;
  // A file left by an earlier run would count as one the test gave, so the folder is emptied
  // first; removing one that does not exist is no error.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Binary mode keeps line ends and PNG bytes as given, and each stream is a temporary that closes
  // at the end of its statement, so the content is on its way to disk before the loader reads it.
  for (const auto& [file, content] : files) std::ofstream(folder / file, std::ios::binary) << content;
  return folder.string();
}

const std::string kExample = std::string(SOURCE_DIR) + "/docs/example-intro/INVITE";
const std::string kPicture = kExample + "/picture.png";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(MadeIntroFolder, EachFileLeftOutStaysDotwavesOwn) {
  MadeIntro intro;
  // The name is the folder's in capitals, without the hyphen and cut to eight: party-2027 gives
  // PARTY2027, then PARTY202.
  ASSERT_EQ(LoadMadeIntro(Folder("party-2027"), intro), "");
  EXPECT_EQ(intro.name, "PARTY202");
  EXPECT_FALSE(intro.scroll_text || intro.background || intro.credits);

  // A slash at the end must not leave the name empty.
  ASSERT_EQ(LoadMadeIntro(Folder("Invite", {{"credits.txt", "Hi\n"}}) + "/", intro), "");
  EXPECT_EQ(intro.name, "INVITE");
  EXPECT_EQ(intro.credits, std::vector<std::string>{"Hi"});
  EXPECT_FALSE(intro.scroll_text || intro.background);

  // The next test shows a tilde refused in scroll.txt, so loading with one in notes.md shows that
  // files of other names do not count.
  const std::string all = Folder("all", {{"scroll.txt", "hello"}, {"credits.txt", ""}, {"picture.png", Read(kPicture)}, {"notes.md", "~"}});
  ASSERT_EQ(LoadMadeIntro(all, intro), "");
  ASSERT_TRUE(intro.scroll_text && intro.background && intro.credits);
  EXPECT_EQ(intro.scroll_text->size(), kScrollTextBytes);
  // The block holds each character shifted by ScrambleOffset; taking that off again, modulo 256,
  // shows the small h stored as a capital.
  EXPECT_EQ(uint8_t((*intro.scroll_text)[0] - ScrambleOffset), 'H');
  EXPECT_EQ(intro.background->size(), kBackgroundBytes);
  // An empty credits.txt still counts as given: the credits are set but hold no lines, while a
  // missing file leaves them unset.
  EXPECT_TRUE(intro.credits->empty());

  // The folder named as "." takes its own name.
  const fs::path before = fs::current_path();
  fs::current_path(Folder("dot"));
  // EXPECT, not ASSERT: a failed ASSERT would return here and leave the whole process in this
  // folder for later tests.
  EXPECT_EQ(LoadMadeIntro(".", intro), "");
  fs::current_path(before);
  EXPECT_EQ(intro.name, "DOT");
}

TEST(MadeIntroFolder, RefusesWithOneLineNamingTheFile) {
  const std::string nowhere = Folder("gone") + "/nothing";
  const std::string file = Folder("file", {{"scroll.txt", "A"}}) + "/scroll.txt";
  const std::string bad_credits = Folder("bc", {{"scroll.txt", "fine"}, {"credits.txt", "ok\n\tno"}});
  const std::string bad_scroll = Folder("bs", {{"scroll.txt", "\r\nNO~"}});
  const std::string bad_scroll_good_rest =
      Folder("bsg", {{"scroll.txt", "NO~"}, {"credits.txt", "fine\n"}, {"picture.png", Read(kPicture)}});
  const std::string bad_picture = Folder("bp", {{"picture.png", "GIF89a"}});
  const std::string nameless = Folder("---");
  const std::string scroll_folder = Folder("sf");
  fs::create_directory(scroll_folder + "/scroll.txt");
  const std::pair<std::string, std::string> cases[] = {
      {nowhere, nowhere + ": no such folder"},
      {file, file + ": not a folder"},
      {bad_credits, bad_credits + "/credits.txt:2:1: a tab (U+0009) cannot be printed"},
      {bad_scroll, bad_scroll + "/scroll.txt:2:3: character the font cannot show"},
      {bad_scroll_good_rest, bad_scroll_good_rest + "/scroll.txt:1:3: character the font cannot show"},
      {bad_picture, bad_picture + "/picture.png: not a PNG picture"},
      {nameless, nameless + ": the intro's name comes from its folder's, and \"---\" has no letter"},
      {scroll_folder, scroll_folder + "/scroll.txt: not a file"},
  };
  for (const auto& [folder, expected] : cases) {
    // Name and credits start out set, so that a load which fails halfway and has already written
    // either of them shows.
    MadeIntro intro{"KEPT", {}, {}, std::vector<std::string>{"kept"}};
    const std::string error = LoadMadeIntro(folder, intro);
    EXPECT_EQ(error.substr(0, expected.size()), expected);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(intro.name, "KEPT");
    EXPECT_EQ(intro.credits, std::vector<std::string>{"kept"});
  }
}

TEST(ExampleIntro, IsAMadeIntroAndItsPictureIsTheOneItsProgramDraws) {
  MadeIntro intro;
  ASSERT_EQ(LoadMadeIntro(kExample, intro), "");
  EXPECT_EQ(intro.name, "INVITE");
  EXPECT_TRUE(intro.scroll_text && intro.background && intro.credits);
  int width = 0, height = 0, drawn_width = 0, drawn_height = 0;
  std::vector<uint8_t> committed, drawn;
  ASSERT_EQ(ReadPng(kPicture, width, height, committed), "");
  ASSERT_EQ(ReadPng(std::string(BUILD_DIR) + "/example-intro/picture.png", drawn_width, drawn_height, drawn), "");
  // Compared apart from the pixels, since pictures of 4 x 3 and 3 x 4 have equally many bytes.
  EXPECT_EQ(std::tie(width, height), std::tie(drawn_width, drawn_height));
  EXPECT_TRUE(committed == drawn) << "docs/example-intro/make_picture.cpp draws another picture: commit what it draws";
  // Its background, every step of the picture's way pinned (fitting, luma, the
  // dither's shares): the same on every machine, and in the web page.
  uint64_t hash = 0xCBF29CE484222325u;  // FNV-1a
  for (uint8_t b : *intro.background) hash = (hash ^ b) * 0x100000001B3u;
  EXPECT_EQ(hash, 7726095519802563957u);
}
