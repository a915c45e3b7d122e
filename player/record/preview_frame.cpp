/*
 * Plays the intro once in a session of its own, counting letter-coloured pixels in each graphics
 * frame and keeping a copy of the fullest.
 */
#include "player/record/preview_frame.h"

#include <algorithm>
#include <vector>

#include "colour/colour.h"
#include "player/picture/frame_images.h"
#include "player/session/frame_timing.h"

PreviewFrame ChoosePreviewFrame(SessionConfig config) {
  const int latest = FrameAt(kPreviewLatestSeconds);
  config.frames = config.frames ? std::min(*config.frames, latest) : latest;
  Session session(config);
  PreviewFrame best;
  // Below any count, so a graphics frame without letters still beats the empty default.
  long most = -1;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    if (!frame.graphics) return;
    std::vector<uint8_t> indices = VideoMemoryIndices(frame);
    long letters = long(std::count(indices.begin(), indices.end(), kLetterColour));
    if (letters > most) {
      most = letters;
      best = PreviewFrame{number, frame};
    }
  };
  session.Run();
  return best;
}
