// The command line: what is accepted, what is rejected and how.
#include <gtest/gtest.h>

#include "pc/keyboard.h"
#include "player/cli/command_line.h"
#include "tests/player_support.h"

// Two routes reach the parser here. RunDotwave starts the built program, so its exit code and
// printed lines can be checked, while ParseOptions is called in-process and fills the Options
// handed to it. ParseOptions returns an empty string when it accepts the arguments and the error
// message otherwise, so each test reads that string before trusting a field. Each parse gets a
// fresh Options, so no value left by an earlier case can satisfy a later check.
TEST(Options, BadArgumentsAreRejectedWithOneLine) {
  // Some of these fail only in combination: --lossless is refused beside a GIF or a folder of
  // frames.
  for (const char* args : {"--frobnicate", "--frames", "--frames x", "--key nope", "--shot 0:a.png",
                           "--shot 3:a.gif", "--cpu z80", "--free-memory 9999999", "--headless extra",
                           "--record a.avi", "--record a.gif --lossless", "--record frames/ --lossless"}) {
    CommandResult r = RunDotwave(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(Lines(r.output).size(), 1u) << args << ": " << r.output;
  }
}

TEST(Options, ParsesWhatItIsGiven) {
  Options o;
  // ASSERT stops the test here on a refusal, since the fields read below would then mean nothing.
  ASSERT_EQ(ParseOptions({"--headless", "--frames", "0", "--key", "f1", "--hold", "--shot", "7:x.png", "--raw",
                          "8:y.png", "--free-memory", "1000", "--cpu", "386sx-16"},
                         o),
            "");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 0);
  // F1 has scan code 3Bh, held in the high byte; the low byte is 0 because the key has no ASCII
  // character.
  EXPECT_EQ(o.key_code, 0x3B00);
  EXPECT_TRUE(o.hold);
  EXPECT_EQ(o.shots.at(0).frame, 7);
  EXPECT_EQ(o.raws.at(0).path, "y.png");
  EXPECT_EQ(o.free_memory, 1000u);
  // The addresses are compared: the option must point at the shared CPU description itself.
  EXPECT_EQ(o.cpu, &pc::kSlow386);
}

TEST(Options, ParsesTheWindowAndRecorderOptions) {
  Options o;
  ASSERT_EQ(ParseOptions({"--scale", "3", "--fullscreen", "--pacing", "smooth", "--record", "a/", "--from", "1.5",
                          "--to", "4", "--key-at", "7"},
                         o),
            "");
  EXPECT_EQ(o.scale, 3);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.pacing, Pacing::kSmooth);
  EXPECT_EQ(o.record, "a/");
  EXPECT_EQ(o.from, 1.5);
  EXPECT_EQ(o.to, 4.0);
  EXPECT_EQ(o.key_at, 7.0);
  // In the --from 3 --to 2 case each number is fine alone; the pair is refused because the end
  // comes before the start.
  for (auto args : std::vector<std::vector<std::string>>{{"--scale", "0"},
                                                         {"--pacing", "fast"},
                                                         {"--record", "x.bmp"},
                                                         {"--from", "-1"},
                                                         {"--from", "3", "--to", "2"},
                                                         {"--key-at", "soon"}}) {
    Options bad;
    EXPECT_NE(ParseOptions(args, bad), "") << args[0];
  }
  CommandResult version = RunDotwave("--version");
  EXPECT_EQ(version.code, 0);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test.
  EXPECT_EQ(version.output.rfind("dotwave ", 0), 0u);
  EXPECT_NE(RunDotwave("--help").output.find("--record"), std::string::npos);
}

TEST(Options, NamesAndNumbersAsUsersTypeThem) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  // Names match in either case, but numbers must be plain decimals: .5 passes, while hex,
  // exponents, inf, signs and a leading space, which strtod would take, are refused.
  const Case cases[] = {
      {{"--key", "ESC"}, true},        {{"--key", "F1"}, true},         {{"--key", "Left"}, true},
      {{"--key", "Q"}, true},          {{"--cpu", "386SX-16"}, true},   {{"--pacing", "Smooth"}, true},
      {{"--record", "A.GIF"}, true},   {{"--record", "b.Png"}, true},   {{"--key-at", "2.5"}, true},
      {{"--key-at", ".5"}, true},      {{"--key-at", "0x10"}, false},   {{"--key-at", "1e3"}, false},
      {{"--key-at", "inf"}, false},    {{"--key-at", "-1"}, false},     {{"--from", " 5"}, false},
      {{"--frames", "0x10"}, false},   {{"--frames", "+5"}, false},     {{"--key-at", "1.2.3"}, false},
  };
  for (const Case& c : cases) {
    Options o;
    EXPECT_EQ(ParseOptions(c.args, o).empty(), c.accepted) << c.args[0] << " " << c.args[1];
  }
  Options o;
  // Acceptance alone doesn't show that mixed-case names resolve to the right values, so the
  // results are checked too.
  ASSERT_EQ(ParseOptions({"--key", "Left", "--cpu", "386SX-16", "--key-at", "2.5"}, o), "");
  EXPECT_EQ(o.key_code, *pc::KeyCodeByName("left"));
  EXPECT_EQ(o.cpu, &pc::kSlow386);
  EXPECT_EQ(o.key_at, 2.5);
  // The unknown-key message lists every key that can be named.
  Options fresh;
  std::string error = ParseOptions({"--key", "nope"}, fresh);
  for (std::string_view name : pc::KeyNames()) EXPECT_NE(error.find(std::string(name)), std::string::npos) << name;
}

// --integer-scale takes its mode, or none for 16:10; the next option is no mode.
TEST(Options, IntegerScaleTakesAModeOrNone) {
  struct Case {
    std::vector<std::string> args;
    IntegerScale mode;
    // Shows that an --fullscreen after --integer-scale was parsed as its own option and not
    // swallowed as the mode.
    bool fullscreen;
  } cases[] = {{{"--integer-scale"}, IntegerScale::kSquare, false},
               {{"--integer-scale", "--fullscreen"}, IntegerScale::kSquare, true},
               {{"--integer-scale", "16:10"}, IntegerScale::kSquare, false},
               {{"--integer-scale", "4:3", "--fullscreen"}, IntegerScale::kFourByThree, true},
               {{"--fullscreen"}, IntegerScale::kOff, true}};
  for (const Case& c : cases) {
    Options o;
    ASSERT_EQ(ParseOptions(c.args, o), "") << c.args.size();
    EXPECT_EQ(o.integer_scale, c.mode) << c.args.size();
    EXPECT_EQ(o.fullscreen, c.fullscreen) << c.args.size();
  }
  Options bad;
  EXPECT_EQ(ParseOptions({"--integer-scale", "5:4"}, bad), "--integer-scale takes 16:10 or 4:3, or nothing for 16:10");
  Options twice;
  // The first --integer-scale takes no mode, as an option follows it, so the second is a repeat
  // and is refused even with a valid mode.
  EXPECT_NE(ParseOptions({"--integer-scale", "--integer-scale", "4:3"}, twice), "");
}
