/*
 * Runs a session without a window and saves the requested frames from a callback as they are
 * shown. When the run ends, the text screen is printed and the exit code is chosen.
 */
#include "player/headless.h"

#include <stdio.h>

#include "engine/hardware.h"
#include "player/frame_images.h"
#include "player/session.h"
#include "png/png_file.h"

namespace {
constexpr int kHeadlessKeyFrame = 350;  // five seconds
}  // namespace

int RunHeadless(const Options& o) {
  SessionConfig config = SessionFor(o);
  // A key press ends the intro, so a run given no key time gets one by default.
  if (!o.key_frame && !o.key_at) config.key_frame = kHeadlessKeyFrame;
  Session session(config);
  std::string error;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    // Only the first write error is kept; it stops further saving but not the run.
    for (const FrameFile& f : o.shots)
      if (f.frame == number && error.empty())
        error = WritePng(f.path, pc::Frame::kWidth, pc::Frame::kHeight, FrameRgb(frame));
    for (const FrameFile& f : o.raws)
      if (f.frame == number && error.empty())
        error = WriteIndexedPng(f.path, kScreenWidth, kScreenHeight, VideoMemoryIndices(frame),
                                PaletteRgb(frame.PaletteOf(0)));
  };
  int code;
  try {
    code = session.Run();
  } catch (const pc::MachineFault& fault) {
    // Returns before the text screen is printed, and any earlier write error goes unreported.
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kPlayerFailure;
  }
  // What the program wrote to the standard output is on the text screen, as on a PC.
  PrintTextScreen(session.TextScreen());
  // A failed write takes precedence over the intro's own exit code.
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  return code;
}
