/*
 * Computes the clock's registers on demand from the date and time at reset and the simulated time
 * passed since, so nothing ticks between reads. A program writes a register number to the index
 * port, then reads the data port, which leads through Register to Seconds and Date. Both work from
 * the same sum, so time and date roll over together at midnight.
 */
#include "pc/rtc.h"

#include "machine/hardware.h"

namespace pc {

namespace {
constexpr uint8_t kIndexMask = 0x7F;         // bit 7 of the index masks the NMI
constexpr uint8_t kStatusADivider = 0x26;    // 32.768 kHz crystal, 1024 Hz rate; never updating
constexpr uint8_t kStatusB24HourBcd = 0x02;  // 24-hour, BCD, no interrupts
constexpr uint8_t kUnusedRegister = 0x00;
constexpr uint16_t kYearsPerCentury = 100;

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, which IsValidDate tests before calling.
uint8_t DaysInMonth(uint16_t year, uint8_t month) {
  constexpr uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return uint8_t(kDays[month - 1] + (month == 2 && IsLeapYear(year)));
}
}  // namespace

bool IsValidDate(CalendarDate d) {
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

CalendarDate NextDay(CalendarDate d) {
  if (d.day < DaysInMonth(d.year, d.month)) return CalendarDate{d.year, d.month, uint8_t(d.day + 1)};
  if (d.month < 12) return CalendarDate{d.year, uint8_t(d.month + 1), 1};
  return CalendarDate{uint16_t(d.year + 1), 1, 1};
}

int DayOfWeek(CalendarDate d) {
  // Sakamoto's method: the year counted from March, so that the leap day ends it.
  constexpr int kMonthOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before. For 15 June 1994, 1994 + 498 - 19 + 4 + 3 +
  // 15 = 2495, and 2495 % 7 = 3, a Wednesday, with Sunday as 0.
  int y = d.year - (d.month < 3);
  return (y + y / 4 - y / 100 + y / 400 + kMonthOffset[d.month - 1] + d.day) % 7;
}

void RealTimeClock::Reset(CalendarDate date, uint32_t time_of_day, Time now) {
  date_at_reset_ = date;
  seconds_at_reset_ = time_of_day % kSecondsPerDay;
  reset_time_ = now;
  index_ = 0;
}

void RealTimeClock::Write(uint16_t port, uint8_t value) {
  if (port == kRtcIndexPort) index_ = value & kIndexMask;
}

uint8_t RealTimeClock::Read(uint16_t port, Time now) const {
  return port == kRtcDataPort ? Register(index_, now) : kUnusedRegister;
}

uint32_t RealTimeClock::Seconds(Time now) const {
  return uint32_t((seconds_at_reset_ + (now - reset_time_) / kUnitsPerSecond) % kSecondsPerDay);
}

CalendarDate RealTimeClock::Date(Time now) const {
  CalendarDate d = date_at_reset_;
  // Counts midnights passed, not full days: a reset at 23:00 read two hours later gives 90000 /
  // 86400 = 1.
  for (int64_t days = (seconds_at_reset_ + (now - reset_time_) / kUnitsPerSecond) / kSecondsPerDay; days > 0;
       --days)
    d = NextDay(d);
  return d;
}

uint8_t RealTimeClock::Register(uint8_t index, Time now) const {
  uint32_t s = Seconds(now);
  CalendarDate d = Date(now);
  switch (index) {
    case kRtcSeconds: return ToBcd(uint8_t(s % 60));
    case kRtcMinutes: return ToBcd(uint8_t(s / 60 % 60));
    case kRtcHours: return ToBcd(uint8_t(s / 3600));
    // The register counts from Sunday as 1, DayOfWeek from 0.
    case kRtcDayOfWeek: return uint8_t(DayOfWeek(d) + 1);
    case kRtcDay: return ToBcd(uint8_t(d.day));
    case kRtcMonth: return ToBcd(uint8_t(d.month));
    // The year 1994 is split into 0x94 here and 0x19 in the century register.
    case kRtcYear: return ToBcd(uint8_t(d.year % kYearsPerCentury));
    case kRtcCentury: return ToBcd(uint8_t(d.year / kYearsPerCentury));
    case kRtcStatusA: return kStatusADivider;
    case kRtcStatusB: return kStatusB24HourBcd;
    default: return kUnusedRegister;
  }
}

}  // namespace pc
