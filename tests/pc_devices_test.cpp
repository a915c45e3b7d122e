// The simulated devices on their own: timer, interrupt controller, VGA beam and DAC,
// keyboard buffer, real-time clock, and the date that DOS keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "machine/hardware.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/pic.h"
#include "pc/pit.h"
#include "pc/rtc.h"
#include "pc/vga.h"

using namespace pc;

// Drives simulated PC devices through their port writes, reads and direct calls, passing the time
// in as an argument, so a moment between two ticks or one unit before midnight can be picked
// exactly. Most tests build one device alone, put it in a known state with Reset and compare what
// it reports with values worked out by hand. The far-access and DOS tests instead run a small
// function inside a Machine; such a function takes no arguments and returns nothing, so file-level
// globals carry its inputs and results.
TEST(Pit, CountRunsFromTheHighByteAndZeroMeans65536) {
  Pit pit;
  pit.Reset(0);
  EXPECT_EQ(pit.NextExpiry(), 65536 * kPitTick);
  Time written = 1000 * kPitTick + 5;  // between two input ticks
  pit.Write(kPitControl, kPitChannel0Mode3, written);
  EXPECT_EQ(pit.NextExpiry(), kNever) << "a control byte stops the channel until its count";
  pit.Write(kPitChannel0, 0x74, written);
  EXPECT_EQ(pit.NextExpiry(), kNever) << "the low byte alone starts nothing";
  pit.Write(kPitChannel0, 0x40, written);
  // The bytes 0x74 and 0x40 make 0x4074 = 16500. The write fell just after tick 1000, so counting
  // starts at the next input tick, 1001.
  EXPECT_EQ(pit.NextExpiry(), (1001 + 16500) * kPitTick);
  // The time given is two whole periods past the first expiry, so one call reports the expiries at
  // 0, 1 and 2 periods.
  EXPECT_EQ(pit.Expire(pit.NextExpiry() + 2 * 16500 * kPitTick), 3) << "the count repeats";
  pit.Write(kPitControl, kPitChannel0Mode3, 0);
  pit.Write(kPitChannel0, 0, 0);
  pit.Write(kPitChannel0, 0, 0);
  EXPECT_EQ(pit.period_ticks(), 65536u);
}

TEST(Pit, AControlByteInTheLowHalfOfTheSquareWaveRaisesIrq0AtOnce) {
  // Count 1000: the output is high for ticks 0..499 of each count, low after.
  struct Case {
    int tick;
    bool edge;
  } cases[] = {{10, false}, {499, false}, {500, true}, {999, true}, {1010, false}};
  for (const Case& c : cases) {
    Pit pit;
    pit.Reset(0);
    pit.Write(kPitControl, kPitChannel0Mode3, 0);
    pit.Write(kPitChannel0, 0xE8, 0);
    pit.Write(kPitChannel0, 0x03, 0);
    Time at = Time(c.tick) * kPitTick + 1;  // just after that tick of the count
    // Expire comes before the control byte so that an ordinary expiry is already taken. At tick
    // 1010 that is the one at tick 1000, which leaves the second count at its tick 10, where the
    // output is high again.
    EXPECT_EQ(pit.Expire(at), c.tick >= 1000 ? 1 : 0);
    pit.Write(kPitControl, kPitChannel0Mode3, at);
    // A control byte drives the output high. From the low half that is a rising edge, due at the
    // very time of the write; from the high half nothing changes and nothing is due.
    EXPECT_EQ(pit.NextExpiry(), c.edge ? at : kNever) << c.tick;
    EXPECT_EQ(pit.Expire(at), c.edge ? 1 : 0) << c.tick;
    EXPECT_EQ(pit.NextExpiry(), kNever) << "the channel waits for its count";
  }
}

TEST(Pic, HoldsBackAnInterruptUntilTheEndOfTheOneBefore) {
  Pic pic;
  pic.Reset();
  pic.Raise(0);
  ASSERT_EQ(pic.Deliverable(), 0);
  pic.Acknowledge(0);
  pic.Raise(0);
  EXPECT_EQ(pic.Deliverable(), -1) << "IRQ 0 is in service";
  pic.Raise(0);  // a second edge while one is pending is one request
  pic.Write(kPicCommand, kPicEndOfInterrupt);
  ASSERT_EQ(pic.Deliverable(), 0);
  pic.Acknowledge(0);
  pic.Write(kPicCommand, kPicEndOfInterrupt);
  // Had the two raises made during service been queued separately, a request would still be left
  // here.
  EXPECT_EQ(pic.Deliverable(), -1);
}

