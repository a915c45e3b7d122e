// The beam view on chosen frames of fixed runs: the picture in it pixel for pixel,
// colour 1's strip against the frame's own palettes, the timer marks on the lines
// where the interrupts came, and the processor strip against the time model.
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <set>
#include <vector>

#include "engine/intro.h"
#include "player/session/beam_view.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"

namespace {

constexpr int kColourOne = 1;
using Colour = std::array<uint8_t, 3>;

Colour ViewPixel(const std::vector<uint8_t>& view, int x, int y) {
  Colour p;
  memcpy(p.data(), &view[(size_t(y) * kBeamViewWidth + x) * kRgbBytes], kRgbBytes);
  return p;
}

// What a run showed on its chosen frames: the frame, its activity and its view,
// and, seen apart from the view, when each timer phase entered and the raster
// start count each frame phase found.
struct Shown {
  pc::Frame frame;
  BeamFrame activity;
  std::vector<uint8_t> view;
};
struct PhaseEntry {
  pc::Time time;
  bool frame_phase;
  uint16_t raster_start;
};
struct ShownRun {
  std::map<int, Shown> frames;
  std::vector<PhaseEntry> phases;
  const pc::CpuModel* cpu;
};

ShownRun RunShowing(std::set<int> wanted, const pc::CpuModel& cpu = pc::kFast486) {
  ShownRun run;
  run.cpu = &cpu;
  SessionConfig c;
  c.machine.cpu = &cpu;
  c.frames = *wanted.rbegin() + 1;
  Session s(c);
  BeamWatch watch(s.machine());
  BeamFrame last;
  s.on_display = [&](const pc::Frame& f) { last = watch.Take(f); };
  s.on_frame = [&](int number, const pc::Frame& f) {
    if (wanted.count(number)) run.frames[number] = Shown{f, last, BeamViewRgb(f, last)};
  };
  auto on_interrupt = s.machine().on_interrupt;
  s.machine().on_interrupt = [&](uint8_t vector, FarAddress handler) {
    on_interrupt(vector, handler);
    InterruptBody body = s.machine().BodyAt(handler);
    if (body == &FramePhaseHandler || body == &RasterPhaseHandler)
      run.phases.push_back(PhaseEntry{s.machine().now() - cpu.interrupt_entry, body == &FramePhaseHandler,
                                      RasterStartCount});
  };
  EXPECT_EQ(s.Run(), 0);
  EXPECT_EQ(run.frames.size(), wanted.size());
  return run;
}

const ShownRun& FastRun() {
  static const ShownRun run = RunShowing({2, 100, 500, 501, 1437});
  return run;
}

class BeamViewFrames : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Chosen, BeamViewFrames, testing::Values(2, 100, 500, 1437));

TEST_P(BeamViewFrames, ShowsThePicturePixelForPixelTwoDotsAPixel) {
  const Shown& s = FastRun().frames.at(GetParam());
  std::vector<uint8_t> scanlines = FrameRgb(s.frame);
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    for (int x = 0; x < pc::Frame::kWidth; ++x)
      for (int dot = 2 * x; dot <= 2 * x + 1; ++dot)
        ASSERT_EQ(0, memcmp(&scanlines[(size_t(line) * pc::Frame::kWidth + x) * kRgbBytes],
                            &s.view[(size_t(kBeamPictureY + line) * kBeamViewWidth + kBeamPictureX + dot) * kRgbBytes],
                            kRgbBytes))
            << "line " << line << " dot " << dot;
}

TEST_P(BeamViewFrames, ColourOneStripIsThePaletteOfEachScanline) {
  const Shown& s = FastRun().frames.at(GetParam());
  std::set<Colour> colours;
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
    const uint8_t* dac = &s.frame.PaletteOf(line)[3 * kColourOne];
    Colour expected{pc::DacTo8Bits(dac[0]), pc::DacTo8Bits(dac[1]), pc::DacTo8Bits(dac[2])};
    colours.insert(expected);
    for (int x = kColourStripX; x < kColourStripX + kStripWidth; ++x)
      ASSERT_EQ(ViewPixel(s.view, x, line), expected) << "line " << line;
  }
  EXPECT_GT(colours.size(), 40u) << "the raster bars should be on the strip";
}

// The lines of the mark strip that hold a mark of this colour.
std::set<int> MarkLines(const Shown& s, BeamMark::Kind kind) {
  std::set<int> lines;
  for (int line = 0; line < pc::kLinesPerFrame; ++line)
    for (int x = kMarkStripX; x < kMarkStripX + kStripWidth; ++x)
      if (ViewPixel(s.view, x, line) == MarkColour(kind)) lines.insert(line);
  return lines;
}

