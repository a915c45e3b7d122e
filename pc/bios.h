// The PC BIOS of the simulated machine: the timer handler behind IRQ 0, the video,
// keyboard and clock services (INT 10h, 16h, 1Ah), the real-time clock, and the
// state a machine has after its power-on self test.
#pragma once
#include <stdint.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "machine/primitives.h"
#include "pc/clock.h"

namespace pc {

class Machine;

// The display adapter whose BIOS answers the video services. Only a VGA's BIOS
// knows the display combination service, and names the VGA's display, colour or
// monochrome; the other cards' BIOSes leave it unanswered. The rest of the
// machine stays a colour VGA.
struct VideoCard {
  std::string_view name;
  std::string_view description;
  std::optional<uint8_t> display;  // what the display combination service names, if the BIOS knows it
};
extern const VideoCard kVgaCard;
std::span<const VideoCard* const> VideoCards();

constexpr FarAddress kBiosTimerHandler{0xFEA5, 0xF000};
constexpr FarAddress kBiosVideoServices{0xF065, 0xF000};
constexpr FarAddress kBiosKeyboardServices{0xE82E, 0xF000};
constexpr FarAddress kBiosClockServices{0xFE6E, 0xF000};
constexpr FarAddress kBiosReturnFromInterrupt{0xFF53, 0xF000};

class Bios {
 public:
  explicit Bios(Machine& machine) : m_(machine) {}
  // Power-on: vectors, data area, the time of day from the real-time clock, an
  // 80x25 text screen with what the user typed to start the program.
  void Reset(Time now);
  // A character at the cursor as teletype output writes it: the console's way to
  // the screen.
  void Teletype(uint8_t ch);
  // Page 0's cursor in the BIOS data area.
  uint8_t CursorColumn() const;
  uint8_t CursorRow() const;
  void SetCursor(uint8_t column, uint8_t row);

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
  void ScrollUp(int lines, uint8_t attribute, int top, int left, int bottom, int right);

  uint8_t ReadRtc(uint8_t index);

  Machine& m_;
  int timer_calls_ = 0;
};

}  // namespace pc
