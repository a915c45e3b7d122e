// Helpers of the player's tests: the dotwave program run from the outside, and the
// simulated frames that its pictures are compared with.
#pragma once
#include <stdint.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "colour/colour.h"
#include "pc/vga.h"
#include "player/session/beam_view.h"
#include "player/picture/frame_images.h"
#include "player/session/session.h"
#include "tests/test_support.h"

// The dotwave program's command line with these arguments, and its run.
inline std::string DotwaveCommand(const std::string& args) { return std::string(DOTWAVE_BINARY) + " " + args; }
inline CommandResult RunDotwave(const std::string& args) { return RunCommand(DotwaveCommand(args)); }

// Shell commands that run while no other test's do the same: each cmake --install
// writes the build folder's one install_manifest.txt.
inline std::string OneInstallAtATime(const std::string& commands) {
  return "( flock 9 && " + commands + " ) 9>" + std::string(BUILD_DIR) + "/test-files/install.lock";
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The frames of one run of the intro (of image, dotwave's own if empty) that the
// test asks for, scaled as the player scales them.
inline std::map<int, std::vector<uint8_t>> SimulatedFrames(std::vector<int> numbers, int width, int height,
                                                           int frames, pc::ProgramImage image = {}) {
  std::map<int, std::vector<uint8_t>> scaled;
  SessionConfig c;
  c.frames = frames;
  c.image = image;
  Session s(c);
  s.on_frame = [&](int n, const pc::Frame& f) {
    for (int wanted : numbers)
      if (n == wanted) scaled[n] = ScaleFrame(f, width, height);
  };
  s.Run();
  return scaled;
}

// The beam views of chosen frames of one run, as --beam-view records them.
inline std::map<int, std::vector<uint8_t>> SimulatedBeamViews(std::vector<int> numbers, int frames,
                                                              pc::ProgramImage image = {}) {
  std::map<int, std::vector<uint8_t>> views;
  SessionConfig c;
  c.frames = frames;
  c.image = image;
  Session s(c);
  BeamWatch watch(s.machine());
  BeamFrame activity;
  s.on_display = [&](const pc::Frame& f) { activity = watch.Take(f); };
  s.on_frame = [&](int n, const pc::Frame& f) {
    for (int wanted : numbers)
      if (n == wanted) views[n] = BeamViewRgb(f, activity);
  };
  s.Run();
  return views;
}

// A recording at fps frames a second from intro frame first, of count frames:
// output frame k is the intro frame on the screen k/fps s after frame first
// began, found from the frames' own start times (each on the screen from its
// start until the next one's); each as scale(frame) makes its picture.
inline std::vector<std::vector<uint8_t>> FramesOnTheScreen(
    int first, int fps, int count, const std::function<std::vector<uint8_t>(const pc::Frame&)>& scale) {
  std::vector<std::vector<uint8_t>> out;
  SessionConfig c;
  c.frames.reset();
  Session s(c);
  std::optional<pc::Time> first_start;
  std::vector<uint8_t> previous;
  s.on_frame = [&](int n, const pc::Frame& f) {
    if (n < first) return;
    if (!first_start) first_start = f.start;
    // The output frames due before this frame began show the one before it.
    auto due_before = [&](pc::Time t) {
      return __int128(out.size()) * pc::kUnitsPerSecond < __int128(t - *first_start) * fps;
    };
    while (int(out.size()) < count && due_before(f.start)) out.push_back(previous);
    previous = scale(f);
    if (int(out.size()) >= count) s.machine().keyboard.Press(s.machine().now(), kEscKey, false);
  };
  s.Run();
  return out;
}

// The pixels of an RGB picture that belong to letters: letters show in the colours
// of the raster bars, which nothing else on the screen has.
inline int LetterPixels(const std::vector<uint8_t>& rgb) {
  // One flag for each 24-bit colour: a lookup a pixel, fast enough for every frame of a run.
  std::vector<bool> bar(size_t(1) << 24);
  auto colour = [](uint8_t r, uint8_t g, uint8_t b) { return size_t(r) << 16 | size_t(g) << 8 | b; };
  for (int m = 0; m < kRasterEntries; ++m)
    bar[colour(pc::DacTo8Bits(RasterColours[m][0]), pc::DacTo8Bits(RasterColours[m][1]),
               pc::DacTo8Bits(RasterColours[m][2]))] = true;
  int letters = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) letters += bar[colour(rgb[i], rgb[i + 1], rgb[i + 2])];
  return letters;
}
