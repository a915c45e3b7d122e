// Which frames a recording holds when the command line leaves it to the recorder,
// and what it says when the run does not show them all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "assets/embedded_assets.h"
#include "player/record/recorder.h"
#include "player/record/recording.h"
#include "player/session/frame_timing.h"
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

TEST(RecordFrames, WithNoFromARecordingStartsAtTheFirstFrameThatShowsTheWholePicture) {
  constexpr int kWidth = 320, kHeight = 240;
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386}) {
    std::string dir = testing::TempDir() + "/first-" + std::string(cpu->name) + "/";
    RunCommand("rm -rf " + dir);
    CommandResult r = RunDotwave("--record " + dir + " --seconds 0.03 --scale 1 --cpu " + std::string(cpu->name));
    ASSERT_EQ(r.code, 0) << r.output;
    std::string first_file = Lines(RunCommand("ls " + dir).output).at(0);
    int w, h;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(dir + first_file, w, h, rgb), "");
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
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png", first_whole);
    EXPECT_EQ(first_file, name) << cpu->name;
    EXPECT_EQ(rgb, expected) << cpu->name << ": frame " << first_whole;
  }
}

namespace {

// The ink of the first letter of the scroll text that has any, as offsets in its
// glyph, from the embedded font.
std::vector<std::pair<int, int>> FirstLetterInk() {
  for (size_t i = 0; i < kScrollTextBytes; ++i) {
    const uint8_t ch = uint8_t(kEmbeddedScrollText[i] - ScrambleOffset);
    std::vector<std::pair<int, int>> ink;
    const int cell = FindGlyphCell(ch);
    for (int y = 0; y < int(kGlyphHeight); ++y)
      for (int x = 0; x < int(kGlyphWidth); ++x)
        if (kEmbeddedFont[kPicturePixelsAt + y * kFontStripWidth + (cell - 1) * kGlyphWidth + x] & kFontGlyphBit)
          ink.emplace_back(x, y);
    if (!ink.empty()) return ink;
  }
  return {};
}

// Whether the glyph's ink lies whole on the screen, in the letters' colour: the
// best place for it, on the rows where the letters are, matches nearly all of it
// (the dots, drawn after the letters, cover a few of its pixels).
bool ShowsWholeInk(const std::vector<uint8_t>& indices, const std::vector<std::pair<int, int>>& ink) {
  constexpr double kMostCoveredByDots = 0.15;
  int top = -1;
  for (size_t i = 0; i < indices.size() && top < 0; ++i)
    if (indices[i] == 1) top = int(i / kScreenWidth);
  if (top < 0) return false;
  int ink_top = int(kGlyphHeight), ink_right = 0;
  for (auto [x, y] : ink) ink_top = std::min(ink_top, y), ink_right = std::max(ink_right, x);
  size_t best = 0;
  for (int y0 = top - ink_top - 2; y0 <= top - ink_top + 2; ++y0)
    for (int x0 = -int(kGlyphWidth); x0 + ink_right < int(kScreenWidth); ++x0) {
      size_t matched = 0;
      for (auto [x, y] : ink) {
        const int px = x0 + x, py = y0 + y;
        matched += px >= 0 && py >= 0 && py < int(kScreenHeight) && indices[size_t(py) * kScreenWidth + px] == 1;
      }
      best = std::max(best, matched);
    }
  return best >= (1 - kMostCoveredByDots) * double(ink.size());
}

}  // namespace

