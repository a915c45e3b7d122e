// dotwave make SOURCE OUTPUT, and --intro SOURCE: a made intro written out whole or
// not at all, and played by every kind of run.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "colour/colour.h"
#include "maker/load_made_intro.h"
#include "maker/made_files.h"
#include "pc/vga.h"
#include "player/record/made_output.h"
#include "png/png_file.h"
#include "tests/player_support.h"

namespace {

const std::string kExample = std::string(SOURCE_DIR) + "/docs/example-intro/INVITE";

// A fresh folder of the test's own.
std::string Fresh(const std::string& name) {
  std::string dir = testing::TempDir() + "/make_" + name;
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  return dir;
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

MadeIntro Example() {
  MadeIntro intro;
  EXPECT_EQ(LoadMadeIntro(kExample, intro), "");
  return intro;
}

TEST(MakeCommand, WritesTheProgramTheReleaseAndAPreviewOfTheMadeIntro) {
  const std::string dir = Fresh("example"), out = dir + "/out";
  CommandResult r = RunDotwave("make " + kExample + " " + out);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, "dotwave: made INVITE in " + out + ": INVITE.EXE, INVITE-dos.zip and INVITE-preview.png\n");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"out"}) << "nothing left beside it";
  EXPECT_EQ(Entries(out), (std::set<std::string>{"INVITE.EXE", "INVITE-dos.zip", "INVITE-preview.png"}));
  const MadeIntro intro = Example();
  EXPECT_TRUE(Bytes(Slurp(out + "/INVITE.EXE")) == MadeExe(intro));
  const std::string zip = out + "/INVITE-dos.zip";
  CommandResult test = RunCommand("unzip -t " + zip);
  EXPECT_EQ(test.code, 0) << test.output;
  for (const MadeFile& f : MadeDosRelease(intro))
    EXPECT_TRUE(Bytes(RunCommand("unzip -p " + zip + " " + f.name).output) == f.bytes) << f.name;
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(out + "/INVITE-preview.png", w, h, rgb), "");
  const Preview preview = MadePreview(BlocksOf(intro));
  EXPECT_EQ(w, 2 * kPictureWidth);
  EXPECT_EQ(h, 2 * kPictureHeight);
  EXPECT_TRUE(rgb == preview.rgb);
}

TEST(MakeCommand, AnEmptyFolderMakesDotwaveExeByteForByteIntoAnEmptyOutput) {
  const std::string dir = Fresh("empty"), source = dir + "/dotwave", out = dir + "/out";
  RunCommand("mkdir -p " + source + " " + out);
  // An empty output folder is taken, with a slash after its name or without.
  CommandResult r = RunDotwave("make " + source + " " + out + "/");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Slurp(out + "/DOTWAVE.EXE"), Slurp(std::string(DOS_BUILD_DIR) + "/DOTWAVE.EXE"));
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"dotwave", "out"}));
}

// Letters show in the colours of the raster bars, which nothing else on the
// screen has.
int LetterPixels(const std::vector<uint8_t>& rgb) {
  std::set<std::array<uint8_t, 3>> bars;
  for (int m = 0; m < kRasterEntries; ++m)
    bars.insert({pc::DacTo8Bits(RasterColours[m][0]), pc::DacTo8Bits(RasterColours[m][1]),
                 pc::DacTo8Bits(RasterColours[m][2])});
  int letters = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) letters += bars.count({rgb[i], rgb[i + 1], rgb[i + 2]}) != 0;
  return letters;
}

TEST(MadePreview, ShowsTheLettersThoughTheTextBeginsWithAGap) {
  // Ten spaces: the first letter enters only after two and a half seconds.
  MadeIntro intro;
  intro.name = "GAP";
  intro.scroll_text = std::vector<uint8_t>(kScrollTextBytes, ScrambleOffset);
  const std::string text = "          HI THERE";
  for (size_t i = 0; i < text.size(); ++i) (*intro.scroll_text)[i] = uint8_t(text[i] + ScrambleOffset);
  const Preview preview = MadePreview(BlocksOf(intro));
  EXPECT_GT(LetterPixels(preview.rgb), 2000);
  EXPECT_GT(LetterPixels(MadePreview(BlocksOf(Example())).rgb), 2000);
}

