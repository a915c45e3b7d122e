// The window's pace: the simulated clock against the host's. The host's clock is
// passed in, so that a pacer can run on a clock of the tests' own.
#pragma once
#include <chrono>
#include <functional>

#include "pc/clock.h"
#include "player/session/options.h"

// The host's clock as the pacer reads it and waits on it.
struct HostClock {
  using TimePoint = std::chrono::steady_clock::time_point;
  std::function<TimePoint()> now;
  std::function<void(TimePoint)> sleep_until;
};
// The steady clock, and the thread's sleep on it.
HostClock SteadyHostClock();

// A frame is due when the beam ends it, counted from the moment the pacer is made
// (the start of the run), or from the moment it is told a frame is due (the
// intro's first picture, the frames of the set-up before it shown as soon as they
// are made). Exact pacing waits for that moment and drops a frame that comes too
// late; smooth pacing leaves the wait to the display's refresh.
class WindowPacer {
 public:
  // How late a frame may come and still be shown.
  static constexpr std::chrono::milliseconds kLateness{15};

  WindowPacer(Pacing pacing, HostClock clock);
  // Waits until the frame that the beam ends at end is due; false when it is too
  // late to be shown.
  bool WaitForFrame(pc::Time end) const;
  // The frame that the beam ends at end is due now, and every frame after it
  // counts from it.
  void DueNow(pc::Time end);
  // The run stood still this long (paused): every frame comes that much later.
  void Delay(HostClock::TimePoint::duration paused) { started_ += paused; }

 private:
  Pacing pacing_;
  HostClock clock_;
  HostClock::TimePoint started_;
};