// One PNG with no --from (and the page's preview, at the preview's size) stands for
// the intro: of the frames of its first eight seconds, one with the most letters on
// it, many more than the first frame with a whole letter shows, and the same picture
// every time.
TEST(RecordFrames, OnePngWithNoFromShowsTheFrameWithTheMostLetters) {
  const std::vector<std::pair<int, int>> ink = FirstLetterInk();
  ASSERT_FALSE(ink.empty());
  constexpr double kChosenFromSeconds = 8;
  constexpr int kMoreLettersThanOne = 3;
  // A dot over a letter in one colour and beside it in another: the frame with the
  // most letter pixels in video memory is within a few of the most on a picture.
  constexpr double kNearlyTheMost = 0.99;
  for (const char* size : {"--scale 1", "--size preview"}) {
    SCOPED_TRACE(size);
    const std::string path = testing::TempDir() + "/letters.png", again = testing::TempDir() + "/letters-again.png";
    for (const std::string& p : {path, again}) {
      CommandResult r = RunDotwave("--record " + p + " " + size);
      ASSERT_EQ(r.code, 0) << r.output;
    }
    EXPECT_TRUE(Slurp(path) == Slurp(again)) << "the same picture every time";
    int w, h;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(path, w, h, rgb), "");
    const bool preview = std::string(size) == "--size preview";
    const NamedSize* preview_size = nullptr;
    for (const NamedSize& s : NamedSizes())
      if (std::string(s.name) == "preview") preview_size = &s;
    ASSERT_NE(preview_size, nullptr);
    EXPECT_EQ(w, preview ? 1200 : kPictureWidth);
    EXPECT_EQ(h, preview ? 630 : kPictureHeight);
    // Letters counted on each frame's picture at 320x240: the letters' colours
    // blend at the edges of a larger picture.
    SessionConfig config;
    config.frames = FrameAt(kChosenFromSeconds);
    Session session(config);
    int recorded = 0, recorded_letters = 0, most = 0, first_whole_letters = 0;
    session.on_frame = [&](int n, const pc::Frame& f) {
      const int letters = LetterPixels(ScaleFrame(f, kPictureWidth, kPictureHeight));
      most = std::max(most, letters);
      if (!first_whole_letters && ShowsWholeInk(VideoMemoryIndices(f), ink)) first_whole_letters = letters;
      if (!recorded && (preview ? PictureInSize(f, *preview_size) : ScaleFrame(f, w, h)) == rgb) {
        recorded = n;
        recorded_letters = letters;
        EXPECT_TRUE(ShowsWholeInk(VideoMemoryIndices(f), ink)) << "frame " << n;
      }
    };
    session.Run();
    ASSERT_GT(first_whole_letters, 0);
    ASSERT_GT(recorded, 0) << "the picture is a frame of the intro's first seconds";
    EXPECT_GE(recorded_letters, kNearlyTheMost * most) << "frame " << recorded;
    EXPECT_GT(recorded_letters, kMoreLettersThanOne * first_whole_letters) << "frame " << recorded;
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
TEST(RecordFrames, ANamedSizeHoldsThePictureInWholeLinesARow) {
  ASSERT_FALSE(NamedSizes().empty());
  for (const NamedSize& size : NamedSizes()) {
    SCOPED_TRACE(size.name);
    PictureRect r = PictureRectIn(size);
    EXPECT_EQ(r.height % int(kScreenHeight), 0);
    EXPECT_LE(r.height, size.height);
    EXPECT_LE(r.width, size.width);
    EXPECT_GT(r.height + int(kScreenHeight), size.height) << "as high as fits";
    EXPECT_NEAR(double(r.width) / r.height, 4.0 / 3, 1.0 / r.height);
    EXPECT_LE(std::abs(2 * r.x + r.width - size.width), 1);
    EXPECT_LE(std::abs(2 * r.y + r.height - size.height), 1);
    // Every line of a row shows one of that row's two scanlines.
    const int lines = r.height / int(kScreenHeight);
    for (int y = 0; y < r.height; ++y)
      ASSERT_EQ(SourceUnder(y, r.height, pc::Frame::kHeight) / 2, y / lines) << "line " << y;
  }
  // The video sites' sizes, and where the picture stands in them.
  const struct {
    std::string name;
    int width, height;
    PictureRect picture;
  } sites[] = {{"1080p", 1920, 1080, {293, 40, 1333, 1000}}, {"2160p", 3840, 2160, {586, 80, 2667, 2000}}};
  for (const auto& site : sites) {
    auto size = std::find_if(NamedSizes().begin(), NamedSizes().end(),
                             [&](const NamedSize& s) { return s.name == site.name; });
    ASSERT_NE(size, NamedSizes().end()) << site.name;
    EXPECT_EQ(std::tie(size->width, size->height), std::tie(site.width, site.height)) << site.name;
    const PictureRect r = PictureRectIn(*size);
    EXPECT_EQ(std::tie(r.x, r.y, r.width, r.height),
              std::tie(site.picture.x, site.picture.y, site.picture.width, site.picture.height))
        << site.name;
  }
}
