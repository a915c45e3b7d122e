// The web page's pacing: intro frames against the browser's animation frames.
#include <gtest/gtest.h>

#include <math.h>

#include "player/session/frame_timing.h"
#include "web/frame_pacer.h"

namespace {

constexpr double kDisplayHz = 60;
constexpr double kRefreshMs = 1000 / kDisplayHz;

// The page's loop: the beam finishes one intro frame after another; each frame
// waits until it is due; an animation frame shows the last that became due.
struct PageRun {
  FramePacer pacer;
  int next_frame = 1;
  pc::Time next_end = pc::Milliseconds(20) + pc::kFrameTime;

  // The frames that became due at an animation frame at ms.
  int AnimationFrame(double ms) {
    pacer.SetBrowserTime(ms);
    int due = 0;
    while (pacer.Due(next_end)) {
      ++due;
      ++next_frame;
      next_end += pc::kFrameTime;
    }
    return due;
  }
  int shown() const { return next_frame - 1; }
};

TEST(FramePacer, KeepsTheIntroRateOnA60HzDisplayForTenMinutes) {
  PageRun run;
  const double start_ms = 12345.5;
  int refreshes_with_two = 0;
  const int refreshes = int(10 * 60 * kDisplayHz);
  for (int i = 0; i <= refreshes; ++i) {
    int due = run.AnimationFrame(start_ms + i * kRefreshMs);
    if (i == 0) continue;
    // Every refresh has a new frame; some have two, the first of them not shown.
    EXPECT_GE(due, 1) << "refresh " << i;
    EXPECT_LE(due, 2) << "refresh " << i;
    refreshes_with_two += due == 2;
  }
  double expected = 1 + refreshes * kRefreshMs / 1000 * kFramesPerSecond;
  EXPECT_NEAR(run.shown(), expected, 1);
  EXPECT_NEAR(refreshes_with_two, refreshes * (kFramesPerSecond / kDisplayHz - 1), 2);
}

TEST(FramePacer, FirstFrameIsDueAtOnceAndNoFrameBeforeItsTime) {
  FramePacer pacer;
  pacer.SetBrowserTime(5000);
  EXPECT_TRUE(pacer.Due(pc::Seconds(3)));
  EXPECT_FALSE(pacer.Due(pc::Seconds(3) + pc::kFrameTime));
  pacer.SetBrowserTime(5000 + 1000 * pc::ToSeconds(pc::kFrameTime) - 0.01);
  EXPECT_FALSE(pacer.Due(pc::Seconds(3) + pc::kFrameTime));
  pacer.SetBrowserTime(5000 + 1000 * pc::ToSeconds(pc::kFrameTime));
  EXPECT_TRUE(pacer.Due(pc::Seconds(3) + pc::kFrameTime));
}

TEST(FramePacer, AfterAHiddenTabGoesOnFromThePresent) {
  for (double hidden_ms : {FramePacer::kMostBehindMs * 2, 10000.0, 600000.0}) {
    PageRun run;
    double ms = 1000;
    for (int i = 0; i < 60; ++i, ms += kRefreshMs) run.AnimationFrame(ms);
    int before = run.shown();
    ms += hidden_ms;
    // The frame that waited is shown, none of those the tab missed ...
    EXPECT_EQ(run.AnimationFrame(ms), 1) << hidden_ms;
    // ... and from there on the intro's own pace.
    for (int i = 0; i < 70; ++i) run.AnimationFrame(ms += kRefreshMs);
    EXPECT_NEAR(run.shown() - before, 1 + 70 * kRefreshMs / 1000 * kFramesPerSecond, 1) << hidden_ms;
  }
}

TEST(FramePacer, ShortStallsCatchUp) {
  PageRun run;
  double ms = 1000;
  run.AnimationFrame(ms);
  // A refresh late by a little less than the limit: the frames of the gap are
  // counted (and only the last shown), so the intro keeps its time.
  ms += FramePacer::kMostBehindMs * 0.8;
  int due = run.AnimationFrame(ms);
  EXPECT_NEAR(due, FramePacer::kMostBehindMs * 0.8 / 1000 * kFramesPerSecond, 1);
}

}  // namespace
