// The real-time clock (the MC146818 in the PC/AT's CMOS): a battery clock with its
// own crystal that keeps the time of day and the date while the machine runs and
// while it is off. Reached through an index port and a data port; its registers
// hold BCD in 24-hour form. Nothing writes it here: it only keeps counting from
// the moment it was reset to.
#pragma once
#include <stdint.h>

#include "machine/hardware.h"
#include "pc/clock.h"

namespace pc {

struct CalendarDate {
  uint16_t year;
  uint8_t month;  // 1..12
  uint8_t day;    // 1..31
  bool operator==(const CalendarDate&) const = default;
};

// The day after date, over month and year ends and the Gregorian leap years.
CalendarDate NextDay(CalendarDate date);
bool IsValidDate(CalendarDate date);
// 0 for Sunday, as DOS numbers the days of the week.
int DayOfWeek(CalendarDate date);

constexpr uint32_t kSecondsPerDay = 86400;

// The clock's registers, as the BIOS reads them.
enum RtcRegister : uint8_t {
  kRtcSeconds = 0x00,
  kRtcMinutes = 0x02,
  kRtcHours = 0x04,
  kRtcDayOfWeek = 0x06,  // 1 for Sunday
  kRtcDay = 0x07,
  kRtcMonth = 0x08,
  kRtcYear = 0x09,       // within the century
  kRtcStatusA = 0x0A,
  kRtcStatusB = 0x0B,
  kRtcCentury = 0x32,
};

class RealTimeClock {
 public:
  static bool Decodes(uint16_t port) { return port == kRtcIndexPort || port == kRtcDataPort; }
  // The clock reads date at time_of_day (seconds after midnight) at time now.
  void Reset(CalendarDate date, uint32_t time_of_day, Time now);
  void Write(uint16_t port, uint8_t value);
  uint8_t Read(uint16_t port, Time now) const;

  uint32_t Seconds(Time now) const;  // after midnight
  CalendarDate Date(Time now) const;

 private:
  uint8_t Register(uint8_t index, Time now) const;

  CalendarDate date_at_reset_{};
  uint32_t seconds_at_reset_ = 0;
  Time reset_time_ = 0;
  uint8_t index_ = 0;
};

}  // namespace pc