TEST(Pic, ReadsTheRegisterThatTheLastReadCommandChose) {
  Pic pic;
  pic.Reset();
  pic.Raise(0);
  pic.Acknowledge(0);
  // Acknowledge moved the first request into service, so IRQ 0 must be raised again to appear in
  // both registers: requests 0 and 1 read 0x03, while in service reads 0x01.
  pic.Raise(0);
  pic.Raise(1);
  EXPECT_EQ(pic.Read(kPicCommand), 0x03) << "the requests after power-on";
  pic.Write(kPicCommand, kPicReadInService);
  EXPECT_EQ(pic.Read(kPicCommand), 0x01);
  pic.Write(kPicCommand, kPicReadRequests);
  EXPECT_EQ(pic.Read(kPicCommand), 0x03);
  pic.Write(kPicCommand, kPicReadInService);
  pic.Write(kPicCommand, kPicEndOfInterrupt);
  // The requests would still read 0x03, so 0x00 can only come from the in-service register.
  EXPECT_EQ(pic.Read(kPicCommand), 0x00) << "an end of interrupt keeps the choice";
}

TEST(Vga, StatusBitsFollowTheBeam) {
  struct Case {
    int line, dot;
    uint8_t status;
  } cases[] = {
      {0, 0, 0},
      {0, 639, 0},
      {0, 640, kStatusDisplayDisabled},
      {0, 799, kStatusDisplayDisabled},
      {399, 100, 0},
      {403, 100, 0},  // border below the picture: only the horizontal blanking
      {406, 100, kStatusDisplayDisabled},
      {411, 100, kStatusDisplayDisabled},
      {412, 0, kStatusDisplayDisabled | kStatusVerticalRetrace},
      {413, 799, kStatusDisplayDisabled | kStatusVerticalRetrace},
      {414, 0, kStatusDisplayDisabled},
      {440, 100, kStatusDisplayDisabled},
      {441, 100, 0},
      {448, 700, kStatusDisplayDisabled},
  };
  for (const Case& c : cases) {
    // Starting three whole frames in checks that the status depends on the place within the frame,
    // not on the absolute time.
    Time t = 3 * kFrameTime + c.line * kLineTime + c.dot * kVgaDot;
    EXPECT_EQ(Vga::StatusAt(t), c.status) << "line " << c.line << " dot " << c.dot;
  }
  // 800 dots by 449 lines at the VGA's 25.175 MHz dot clock give 70.086 frames a second.
  EXPECT_NEAR(double(kUnitsPerSecond) / double(kFrameTime), 70.086, 0.001);
}

TEST(Vga, DacIndexMovesOnAfterEveryThirdComponent) {
  Memory memory;
  Vga vga(memory);
  vga.Reset(0);
  EXPECT_EQ(vga.dac()[3 * 1 + 2], 42) << "default colour 1 is blue";
  vga.Write(kDacWriteIndex, 254, 0);
  // Eight components fill entries 254 and 255 and leave entry 0 with two of its three. 0x46 has a
  // bit above the low six and is stored as 0x46 & 0x3F = 6.
  const uint8_t components[] = {1, 2, 3, 4, 5, 0x46, 7, 8};
  for (uint8_t c : components) vga.Write(kDacData, c, 0);
  EXPECT_EQ(vga.dac()[3 * 254], 1);
  EXPECT_EQ(vga.dac()[3 * 254 + 2], 3);
  EXPECT_EQ(vga.dac()[3 * 255], 4);
  EXPECT_EQ(vga.dac()[3 * 255 + 2], 6) << "components keep 6 bits";
  EXPECT_EQ(vga.dac()[0], 0) << "entry 0 waits for its third component";
  vga.Write(kDacData, 9, 0);
  EXPECT_EQ(vga.dac()[2], 9) << "the index wraps from 255 to 0";
}

TEST(Vga, EachScanlineIsDrawnWithTheDacOfItsMoment) {
  Memory memory;
  Vga vga(memory);
  vga.Reset(0);
  vga.SetMode(kModeGraphics320x200, true, 0);
  // The 200 rows are shown on 400 scanlines, two for each row, so the byte at offset 1600 lights
  // the left edge of scanlines 10 and 11.
  memory.Write8(kGraphicsSegment, 5 * 320, 1);  // row 5, column 0
  std::vector<Frame> frames;
  vga.SetFrameListener([&](const Frame& f) { frames.push_back(f); });
  // Colour 1 changes in the blanking after line 10.
  Time change = 10 * kLineTime + 700 * kVgaDot;
  // Dot 700 is past the 640 visible dots, so scanline 10 is already drawn in the old colour and 11
  // is the first to show the new one.
  vga.Write(kDacWriteIndex, 1, change);
  for (uint8_t c : {63, 0, 0}) vga.Write(kDacData, c, change);
  vga.Service(kFrameTime);
  ASSERT_EQ(frames.size(), 1u);
  const Frame& f = frames[0];
  EXPECT_EQ(f.Index(0, 10), 1) << "row 5 is lines 10 and 11";
  EXPECT_EQ(f.Index(0, 11), 1);
  EXPECT_EQ(f.Colour(0, 10), (std::array<uint8_t, 3>{0, 0, 42}));
  // Both scanlines hold index 1, so a frame with a single palette for the whole picture could not
  // pass.
  EXPECT_EQ(f.Colour(0, 11), (std::array<uint8_t, 3>{63, 0, 0}));
}

