// DOS, as far as a program of this kind uses it: the program's image and its
// memory, character output to the standard output (the console: the text screen),
// the date and the time, the vector services, memory allocation from what lies
// beyond the program, and termination.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>

#include "machine/primitives.h"
#include "pc/program.h"
#include "pc/rtc.h"

namespace pc {

class Machine;

constexpr FarAddress kDosEntry{0x0FB2, 0x00C9};
constexpr uint16_t kConventionalTop = 0xA000;

// Thrown through the program when it ends (INT 21h function 4Ch).
struct ProgramExit {
  int code;
};

class Dos {
 public:
  explicit Dos(Machine& machine) : m_(machine) {}
  // DOS has read the real-time clock's date at boot.
  void Reset(CalendarDate date);
  // Lays out the image after the program's segment, each block on a paragraph; the
  // memory beyond it is free, free_bytes of it if given, else up to 640 KiB. As in
  // DOS, every block allocated from it is preceded by a one-paragraph header.
  void LoadProgram(const ProgramImage& image, std::optional<uint32_t> free_bytes);

  uint16_t BlockSegment(EmbeddedBlock block) const { return block_segment_[block]; }
  // Everything written to the standard output, which is also on the screen.
  const std::string& standard_output() const { return stdout_; }

 private:
  void Services(Registers& r);
  // DOS keeps the date itself and moves it on by a day whenever it finds the
  // BIOS's midnight flag set, which it reads (and so clears) with the tick count
  // each time a program asks for the date or the time. Returns the tick count.
  uint32_t CatchUpWithMidnight();

  Machine& m_;
  uint16_t block_segment_[kEmbeddedBlocks] = {};
  uint16_t free_start_ = 0;
  uint16_t free_end_ = 0;
  std::string stdout_;
  CalendarDate date_{};
};

}  // namespace pc