TEST_P(BeamViewFrames, TimerMarksSitOnTheLinesWhereTheInterruptsCame) {
  const ShownRun& run = FastRun();
  const Shown& s = run.frames.at(GetParam());
  std::set<int> frame_lines, raster_lines;
  for (const PhaseEntry& p : run.phases)
    if (p.time >= s.frame.start && p.time < s.frame.start + pc::kFrameTime)
      (p.frame_phase ? frame_lines : raster_lines).insert(pc::Vga::LineAt(p.time - s.frame.start));
  EXPECT_EQ(frame_lines.size(), 1u);
  EXPECT_EQ(raster_lines.size(), 1u);
  EXPECT_EQ(MarkLines(s, BeamMark::kFramePhase), frame_lines);
  EXPECT_EQ(MarkLines(s, BeamMark::kRasterPhase), raster_lines);
}

// The raster phase comes RasterStartCount timer ticks after the frame phase's wait
// for the retrace ends (a few port accesses later); its mark moves with the count,
// frame by frame.
TEST(BeamView, RasterPhaseMarkMovesWithRasterStartCount) {
  const ShownRun& run = FastRun();
  std::set<int> raster_lines;
  for (auto& [number, s] : run.frames) {
    auto raster = std::find_if(run.phases.begin(), run.phases.end(), [&](const PhaseEntry& p) {
      return !p.frame_phase && p.time >= s.frame.start && p.time < s.frame.start + pc::kFrameTime;
    });
    ASSERT_NE(raster, run.phases.end());
    const PhaseEntry& frame_phase = *std::prev(raster);
    ASSERT_TRUE(frame_phase.frame_phase);
    // Its wait ended where the retrace began, at the end of the frame before.
    pc::Time retrace_end = s.frame.start - pc::kFrameTime + pc::kVerticalRetraceStart * pc::kLineTime;
    int expected = pc::Vga::LineAt(retrace_end + frame_phase.raster_start * pc::kPitTick - s.frame.start);
    std::set<int> marked = MarkLines(s, BeamMark::kRasterPhase);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(*marked.begin(), expected, 1) << "frame " << number << ", count " << frame_phase.raster_start;
    raster_lines.insert(*marked.begin());
  }
  EXPECT_GT(raster_lines.size(), 2u) << "the mark should move";
}

TEST_P(BeamViewFrames, ProcessorStripCoversTheFrameInTheLegendsColours) {
  const Shown& s = FastRun().frames.at(GetParam());
  for (int line = 0; line < pc::kLinesPerFrame; ++line)
    for (int column = 0; column < kStripWidth; ++column) {
      pc::Time t = s.frame.start + line * pc::kLineTime + (2 * column + 1) * pc::kLineTime / (2 * kStripWidth);
      ASSERT_EQ(ViewPixel(s.view, kActivityStripX + column, line), ActivityColour(s.activity.ActivityAt(t)))
          << "line " << line << " column " << column;
    }
  pc::Time end = s.frame.start + pc::kFrameTime;
  ASSERT_FALSE(s.activity.spans.empty());
  EXPECT_EQ(s.activity.spans.front().first, s.frame.start);
  EXPECT_LT(s.activity.spans.back().first, end);
}

// A pass's steps, with the interrupts taken out, from its first copy to the wait,
// over two frames.
std::vector<std::pair<BeamActivity, pc::Time>> PassSteps(const ShownRun& run, int first_frame) {
  std::vector<std::pair<pc::Time, BeamActivity>> spans;
  for (int n : {first_frame, first_frame + 1}) {
    const BeamFrame& a = run.frames.at(n).activity;
    spans.insert(spans.end(), a.spans.begin(), a.spans.end());
  }
  pc::Time end_of_record = run.frames.at(first_frame + 1).frame.start + pc::kFrameTime;
  std::vector<std::pair<BeamActivity, pc::Time>> steps;
  // The first frame may begin inside a pass: the pass counted begins after a wait.
  bool waited = false, in_pass = false;
  for (size_t i = 0; i < spans.size(); ++i) {
    BeamActivity what = spans[i].second;
    pc::Time length = (i + 1 < spans.size() ? spans[i + 1].first : end_of_record) - spans[i].first;
    if (what == BeamActivity::kWaiting) {
      if (in_pass) break;
      waited = true;
    }
    if (what == BeamActivity::kCopyToScreen && waited) in_pass = true;
    if (!in_pass || what == BeamActivity::kFramePhase || what == BeamActivity::kRasterPhase) continue;
    if (!steps.empty() && steps.back().first == what) steps.back().second += length;
    else steps.emplace_back(what, length);
  }
  return steps;
}

TEST(BeamView, ProcessorStripHasThePassStepsInOrderWithTheModelsLengths) {
  const ShownRun& run = FastRun();
  const pc::CpuModel& m = *run.cpu;
  constexpr pc::Time kScreenDwords = kScreenBytes / 4;
  auto steps = PassSteps(run, 500);
  ASSERT_EQ(steps.size(), 4u) << "the wave motion costs nothing in the model, so four steps show";
  EXPECT_EQ(steps[0].first, BeamActivity::kCopyToScreen);
  EXPECT_EQ(steps[0].second, kScreenDwords * m.video_copy_dword);
  EXPECT_EQ(steps[1].first, BeamActivity::kCopyBackground);
  EXPECT_EQ(steps[1].second, kScreenDwords * m.copy_dword);
  EXPECT_EQ(steps[2].first, BeamActivity::kScroller);
  EXPECT_GT(steps[2].second, 0);
  EXPECT_EQ(steps[3].first, BeamActivity::kDotCurve);
  EXPECT_EQ(steps[3].second, kDotCount * m.memory_access);
}

