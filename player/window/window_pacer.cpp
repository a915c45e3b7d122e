/*
 * Turns simulated frame times into host deadlines, counted from one movable start, and waits for
 * them.
 */
#include "player/window/window_pacer.h"

#include <stdint.h>

#include <thread>

HostClock SteadyHostClock() {
  return {[] { return std::chrono::steady_clock::now(); },
          [](HostClock::TimePoint t) { std::this_thread::sleep_until(t); }};
}

WindowPacer::WindowPacer(Pacing pacing, HostClock clock)
    : pacing_(pacing), clock_(std::move(clock)), started_(clock_.now()) {}

namespace {
std::chrono::nanoseconds SinceStart(pc::Time t) { return std::chrono::nanoseconds(int64_t(pc::ToSeconds(t) * 1e9)); }
}  // namespace

void WindowPacer::DueNow(pc::Time end) {
  // Start plus end must equal now: for an end of 2 s, the start lies 2 s back.
  started_ = clock_.now() - std::chrono::duration_cast<HostClock::TimePoint::duration>(SinceStart(end));
}

bool WindowPacer::WaitForFrame(pc::Time end) const {
  if (pacing_ != Pacing::kExact) return true;
  auto due = started_ + SinceStart(end);
  auto now = clock_.now();
  // 15 ms late still shows; 16 ms late is dropped.
  if (now < due) clock_.sleep_until(due);
  else if (now - due > kLateness) return false;
  return true;
}
