#include "player/record/headless.h"

#include <stdio.h>

#include "machine/hardware.h"
#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"
#include "player/text/text_screen.h"

int RunHeadless(const Options& o) {
  SessionConfig config = SessionFor(o);
  if (!o.frames && !o.key_at) config.frames = kDefaultFrames;
  Session session(config);
  // Every file is tried, whatever became of the others; each failure is one line.
  std::vector<std::string> errors;
  int last_shown = 0;
  // A signal ends the run between frames, or before a file takes its name.
  InterruptWatch watch;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    StopIfInterrupted();
    last_shown = number;
    for (const FrameFile& f : o.shots)
      if (f.frame == number) {
        std::string error = WritePngFile(f.path, pc::Frame::kWidth, pc::Frame::kHeight, FrameRgb(frame));
        if (!error.empty()) errors.push_back(error);
      }
    for (const FrameFile& f : o.raws)
      if (f.frame == number) {
        std::string error = WriteIndexedPngFile(f.path, kScreenWidth, kScreenHeight, VideoMemoryIndices(frame),
                                            PaletteRgb(frame.PaletteOf(0)));
        if (!error.empty()) errors.push_back(error);
      }
  };
  int code = 0;
  try {
    code = session.Run();
  } catch (const Interrupted&) {
    fprintf(stderr, "dotwave: interrupted; the frames saved so far are kept\n");
    InterruptWatch::Reraise();
  }
  // What the program wrote to the standard output is on the text screen, as on a PC.
  PrintTextScreen(session.TextScreen());
  std::vector<int> missed;
  for (const auto* files : {&o.shots, &o.raws})
    for (const FrameFile& f : *files)
      if (f.frame > last_shown) missed.push_back(f.frame);
  if (!missed.empty()) {
    std::string frames;
    for (int frame : missed) frames += (frames.empty() ? "" : ", ") + std::to_string(frame);
    std::string shown = last_shown ? "frames 1 to " + std::to_string(last_shown) : "no frame";
    errors.push_back((missed.size() == 1 ? "frame " + frames + " was" : "frames " + frames + " were") +
                     " not shown, so not saved: the run showed " + shown);
  }
  for (const std::string& error : errors) fprintf(stderr, "dotwave: %s\n", error.c_str());
  return errors.empty() ? code : kPlayerFailure;
}
