// One run of the intro on the simulated PC, as the player and the tests see it:
// frames numbered from the intro's frame phases, a key pressed at the start of a
// chosen frame, and the text screen afterwards.
#pragma once
#include <stdint.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc/machine.h"

// Displayed frames count from 1: frame k is the picture the beam draws after the
// k-th frame phase.
struct SessionConfig {
  pc::MachineConfig machine;
  std::optional<int> key_frame = 350;  // the key enters at the start of this frame; 0: before start
  std::optional<pc::Time> key_time;    // or at this time after power-on
  uint16_t key_code = 0x011B;
  bool hold = false;
  pc::ProgramImage image;    // default: the embedded assets
};

class Session {
 public:
  explicit Session(SessionConfig config);
  // Every numbered frame, when the beam has finished it.
  std::function<void(int number, const pc::Frame& frame)> on_frame;
  // Every frame the beam draws, numbered or not (text mode, start-up), as it ends.
  std::function<void(const pc::Frame& frame)> on_display;
  // Runs the intro to its end; returns its exit code.
  int Run();

  pc::Machine& machine() { return machine_; }
  int frame_phases() const { return frame_phases_; }
  // The 80x25 text screen, rows with trailing blanks removed, trailing empty rows
  // left out.
  std::vector<std::string> TextScreen() const;

 private:
  SessionConfig config_;
  pc::Machine machine_;
  int frame_phases_ = 0;
  int phases_at_frame_start_ = 0;
  int last_numbered_ = 0;
};

pc::ProgramImage EmbeddedProgramImage();
// Code page 865 text for a UTF-8 terminal.
std::string Cp865ToUtf8(const std::string& text);
// A frame as 8-bit RGB: 320x400 scanlines.
std::vector<uint8_t> FrameRgb(const pc::Frame& frame);
// A frame as a 4:3 screen shows it, width x height, each output pixel the scanline
// pixel under its centre.
std::vector<uint8_t> ScaleFrame(const pc::Frame& frame, int width, int height);
constexpr double kFramesPerSecond = double(pc::kUnitsPerSecond) / double(pc::kFrameTime);
