// A key at any moment: spread finely over two frames of the running intro, on both
// processor models, pressed or held, every run must end with exit code 0 and the
// credits, soon after the key.
#include <gtest/gtest.h>

#include <algorithm>

#include "machine/hardware.h"
#include "tests/test_support.h"

namespace {

constexpr int kMoments = 900;             // about one a scanline over the two frames
constexpr int kFramePhasesBefore = 10;    // the intro well under way first
constexpr int kRasterLines = 44;

// Where the timer phases stood at a moment, and whether a pass was under way.
enum Position { kInFramePhase, kBetweenPhases, kInRasterPhase, kInPass, kPositions };
const char* const kPositionNames[] = {"the frame phase", "between the phases", "the raster phase", "a pass"};

// The frame phase waits from its entry for the beam to reach the vertical retrace.
pc::Time RetraceAfter(pc::Time t) {
  int lines = (pc::kVerticalRetraceStart - pc::Vga::LineAt(t) + pc::kLinesPerFrame) % pc::kLinesPerFrame;
  return (t / pc::kLineTime + lines) * pc::kLineTime;
}

struct Timeline {
  std::vector<std::pair<pc::Time, InterruptBody>> phases;  // entries, in time order
  std::vector<std::pair<pc::Time, pc::Time>> passes;       // from the loop's wake to its wait
  pc::Time start = 0;                                      // the first moment
  Position PhaseAt(pc::Time t) const {
    Position p = kBetweenPhases;
    for (const auto& [time, body] : phases) {
      if (time > t) break;
      bool inside = body == &FramePhaseHandler ? t < RetraceAfter(time) : t - time < kRasterLines * pc::kLineTime;
      p = !inside ? kBetweenPhases : body == &FramePhaseHandler ? kInFramePhase : kInRasterPhase;
    }
    return p;
  }
  bool InPass(pc::Time t) const {
    for (const auto& [from, to] : passes)
      if (t >= from && t < to) return true;
    return false;
  }
};

// A run with no key in the stretch of the moments, watched.
Timeline Watch(const pc::CpuModel* cpu) {
  SessionConfig config;
  config.machine.cpu = cpu;
  config.frames = kFramePhasesBefore + 4;
  Session s(config);
  pc::Machine& m = s.machine();
  Timeline t;
  int frame_phases = 0;
  // A pass begins when the frame phase wakes the waiting loop and ends when the
  // loop waits again.
  bool loop_waits = false;
  m.on_interrupt = [&, counting = m.on_interrupt](uint8_t vector, FarAddress handler) {
    counting(vector, handler);
    InterruptBody body = m.BodyAt(handler);
    if (body == &FramePhaseHandler && ++frame_phases == kFramePhasesBefore) t.start = m.now();
    if (body == &FramePhaseHandler || body == &RasterPhaseHandler) t.phases.push_back({m.now(), body});
    if (body == &FramePhaseHandler && loop_waits) {
      t.passes.push_back({RetraceAfter(m.now()), pc::kNever});
      loop_waits = false;
    }
  };
  m.on_wait = [&] {
    if (!t.passes.empty() && t.passes.back().second == pc::kNever) t.passes.back().second = m.now();
    loop_waits = true;
  };
  EXPECT_EQ(s.Run(), 0);
  return t;
}

}  // namespace

TEST(Soak, AKeyAtAnyMomentEndsTheIntroWithTheCreditsSoonAfter) {
  // The next phase sees the key, at most a frame later; the pass under way and the
  // one that phase may wake run to their ends, on the slow processor up to two
  // frames each; then shutdown, whose credits take that processor's BIOS about
  // 60 ms to write.
  constexpr pc::Time kBound = 8 * pc::kFrameTime;
  std::vector<std::string> credits;
  {
    Session reference(SessionConfig{});
    ASSERT_EQ(reference.Run(), 0);
    credits = reference.TextScreen();
  }
  int runs = 0;
  pc::Time longest = 0;
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386}) {
    Timeline timeline = Watch(cpu);
    ASSERT_GT(timeline.start, 0);
    int seen[kPositions] = {};
    for (bool hold : {false, true}) {
      for (int k = 0; k < kMoments; ++k) {
        pc::Time key = timeline.start + 2 * pc::kFrameTime * k / kMoments;
        SessionConfig config;
        config.machine.cpu = cpu;
        config.frames.reset();
        config.key_time = key;
        config.hold = hold;
        Session s(config);
        std::string which = std::string(cpu->name) + (hold ? ", held" : "") + ", moment " + std::to_string(k);
        int code = -1;
        try {
          code = s.Run();
        } catch (const pc::MachineFault& fault) {
          ADD_FAILURE() << which << ": " << fault.what();
          return;
        }
        ASSERT_EQ(code, 0) << which;
        ASSERT_EQ(s.TextScreen(), credits) << which;
        pc::Time took = s.machine().now() - key;
        EXPECT_LT(took, kBound) << which << ": " << pc::ToSeconds(took) << " s";
        longest = std::max(longest, took);
        ++seen[timeline.PhaseAt(key)];
        seen[kInPass] += timeline.InPass(key);
        ++runs;
      }
    }
    for (int p = 0; p < kPositions; ++p) EXPECT_GT(seen[p], 0) << cpu->name << ": no key during " << kPositionNames[p];
  }
  RecordProperty("runs", runs);
  RecordProperty("longest_key_to_exit_ms", int(pc::ToSeconds(longest) * 1000));
}