TEST(Keyboard, BufferKeepsFifteenKeysAndRepeatsAHeldOne) {
  Memory memory;
  Keyboard keyboard(memory);
  keyboard.Reset();
  for (int i = 0; i < 17; ++i) keyboard.Press(i, 0x1E61, false);
  keyboard.Service(100);
  // The BIOS ring has 16 slots and keeps one free, so that full can be told from empty; of 17 keys
  // the last two are lost.
  EXPECT_EQ(keyboard.BufferedKeys(), 15);
  EXPECT_EQ(keyboard.keys_dropped(), 2);

  keyboard.Reset();
  keyboard.Press(0, kEscKey, true);
  keyboard.Service(kTypematicDelay - 1);
  EXPECT_EQ(keyboard.BufferedKeys(), 1);
  keyboard.Service(kTypematicDelay + 2 * kTypematicPeriod);
  // The press itself makes one key, and repeats at the delay, one period later and two periods
  // later make three more.
  EXPECT_EQ(keyboard.BufferedKeys(), 4);
}

TEST(Keyboard, NamesGiveBiosCodes) {
  EXPECT_EQ(KeyCodeByName("esc"), 0x011B);
  EXPECT_EQ(KeyCodeByName("a"), 0x1E61);
  // The scan code is in the high byte and the ASCII code in the low one, which is 0 for keys that
  // have no character.
  EXPECT_EQ(KeyCodeByName("f1"), 0x3B00);
  EXPECT_EQ(KeyCodeByName("left"), 0x4B00);
  EXPECT_FALSE(KeyCodeByName("nonsense"));
}

// The scan codes of the letter and digit keys, as they run along the PC
// keyboard's rows (scan code set 1): each row's first code, then one more a key.
TEST(Keyboard, LettersAndDigitsGiveTheScanCodesOfTheirKeys) {
  struct Row {
    std::string_view keys;
    uint8_t first_scan_code;
  };
  const Row rows[] = {{"1234567890", 0x02}, {"qwertyuiop", 0x10}, {"asdfghjkl", 0x1E}, {"zxcvbnm", 0x2C}};
  std::string seen;
  for (const Row& row : rows)
    for (size_t i = 0; i < row.keys.size(); ++i) {
      const char key = row.keys[i];
      // For example, "w" is at place 1 of the row that starts at 0x10, giving scan code 0x11 and
      // key code 0x1177.
      EXPECT_EQ(KeyCodeByName(std::string_view(&key, 1)), uint16_t((row.first_scan_code + i) << 8 | key)) << key;
      seen += key;
    }
  std::sort(seen.begin(), seen.end());
  // Sorting first makes a missing or doubled key show up as a difference from the 36 expected
  // characters.
  EXPECT_EQ(seen, "0123456789abcdefghijklmnopqrstuvwxyz") << "the rows hold every letter and digit once";
}

namespace {
uint16_t g_segment_for_fault;
void ReadPastTheSegment() {
  LoadFarSlot(kSourceSlot, g_segment_for_fault);
  // The word's second byte would lie at offset 0x10000, beyond what a 16-bit offset can reach.
  FarRead16(kSourceSlot, 0xFFFF);
}
}  // namespace

TEST(Machine, FarAccessPastTheSegmentStops) {
  Machine m;
  g_segment_for_fault = 0x2000;
  EXPECT_THROW(m.Run(&ReadPastTheSegment, {}), MachineFault);
}

namespace {
// A register is read in two steps: the index port selects it, then the data port returns its value
// as of the given time.
uint8_t ReadRtcRegister(RealTimeClock& rtc, uint8_t index, Time now) {
  rtc.Write(kRtcIndexPort, index);
  return rtc.Read(kRtcDataPort, now);
}
}  // namespace

