// The window's pacing on a clock of the test's own: which frames it shows, and
// when it lets them be shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "pc/vga.h"
#include "player/session/frame_timing.h"
#include "player/window/window_pacer.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using TimePoint = HostClock::TimePoint;

// A host clock that moves only when the pacer sleeps or the test's host works.
struct TestClock {
  TimePoint now = TimePoint(std::chrono::hours(1));
  HostClock Host() {
    return {[this] { return now; }, [this](TimePoint t) { now = std::max(now, t); }};
  }
};

// When the beam ends frame n (from 1) of a run, on the host's clock of its start.
TimePoint DueAt(TimePoint start, int n) {
  return start + nanoseconds(int64_t(pc::ToSeconds(n * pc::kFrameTime) * 1e9));
}

// Nanoseconds from one moment to another, as gtest prints them.
int64_t Since(TimePoint from, TimePoint to) { return nanoseconds(to - from).count(); }

TEST(WindowPacer, ShowsEveryFrameAtTheIntrosRate) {
  constexpr int kFrames = 700;
  TestClock clock;
  const TimePoint start = clock.now;
  WindowPacer pacer(Pacing::kExact, clock.Host());
  for (int n = 1; n <= kFrames; ++n) {
    ASSERT_TRUE(pacer.WaitForFrame(n * pc::kFrameTime)) << "frame " << n;
    ASSERT_EQ(Since(start, clock.now), Since(start, DueAt(start, n))) << "frame " << n;
  }
  EXPECT_NEAR(std::chrono::duration<double>(clock.now - start).count(), kFrames / kFramesPerSecond, 1e-6);
}

// A frame that the host has ready before, at or after its moment.
TEST(WindowPacer, WaitsForAFrameDueAndDropsOneTooLate) {
  struct Case {
    Pacing pacing;
    nanoseconds ready;  // when the host has the frame, from its moment
    bool shown;
    nanoseconds shown_at;  // from its moment
  };
  constexpr nanoseconds kLate = WindowPacer::kLateness;
  const Case cases[] = {
      {Pacing::kExact, -milliseconds(5), true, nanoseconds(0)},
      {Pacing::kExact, nanoseconds(0), true, nanoseconds(0)},
      {Pacing::kExact, kLate, true, kLate},
      {Pacing::kExact, kLate + nanoseconds(1), false, kLate + nanoseconds(1)},
      {Pacing::kExact, milliseconds(900), false, milliseconds(900)},
      {Pacing::kSmooth, -milliseconds(5), true, -milliseconds(5)},
      {Pacing::kSmooth, milliseconds(900), true, milliseconds(900)},
  };
  constexpr int kFrame = 30;
  for (const Case& c : cases) {
    TestClock clock;
    const TimePoint start = clock.now;
    WindowPacer pacer(c.pacing, clock.Host());
    clock.now = DueAt(start, kFrame) + c.ready;
    EXPECT_EQ(pacer.WaitForFrame(kFrame * pc::kFrameTime), c.shown) << c.ready.count() << " ns";
    EXPECT_EQ(Since(DueAt(start, kFrame), clock.now), c.shown_at.count()) << c.ready.count() << " ns";
  }
}

// A host that stalls for a while: the frames it finishes too late are dropped, the
// few after them shown at once, and the rest at their own moments, as if nothing
// had happened.
TEST(WindowPacer, AfterAStallKeepsTheIntrosTime) {
  constexpr int kFrames = 140, kStalledFrame = 50;
  constexpr milliseconds kStall{100};
  TestClock clock;
  const TimePoint start = clock.now;
  WindowPacer pacer(Pacing::kExact, clock.Host());
  int dropped = 0;
  for (int n = 1; n <= kFrames; ++n) {
    if (n == kStalledFrame) clock.now += kStall;
    const TimePoint ready = clock.now;
    bool late = ready - DueAt(start, n) > WindowPacer::kLateness;
    bool shown = pacer.WaitForFrame(n * pc::kFrameTime);
    EXPECT_EQ(shown, !late) << "frame " << n;
    EXPECT_EQ(Since(start, clock.now), Since(start, std::max(ready, DueAt(start, n)))) << "frame " << n;
    dropped += !shown;
  }
  // The stall began a frame's time after frame 49 was shown.
  const double stalled_frames = (std::chrono::duration<double>(kStall - WindowPacer::kLateness).count()) * kFramesPerSecond;
  EXPECT_NEAR(dropped, stalled_frames, 1);
}

// From the moment a frame is said to be due, the frames after it come at the
// intro's rate counted from it, however late or early the run got there; a frame
// too late from then on is dropped as before.
TEST(WindowPacer, CountsTheFramesFromTheOneDueNow) {
  constexpr int kFirst = 6, kFrames = 140;
  for (milliseconds reached : {milliseconds(0), milliseconds(3), milliseconds(400)}) {
    TestClock clock;
    const TimePoint start = clock.now;
    WindowPacer pacer(Pacing::kExact, clock.Host());
    clock.now += reached;
    pacer.DueNow(kFirst * pc::kFrameTime);
    const TimePoint now = clock.now;
    for (int n = kFirst + 1; n <= kFrames; ++n) {
      ASSERT_TRUE(pacer.WaitForFrame(n * pc::kFrameTime)) << "frame " << n << ", due now " << reached.count() << " ms in";
      ASSERT_EQ(Since(now, clock.now), Since(DueAt(start, kFirst), DueAt(start, n))) << "frame " << n;
    }
    clock.now += WindowPacer::kLateness + milliseconds(1) + DueAt(start, 1) - start;
    EXPECT_FALSE(pacer.WaitForFrame((kFrames + 1) * pc::kFrameTime));
  }
}

}  // namespace
