// Which frames a recording holds when the command line leaves it to the recorder,
// and what it says when the run does not show them all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "player/record/recorder.h"
#include "player/record/recording.h"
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

// At --fps N, output frame k shows the intro frame on the screen at k/N s: over an
// hour, at rates below, near and above the intro's, output and intro frames walked
// side by side (frame n on the screen from n x 1/70.09 s) agree at every frame,
// those that fall exactly on an intro frame's start too (k = 21552 at 60).
TEST(RecordFrames, AtAnyRateEachOutputFrameIsTheIntroFrameOnTheScreenThen) {
  constexpr int64_t kHour = 3600;
  for (int fps : {1, 24, 30, 50, 60, 70, 71, 240}) {
    SCOPED_TRACE(fps);
    int n = 0;  // the intro frame on the screen, counted from the recording's first
    int64_t boundaries = 0;
    for (int64_t k = 0; k < kHour * fps; ++k) {
      const __int128 at = __int128(k) * pc::kUnitsPerSecond;  // k/fps s, times fps
      while (__int128(n + 1) * pc::kFrameTime * fps <= at) ++n;
      boundaries += __int128(n) * pc::kFrameTime * fps == at;
      if (IntroFrameOf(k, fps) != n) {
        ADD_FAILURE() << "output frame " << k << " shows " << IntroFrameOf(k, fps) << ", not " << n;
        break;
      }
    }
    EXPECT_GT(boundaries, 1) << "some output frames fall on a frame's start";
    // Up to each intro frame's end come the output frames that show it or one before.
    for (int64_t m = 0; m < kHour * 70; ++m) {
      const int64_t before = OutputFramesBefore((m + 1) * pc::kFrameTime, fps);
      EXPECT_LE(IntroFrameOf(before - 1, fps), m) << m;
      EXPECT_GT(IntroFrameOf(before, fps), m) << m;
    }
  }
}

// --size: the picture at 4:3, each of the intro's 200 rows the same whole number
// of lines, as many as fit, centred.
TEST(RecordFrames, AVideoSiteSizeHoldsThePictureInWholeLinesARow) {
  ASSERT_FALSE(VideoSiteSizes().empty());
  for (const VideoSiteSize& size : VideoSiteSizes()) {
    SCOPED_TRACE(size.name);
    PictureRect r = PictureRectIn(size);
    EXPECT_EQ(r.height % int(kScreenHeight), 0);
    EXPECT_LE(r.height, size.height);
    EXPECT_GT(r.height + int(kScreenHeight), size.height) << "as high as fits";
    EXPECT_NEAR(double(r.width) / r.height, 4.0 / 3, 1.0 / r.height);
    EXPECT_LE(std::abs(2 * r.x + r.width - size.width), 1);
    EXPECT_LE(std::abs(2 * r.y + r.height - size.height), 1);
    // Every line of a row shows one of that row's two scanlines.
    const int lines = r.height / int(kScreenHeight);
    for (int y = 0; y < r.height; ++y)
      ASSERT_EQ(SourceUnder(y, r.height, pc::Frame::kHeight) / 2, y / lines) << "line " << y;
  }
  EXPECT_EQ(std::string(VideoSiteSizes()[1].name), "1080p");
  EXPECT_EQ(PictureRectIn(VideoSiteSizes()[1]).height, 1000);
}