TEST(RealTimeClock, RegistersTurnOverIntoTheNextDayMonthYearAndCentury) {
  struct Case {
    CalendarDate before, after;
    uint8_t weekday_after;  // the clock's 1 for Sunday
  } cases[] = {
      {{1994, 6, 15}, {1994, 6, 16}, 5}, {{1994, 6, 30}, {1994, 7, 1}, 6}, {{1995, 2, 28}, {1995, 3, 1}, 4},
      {{1996, 2, 28}, {1996, 2, 29}, 5}, {{1900, 2, 28}, {1900, 3, 1}, 5}, {{2000, 2, 28}, {2000, 2, 29}, 3},
      {{1999, 12, 31}, {2000, 1, 1}, 7},
  };
  for (const Case& c : cases) {
    RealTimeClock rtc;
    // The clock starts at 23:59:59 at time 0, so one unit before Seconds(1) it still shows the old
    // day, and at Seconds(1) the carry has run through all the fields.
    rtc.Reset(c.before, kSecondsPerDay - 1, 0);
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcHours, Seconds(1) - 1), 0x23);
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcSeconds, Seconds(1) - 1), 0x59);
    Time after = Seconds(1);
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcHours, after), 0x00);
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcMinutes, after), 0x00);
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcSeconds, after), 0x00);
    // The registers hold binary-coded decimal, so day 16 reads as 0x16. The century has a register
    // of its own: the year 2000 reads as 0x00 with century 0x20.
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcDay, after), ToBcd(uint8_t(c.after.day))) << c.before.year << "-" << +c.before.month;
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcMonth, after), ToBcd(uint8_t(c.after.month))) << c.before.year;
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcYear, after), ToBcd(uint8_t(c.after.year % 100))) << c.before.year;
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcCentury, after), ToBcd(uint8_t(c.after.year / 100))) << c.before.year;
    EXPECT_EQ(ReadRtcRegister(rtc, kRtcDayOfWeek, after), c.weekday_after) << c.before.year;
    EXPECT_EQ(rtc.Date(after), c.after);
  }
}

namespace {
// Lets the program function reach the machine that runs it, so it must be set before Run.
Machine* g_dos_machine;
Registers g_date_before, g_date_after, g_time_after, g_refused;
Registers AskDos(uint8_t function, uint16_t cx = 0, uint16_t dx = 0) {
  Registers r{};
  // DOS takes the function number in AH, the high byte of AX.
  r.ax = uint16_t(function << 8);
  r.cx = cx;
  r.dx = dx;
  CallInterrupt(kDosServices, r);
  return r;
}
void AskTheDateAcrossMidnight() {
  g_date_before = AskDos(kDosGetDate);
  // From 23:59:55 this leads to 00:00:05 on the next day.
  g_dos_machine->Idle(Seconds(10));
  g_date_after = AskDos(kDosGetDate);
  g_time_after = AskDos(kDosGetTime);
  // DH is the month and DL the day, with the year in CX.
  g_refused = AskDos(kDosSetDate, 1994, 2 << 8 | 30);
  // Ends the program from inside; the exit code 0 is what Run returns to the test.
  throw ProgramExit{0};
}
}  // namespace

TEST(Dos, KeepsItsDateAndMovesItOnWhenTheBiosSawMidnight) {
  // At the standard timer rate the BIOS passes midnight with the clock, sets its
  // midnight flag, and DOS finds it when it is next asked.
  MachineConfig config;
  config.time_of_day = kSecondsPerDay - 5;
  config.date = {1994, 6, 30};
  Machine m(config);
  g_dos_machine = &m;
  ASSERT_EQ(m.Run(&AskTheDateAcrossMidnight, {}), 0);
  EXPECT_EQ(g_date_before.cx, 1994);
  EXPECT_EQ(g_date_before.dx, 6 << 8 | 30);
  // DOS counts weekdays from 0 for Sunday, so Thursday is 4 here but 5 in the real-time clock.
  EXPECT_EQ(g_date_before.ax & 0xFF, 4) << "a Thursday";
  EXPECT_EQ(g_date_after.cx, 1994);
  EXPECT_EQ(g_date_after.dx, 7 << 8 | 1);
  EXPECT_EQ(g_time_after.cx, 0x0000) << "hours and minutes";
  // The low byte of DX holds hundredths of a second, which the shift drops.
  EXPECT_EQ(g_time_after.dx >> 8, 5) << "seconds";
  EXPECT_EQ(g_refused.ax & 0xFF, 0xFF) << "the 30th of February is refused";
  EXPECT_EQ(m.memory.Read8(kBiosDataSegment, kBdaMidnightFlag), 0) << "DOS has taken the flag";
}
