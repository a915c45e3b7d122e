// One run of the intro on the simulated PC, as the player and the tests see it:
// frames numbered from the intro's frame phases, a key pressed at the start of a
// chosen frame, and the text screen afterwards.
#pragma once
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "pc/machine.h"

// Displayed frames count from 1: frame k is the picture the beam draws after the
// k-th frame phase.
struct SessionConfig {
  pc::MachineConfig machine;
  int key_frame = 350;       // the key enters at the start of this frame; 0: before start
  uint16_t key_code = 0x011B;
  bool hold = false;
  pc::ProgramImage image;    // default: the embedded assets
};

class Session {
 public:
  explicit Session(SessionConfig config);
  // Every numbered frame, when the beam has finished it.
  std::function<void(int number, const pc::Frame& frame)> on_frame;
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
