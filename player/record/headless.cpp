#include "player/record/headless.h"

#include <stdio.h>

#include <set>

#include "machine/hardware.h"
#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"
#include "player/text/text_screen.h"

namespace {
// Frame numbers in a line: the first few of a long list, and how many in all.
constexpr size_t kFramesListed = 10;

// "frame 3 was", "frames 3, 6 were", "frames 3, 6, ... (500 frames) were".
std::string FramesWere(const std::set<int>& frames) {
  std::string list;
  size_t listed = 0;
  for (int frame : frames) {
    if (listed++ == kFramesListed) {
      list += ", ... (" + std::to_string(frames.size()) + " frames)";
      break;
    }
    list += (list.empty() ? "" : ", ") + std::to_string(frame);
  }
  return frames.size() == 1 ? "frame " + list + " was" : "frames " + list + " were";
}
}  // namespace

int RunHeadless(const Options& o) {
  SessionConfig config = SessionFor(o);
  if (!o.frames && !o.key_at) config.frames = kDefaultFrames;
  Session session(config);
  // Every file is tried, whatever became of the others; each failure is one line.
  std::vector<std::string> errors;
  int last_shown = 0, shown_count = 0;
  std::set<int> shown;  // of the frames asked for
  // A signal ends the run between frames, or before a file takes its name.
  InterruptWatch watch;
  session.on_frame = [&](int number, const pc::Frame& frame) {
    StopIfInterrupted();
    last_shown = number;
    ++shown_count;
    for (const auto* files : {&o.shots, &o.raws})
      for (const FrameFile& f : *files)
        if (f.frame == number) shown.insert(number);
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
  // Frames asked for and not shown: past the run's end, or skipped by a processor
  // too slow for the intro.
  std::set<int> late, skipped;
  for (const auto* files : {&o.shots, &o.raws})
    for (const FrameFile& f : *files)
      if (f.frame > last_shown) late.insert(f.frame);
      else if (!shown.count(f.frame)) skipped.insert(f.frame);
  const std::string showed = last_shown ? "frames 1 to " + std::to_string(last_shown) : "no frame";
  const std::string skipping =
      shown_count < last_shown ? ", skipping " + std::to_string(last_shown - shown_count) : "";
  if (!skipped.empty())
    errors.push_back(FramesWere(skipped) +
                     " skipped, so not saved: the processor is too slow for the intro; the run showed " + showed +
                     skipping);
  if (!late.empty()) errors.push_back(FramesWere(late) + " not shown, so not saved: the run showed " + showed + skipping);
  for (const std::string& error : errors) fprintf(stderr, "dotwave: %s\n", error.c_str());
  // Every file is whole or cleared away by now: a signal that came (one that the
  // writing itself raised, too) ends the program as it would have.
  if (InterruptWatch::Signal()) InterruptWatch::Reraise();
  return errors.empty() ? code : kPlayerFailure;
}
