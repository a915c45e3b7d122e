// The frame that stands for the intro in one picture: a made intro's preview, the
// page's link preview and a one-PNG recording with no --from all take it.
#pragma once
#include "pc/vga.h"
#include "player/session/session.h"

// The frames it is chosen from run up to this moment: long enough for the first
// letters to cross the screen, even after a few spaces at the text's start.
constexpr double kPreviewLatestSeconds = 8;

struct PreviewFrame {
  int number = 0;  // the intro's frame number
  pc::Frame frame;
};
// Of the frames that config's intro shows up to kPreviewLatestSeconds (or its
// end, when that comes first), the graphics frame with the most letter pixels, the
// earliest of those. The simulated PC runs the same for the same config, so a
// run of that config shows this frame at this number.
PreviewFrame ChoosePreviewFrame(SessionConfig config);
