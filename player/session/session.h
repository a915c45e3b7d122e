// One run of the intro on the simulated PC, as the player and the tests see it:
// frames numbered from the intro's frame phases, a key pressed at the start of a
// chosen frame, and the text screen afterwards. Front ends reach the simulated PC
// only through the session's few verbs (press and let go of a key, the frame so
// far, run to a moment, the text screen); its devices stay its own.
#pragma once
#include <stdint.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "machine/hardware.h"
#include "pc/machine.h"
#include "player/session/options.h"

// Displayed frames count from 1: frame k is the picture the beam draws after the
// k-th frame phase.
struct SessionConfig {
  pc::MachineConfig machine;
  std::optional<int> frames = kDefaultFrames;  // as --frames: the key enters at the start of this frame; 0: before start
  std::optional<pc::Time> key_time;    // or at this time after power-on
  uint16_t key_code = kEscKey;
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

  // The simulated time now: while the run stands still for a front end, the
  // moment it stands at.
  pc::Time now() const { return machine_.now(); }
  // A key goes down now, and with hold stays down, repeating, until ReleaseKey.
  void PressKey(uint16_t code, bool hold);
  void ReleaseKey();
  // The frame under way, drawn up to now: its first LinesDrawn() lines (at a
  // frame's end, the frame just ended, whole).
  const pc::Frame& FrameSoFar();
  int LinesDrawn() const;
  // Runs to a moment: stop is called once, then (within one primitive of it), for
  // whoever stops the run there; a later call replaces an earlier one.
  void StopAt(pc::Time at, std::function<void()> stop);
  // The 80x25 text screen, rows with trailing blanks removed, trailing empty rows
  // left out.
  std::vector<std::string> TextScreen() const;
  // The text screen's cells as video memory holds them: character and attribute.
  const uint8_t* TextCells() const { return machine_.memory.At(kTextSegment); }

  // The simulated PC itself, for the session's room (the beam watch) and the tests.
  pc::Machine& machine() { return machine_; }
  int frame_phases() const { return frame_phases_; }

 private:
  SessionConfig config_;
  pc::Machine machine_;
  int frame_phases_ = 0;
  int phases_at_frame_start_ = 0;
  int last_numbered_ = 0;
  bool key_pressed_ = false;
};

// The session the player runs for these options: processor, memory, the key.
SessionConfig SessionFor(const Options& options);

// The frame on the screen at a moment after power-on in this session's run (its
// key left out): 0 before its first frame, none in a run that shows no frame. Frames
// follow each other one a beam frame from the first, which comes after a set-up
// that only a run can time: it runs that far. A processor too slow for the intro
// falls behind this timing, skipping frames.
std::optional<int> FrameOnScreenAt(SessionConfig config, pc::Time moment);

pc::ProgramImage EmbeddedProgramImage();
// The image of a made intro (maker/made_files.h), whose blocks must outlive every
// session given it.
struct MadeBlocks;
pc::ProgramImage MadeProgramImage(const MadeBlocks& blocks);
