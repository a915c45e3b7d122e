// The PC BIOS of the simulated machine: the timer handler behind IRQ 0, the video,
// keyboard and clock services (INT 10h, 16h, 1Ah), the real-time clock, and the
// state a machine has after its power-on self test.
#pragma once
#include <stdint.h>

#include <string>

#include "engine/primitives.h"
#include "pc/clock.h"

namespace pc {

class Machine;

constexpr FarAddress kBiosTimerHandler{0xFEA5, 0xF000};
constexpr FarAddress kBiosVideoServices{0xF065, 0xF000};
constexpr FarAddress kBiosKeyboardServices{0xE82E, 0xF000};
constexpr FarAddress kBiosClockServices{0xFE6E, 0xF000};
constexpr FarAddress kBiosReturnFromInterrupt{0xFF53, 0xF000};

class Bios {
 public:
  explicit Bios(Machine& machine) : m_(machine) {}
  // Power-on: vectors, data area, an 80x25 text screen; the real-time clock reads
  // time_of_day (seconds after midnight) at time now.
  void Reset(uint32_t time_of_day, Time now);

  // Seconds after midnight on the real-time clock.
  uint32_t RtcSeconds(Time now) const;
  uint32_t ticks() const;  // 0040:006C
  int timer_calls() const { return timer_calls_; }

  // The text screen, row by row, with trailing blanks removed.
  std::string TextRow(int row) const;

 private:
  void Timer();
  void Video(Registers& r);
  void Keyboard(Registers& r);
  void Clock(Registers& r);
  void Teletype(uint8_t ch);
  void ScrollUp(int lines, uint8_t attribute, int top, int left, int bottom, int right);

  Machine& m_;
  uint32_t rtc_at_reset_ = 0;
  Time reset_time_ = 0;
  int timer_calls_ = 0;
};

}  // namespace pc