// On a fast processor a pass ends well within its frame; on the slow one it runs
// past the next frame phase, and frames are skipped.
TEST(BeamView, OnASlowProcessorAPassSpansAFrameEndAndFramesAreSkipped) {
  struct Case {
    const pc::CpuModel* cpu;
    bool longer_than_a_frame;
  };
  for (Case c : {Case{&pc::kFast486, false}, Case{&pc::kSlow386, true}}) {
    ShownRun run = c.cpu == &pc::kFast486 ? FastRun() : RunShowing({300, 301}, *c.cpu);
    const BeamFrame& a = run.frames.rbegin()->second.activity;
    ASSERT_TRUE(a.pass_lines) << c.cpu->name;
    EXPECT_EQ(*a.pass_lines > pc::kLinesPerFrame, c.longer_than_a_frame) << c.cpu->name << ": " << *a.pass_lines;
    EXPECT_EQ(a.frames_skipped > 0, c.longer_than_a_frame) << c.cpu->name;
  }
}

}  // namespace

// The frame phase waits for the retrace; the raster phase, on each of its 44
// lines, for the picture and then for the blanking, where it writes the colour.
TEST_P(BeamViewFrames, StatusWaitMarksEndAtTheRetraceAndAtEachBarsBlanking) {
  const Shown& s = FastRun().frames.at(GetParam());
  // A poll ends within one port access of the change it waited for.
  const int kSlack = int(FastRun().cpu->port_access / pc::kVgaDot) + 1;
  int retrace_ends = 0, picture_ends = 0, blanking_ends = 0, elsewhere = 0;
  for (const BeamMark& m : s.activity.marks) {
    if (m.kind != BeamMark::kWaitEnds) continue;
    int line = pc::Vga::LineAt(m.time - s.frame.start), dot = pc::Vga::DotAt(m.time - s.frame.start);
    if (line == pc::kVerticalRetraceStart && dot <= kSlack) ++retrace_ends;
    else if (dot <= kSlack) ++picture_ends;
    else if (dot >= pc::kDotsShown && dot <= pc::kDotsShown + kSlack) ++blanking_ends;
    else ++elsewhere;
  }
  EXPECT_EQ(retrace_ends, 1);
  EXPECT_EQ(blanking_ends, 44);
  EXPECT_LE(picture_ends, blanking_ends);
  EXPECT_EQ(elsewhere, 0);
}

// The window draws the view straight into its surface's 32-bit pixels: the same
// view as the RGB one, whatever the surface's layout and pitch, and nothing beside
// it in a row's spare pixels; whole frames and frames stopped part way alike.
TEST_P(BeamViewFrames, DrawnIn32BitPixelsIsTheRgbView) {
  const Shown& s = FastRun().frames.at(GetParam());
  constexpr uint32_t kUntouched = 0xA5A5A5A5;
  constexpr int kSpare = 7;
  constexpr int kPitch = kBeamViewWidth + kSpare;
  const pc::Time stops[] = {3 * pc::kLineTime + 100 * pc::kVgaDot, 250 * pc::kLineTime + 700 * pc::kVgaDot,
                            pc::kFrameTime - 1};
  std::vector<BeamFrame> activities = {s.activity};
  for (pc::Time at : stops) {
    activities.push_back(s.activity);
    activities.back().beam_at = s.frame.start + at;
  }
  for (const BeamFrame& a : activities)
    for (PixelLayout layout : {PixelLayout{}, PixelLayout{0, 8, 16}, PixelLayout{24, 16, 8}}) {
      SCOPED_TRACE(testing::Message() << "beam at " << (a.beam_at ? *a.beam_at - s.frame.start : -1) << ", red at bit "
                                      << layout.red_shift);
      const std::vector<uint8_t> rgb = BeamViewRgb(s.frame, a);
      std::vector<uint32_t> pixels(size_t(kPitch) * kBeamViewHeight, kUntouched);
      DrawBeamView(s.frame, a, layout, pixels.data(), kPitch);
      int wrong = 0, spare_touched = 0;
      for (int y = 0; y < kBeamViewHeight; ++y) {
        for (int x = 0; x < kBeamViewWidth; ++x) {
          const uint8_t* c = &rgb[(size_t(y) * kBeamViewWidth + x) * kRgbBytes];
          wrong += pixels[size_t(y) * kPitch + x] != PackPixel(layout, c[0], c[1], c[2]);
        }
        for (int x = kBeamViewWidth; x < kPitch; ++x) spare_touched += pixels[size_t(y) * kPitch + x] != kUntouched;
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(spare_touched, 0);
    }
}