TEST(MakeCommand, ARefusalLeavesEverythingAsItWas) {
  struct Case {
    const char* what;
    std::string setup;  // shell lines in the test's folder: SOURCE and OUTPUT are made there
    std::string output;
    std::string says;
    int code = kPlayerFailure;
  } cases[] = {
      {"a character the font lacks", "mkdir SOURCE && printf 'HELLO~' > SOURCE/scroll.txt", "OUTPUT",
       "SOURCE/scroll.txt:1:6: character the font cannot show"},
      {"a folder that holds a file", "mkdir SOURCE OUTPUT && echo keep > OUTPUT/keep.txt", "OUTPUT",
       "the folder DIR/OUTPUT already holds files"},
      {"a file", "mkdir SOURCE && echo keep > OUTPUT", "OUTPUT", "DIR/OUTPUT: is there already and is no folder"},
      {"no folder to hold it", "mkdir SOURCE", "missing/OUTPUT", "DIR/missing/OUTPUT: cannot create the folder"},
      {"no source", "", "OUTPUT", "no such folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = Fresh("refused");
    ASSERT_EQ(RunCommand("cd " + dir + " && " + (c.setup.empty() ? "true" : c.setup)).code, 0);
    const std::set<std::string> before = Entries(dir);
    const std::string kept = Slurp(dir + "/OUTPUT/keep.txt") + Slurp(dir + "/OUTPUT");
    CommandResult r = RunDotwave("make " + dir + "/SOURCE " + dir + "/" + c.output);
    EXPECT_EQ(r.code, c.code) << r.output;
    std::string says = c.says;
    if (size_t at = says.find("DIR"); at != std::string::npos) says.replace(at, 3, dir);
    EXPECT_NE(r.output.find(says), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
    EXPECT_EQ(Entries(dir), before) << "nothing made beside it";
    EXPECT_EQ(Slurp(dir + "/OUTPUT/keep.txt") + Slurp(dir + "/OUTPUT"), kept);
    if (Entries(dir).count("OUTPUT") && c.setup.find("OUTPUT/keep") != std::string::npos) {
      EXPECT_EQ(Entries(dir + "/OUTPUT"), std::set<std::string>{"keep.txt"});
    }
  }
  for (const char* args : {"make", "make ONE", "make ONE TWO THREE"})
    EXPECT_EQ(RunDotwave(args).code, kUsageError) << args;
}

// Every session a run makes plays --intro's made intro: the text screen it ends
// with, a recorded frame, a beam view.
TEST(IntroOption, EveryKindOfRunPlaysTheMadeIntro) {
  const MadeBlocks blocks = BlocksOf(Example());
  const pc::ProgramImage image = MadeProgramImage(blocks);
  CommandResult headless = RunDotwave("--intro " + kExample + " --headless --frames 30");
  EXPECT_EQ(headless.code, 0) << headless.output;
  EXPECT_NE(headless.output.find("Heimst\xC3\xB8len, Bl\xC3\xA5\x62\xC3\xA6rvegen 7"), std::string::npos) << headless.output;
  EXPECT_EQ(headless.output.find("Parallax are"), std::string::npos);

  const std::string dir = Fresh("intro");
  const int frame = FrameAt(3);
  ASSERT_EQ(RunDotwave("--intro " + kExample + " --record " + dir + "/frame.png --from 3 --scale 2").code, 0);
  ASSERT_EQ(RunDotwave("--intro " + kExample + " --record " + dir + "/beam.png --from 3 --beam-view").code, 0);
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(dir + "/frame.png", w, h, rgb), "");
  EXPECT_TRUE(rgb == SimulatedFrames({frame}, w, h, frame + 1, image)[frame]);
  EXPECT_FALSE(rgb == SimulatedFrames({frame}, w, h, frame + 1)[frame]) << "dotwave's own frame";
  ASSERT_EQ(ReadPng(dir + "/beam.png", w, h, rgb), "");
  EXPECT_TRUE(rgb == SimulatedBeamViews({frame}, frame + 1, image)[frame]);

  // The window's session comes from the same place.
  Options options;
  options.intro_blocks = std::make_shared<const MadeBlocks>(blocks);
  SessionConfig config = SessionFor(options);
  EXPECT_EQ(config.image.scroll_text.data(), options.intro_blocks->scroll_text.data());
  EXPECT_EQ(config.image.background.data(), options.intro_blocks->background.data());
  EXPECT_EQ(config.image.credits.data(), options.intro_blocks->credits.data());
}

TEST(IntroOption, AFolderItRefusesStopsTheRunWithOneLine) {
  const std::string dir = Fresh("intro_refused");
  RunCommand("mkdir -p " + dir + "/BAD && printf 'A\\n\\tB' > " + dir + "/BAD/credits.txt");
  CommandResult r = RunDotwave("--intro " + dir + "/BAD --headless --frames 30");
  EXPECT_EQ(r.code, kPlayerFailure);
  EXPECT_EQ(r.output.rfind("dotwave: " + dir + "/BAD/credits.txt:2:1: ", 0), 0u) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

}  // namespace
