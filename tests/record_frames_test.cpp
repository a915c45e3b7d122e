// Which frames a recording holds when the command line leaves it to the recorder,
// and what it says when the run does not show them all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "png/png_file.h"
#include "tests/player_support.h"

namespace {

// Whether any row of an RGB picture is black from end to end.
bool HasABlackRow(const std::vector<uint8_t>& rgb, int width) {
  const size_t row_bytes = size_t(width) * 3;
  for (size_t row = 0; row < rgb.size(); row += row_bytes)
    if (std::all_of(&rgb[row], &rgb[row] + row_bytes, [](uint8_t v) { return v == 0; })) return true;
  return false;
}

}  // namespace

TEST(RecordFrames, OnePngWithNoFromIsTheFirstFrameThatShowsTheWholePicture) {
  constexpr int kWidth = 320, kHeight = 240;
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386}) {
    std::string path = testing::TempDir() + "/first-" + std::string(cpu->name) + ".png";
    CommandResult r = RunDotwave("--record " + path + " --scale 1 --cpu " + std::string(cpu->name));
    ASSERT_EQ(r.code, 0) << r.output;
    int w, h;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(path, w, h, rgb), "");
    EXPECT_FALSE(HasABlackRow(rgb, w)) << cpu->name << ": the picture is whole";
    // The same run on the simulated PC: the earlier frames all lack part of it.
    SessionConfig config;
    config.machine.cpu = cpu;
    config.frames = 60;
    Session session(config);
    int first_whole = 0;
    std::vector<uint8_t> expected;
    session.on_frame = [&](int n, const pc::Frame& f) {
      std::vector<uint8_t> picture = ScaleFrame(f, kWidth, kHeight);
      if (!first_whole && f.graphics && !HasABlackRow(picture, kWidth)) {
        first_whole = n;
        expected = picture;
      }
    };
    session.Run();
    ASSERT_GT(first_whole, 1) << cpu->name << ": frame 1 is black";
    EXPECT_EQ(rgb, expected) << cpu->name << ": frame " << first_whole;
  }
}

TEST(RecordFrames, ARecordingThatTheKeyCutsShortIsAFailureAndLeavesNoFile) {
  std::string path = testing::TempDir() + "/cut-short.gif";
  RunCommand("rm -f " + path);
  CommandResult r = RunDotwave("--record " + path + " --key-at 1 --seconds 3 --scale 1");
  EXPECT_EQ(r.code, kPlayerFailure) << r.output;
  EXPECT_EQ(Lines(r.output).size(), 1u) << r.output;
  struct stat st;
  EXPECT_NE(stat(path.c_str(), &st), 0) << "a GIF shorter than asked for never looks finished";
}
