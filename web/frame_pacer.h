// The page's pacing: the browser's clock (milliseconds of requestAnimationFrame)
// against the simulated one. A frame is shown once the browser's clock has reached
// the moment the beam finishes it; when the page falls far behind (a hidden tab
// gets no animation frames, a slow machine cannot keep up), the intro goes on from
// the present instead of racing through the frames it missed.
#pragma once
#include "pc/clock.h"

class FramePacer {
 public:
  // How far behind the page may fall before it gives up the missed frames.
  static constexpr double kMostBehindMs = 250;

  // The browser's clock as the latest animation frame read it.
  void SetBrowserTime(double ms) { browser_ms_ = ms; }
  // Whether the frame the beam finishes at end is due now. The first frame asked
  // about sets the origin: it is due at once.
  bool Due(pc::Time end);

 private:
  double browser_ms_ = 0;
  bool anchored_ = false;
  double origin_ms_ = 0;
  pc::Time origin_ = 0;
};
