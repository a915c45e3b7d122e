/*
 * Plays the BIOS of the simulated PC in host code: the timer interrupt and the video, keyboard and
 * clock services. Reset points the interrupt vectors at fixed addresses and registers a routine
 * for each, and the services take their arguments and leave their results in Registers. The
 * cursor, the tick count, the midnight flag, the video mode and the keyboard queue live in
 * simulated memory, in the BIOS data area, so a program that reads or changes them there works on
 * the same values as the services.
 */
#include "pc/bios.h"

#include "machine/hardware.h"
#include "pc/machine.h"
#include "pc/program.h"

namespace pc {

namespace {

constexpr uint16_t kVectorCount = 256;
constexpr uint8_t kNoSecondDisplay = 0x00;

uint8_t High(uint16_t v) { return uint8_t(v >> 8); }
uint8_t Low(uint16_t v) { return uint8_t(v); }
// Replaces one half of a register and keeps the other, as AH and AL share AX.
void SetHigh(uint16_t& v, uint8_t h) { v = uint16_t((v & 0xFF) | h << 8); }
void SetLow(uint16_t& v, uint8_t l) { v = uint16_t((v & 0xFF00) | l); }

// The last field is the display code that Video reports. A card with std::nullopt leaves that call
// unanswered, with AX and BX as they came.
const VideoCard kMonochromeVgaCard{"vga-mono", "VGA with a monochrome display", kDisplayVgaMonochrome};
const VideoCard kEgaCard{"ega", "EGA", std::nullopt};
const VideoCard kCgaCard{"cga", "CGA", std::nullopt};
const VideoCard kHerculesCard{"hercules", "Hercules monochrome", std::nullopt};

}  // namespace

const VideoCard kVgaCard{"vga", "VGA (the default)", kDisplayVgaColour};

namespace {
const VideoCard* const kCards[] = {&kVgaCard, &kMonochromeVgaCard, &kEgaCard, &kCgaCard, &kHerculesCard};
}  // namespace

std::span<const VideoCard* const> VideoCards() { return kCards; }

void Bios::Reset(Time now) {
  timer_calls_ = 0;
  Memory& mem = m_.memory;
  // Every vector first leads to a routine that does nothing, so an interrupt without a service
  // simply returns; install then replaces the four served here. A vector takes 4 bytes, offset
  // first, so vector 8 lies at 0020h.
  for (uint16_t v = 0; v < kVectorCount; ++v) {
    mem.Write16(0, v * 4u, kBiosReturnFromInterrupt.offset);
    mem.Write16(0, v * 4u + 2, kBiosReturnFromInterrupt.segment);
  }
  auto install = [&](uint8_t vector, FarAddress where) {
    mem.Write16(0, vector * 4u, where.offset);
    mem.Write16(0, vector * 4u + 2, where.segment);
  };
  m_.AddRoutine(kBiosReturnFromInterrupt, [](Registers&) {});
  m_.AddRoutine(kBiosTimerHandler, [this](Registers&) { Timer(); });
  m_.AddRoutine(kBiosVideoServices, [this](Registers& r) { Video(r); });
  // INT 16h enables interrupts while it works and returns with them enabled.
  m_.AddRoutine(kBiosKeyboardServices, [this](Registers& r) { Keyboard(r); }, true);
  m_.AddRoutine(kBiosClockServices, [this](Registers& r) { Clock(r); });
  install(kTimerVector, kBiosTimerHandler);
  install(kVideoServices, kBiosVideoServices);
  install(kKeyboardServices, kBiosKeyboardServices);
  install(kClockServices, kBiosClockServices);

  // The count starts from the real-time clock rather than from zero, so that the two agree from
  // the start.
  mem.Write32(kBiosDataSegment, kBdaTimerTicks, TimerTicksForSeconds(m_.rtc.Seconds(now)));
  mem.Write8(kBiosDataSegment, kBdaMidnightFlag, 0);
  mem.Write8(kBiosDataSegment, kBdaVideoMode, kModeText80x25);
  // Comes before the text is written, because it asks for the screen memory to be cleared.
  m_.vga.SetMode(kModeText80x25, true, now);
  // A cell is two bytes, the character and then its attribute, so the text goes to every second
  // byte and leaves the attributes alone.
  for (int i = 0; kProgramCommand[i]; ++i) mem.Write8(kTextSegment, 2u * i, uint8_t(kProgramCommand[i]));
  SetCursor(0, 1);
}

uint32_t Bios::RtcSeconds(Time now) const { return m_.rtc.Seconds(now); }

// One register, through the clock's ports, as any BIOS reads it.
uint8_t Bios::ReadRtc(uint8_t index) {
  // The index port chooses the register that the data port then gives, so the order matters.
  m_.PortOut(kRtcIndexPort, index);
  return m_.PortIn(kRtcDataPort);
}

uint8_t Bios::CursorColumn() const { return m_.memory.Read8(kBiosDataSegment, kBdaCursorColumn); }
uint8_t Bios::CursorRow() const { return m_.memory.Read8(kBiosDataSegment, kBdaCursorRow); }
void Bios::SetCursor(uint8_t column, uint8_t row) {
  m_.memory.Write8(kBiosDataSegment, kBdaCursorColumn, column);
  m_.memory.Write8(kBiosDataSegment, kBdaCursorRow, row);
}

uint32_t Bios::ticks() const { return m_.memory.Read32(kBiosDataSegment, kBdaTimerTicks); }

std::string Bios::TextRow(int row) const {
  std::string text;
  for (unsigned col = 0; col < kTextColumns; ++col)
    text += char(m_.memory.Read8(kTextSegment, 2 * (row * kTextColumns + col)));
  // In a row of spaces nothing is found, and npos + 1 wraps to 0, which erases the whole text.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void Bios::Timer() {
  ++timer_calls_;
  Memory& mem = m_.memory;
  uint32_t ticks = mem.Read32(kBiosDataSegment, kBdaTimerTicks) + 1;
  // The count starts again at zero each day, and the flag keeps the midnight for the next reader
  // of the ticks.
  if (ticks >= kTimerTicksPerDay) {
    ticks = 0;
    mem.Write8(kBiosDataSegment, kBdaMidnightFlag, 1);
  }
  mem.Write32(kBiosDataSegment, kBdaTimerTicks, ticks);
  Registers none{};
  // Reset points this vector at a bare return, so the call does nothing until a program hooks it.
  // The interrupt controller is told of the end only afterwards, as it holds back further timer
  // interrupts until then.
  m_.CallFar(m_.Vector(kUserTimerTick), none);
  m_.PortOut(kPicCommand, kPicEndOfInterrupt);
}

// Scrolls a window whose edges are all inclusive, and fills the rows that come free with spaces in
// the given attribute.
void Bios::ScrollUp(int lines, uint8_t attribute, int top, int left, int bottom, int right) {
  Memory& mem = m_.memory;
  int height = bottom - top + 1;
  // Zero lines, or more than the window has, blanks all of it: no row then finds a source inside
  // the window.
  if (lines == 0 || lines > height) lines = height;
  // Goes from the top down, as each row copies one below it that must not have been overwritten
  // yet. In rows 0 to 24 scrolled by 1, row 23 takes row 24, and row 24 is blanked because 25 is
  // past the bottom.
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) {
      uint32_t at = 2u * (row * kTextColumns + col);
      int from = row + lines;
      uint16_t cell = from <= bottom ? mem.Read16(kTextSegment, 2u * (from * kTextColumns + col))
                                     : uint16_t(attribute << 8 | ' ');
      mem.Write16(kTextSegment, at, cell);
    }
}

// Writes a character at the cursor and moves it on; carriage return, line feed and backspace only
// move it, and the bell does neither.
void Bios::Teletype(uint8_t ch) {
  Memory& mem = m_.memory;
  int col = CursorColumn();
  int row = CursorRow();
  if (ch == '\r') {
    col = 0;
  } else if (ch == '\n') {
    ++row;
  } else if (ch == '\b') {
    if (col > 0) --col;
  } else if (ch != '\a') {
    // Only the character byte is written, so the cell keeps its colours.
    mem.Write8(kTextSegment, 2u * (row * kTextColumns + col), ch);
    // A character in column 79 of row 24 moves the cursor to column 0 of row 25, which is off the
    // screen; the scroll below brings it back to row 24.
    if (++col == int(kTextColumns)) {
      col = 0;
      ++row;
    }
  }
  if (row == int(kTextRows)) {
    // The new row takes the attribute of the cell the cursor stood on.
    uint8_t attribute = mem.Read8(kTextSegment, 2u * ((row - 1) * kTextColumns + col) + 1);
    ScrollUp(1, attribute, 0, 0, kTextRows - 1, kTextColumns - 1);
    row = kTextRows - 1;
  }
  SetCursor(uint8_t(col), uint8_t(row));
}

void Bios::Video(Registers& r) {
  Memory& mem = m_.memory;
  uint8_t col = CursorColumn();
  uint8_t row = CursorRow();
  uint32_t cursor_cell = 2u * (row * kTextColumns + col);
  switch (ServiceFunction(r.ax)) {
    case kVideoSetMode: {
      // One bit of AL is not part of the mode number but asks for the memory to be kept, so it is
      // taken out before the mode is set and recorded.
      uint8_t mode = Low(r.ax) & uint8_t(~kVideoModeKeepsMemory);
      m_.vga.SetMode(mode, !(Low(r.ax) & kVideoModeKeepsMemory), m_.now());
      mem.Write8(kBiosDataSegment, kBdaVideoMode, mode);
      SetCursor(0, 0);
      break;
    }
    case kVideoSetCursor:
      SetCursor(Low(r.dx), High(r.dx));
      break;
    case kVideoReadCursor:
      r.dx = uint16_t(row << 8 | col);
      r.cx = 0x0607;
      break;
    case kVideoScrollUp:
      // AL holds the lines, BH the attribute, CH and CL the top left corner, DH and DL the bottom
      // right.
      ScrollUp(Low(r.ax), High(r.bx), High(r.cx), Low(r.cx), High(r.dx), Low(r.dx));
      break;
    case kVideoReadCell:
      r.ax = mem.Read16(kTextSegment, cursor_cell);
      break;
    case kVideoWriteCell:
      // Stops at the end of the screen whatever CX asks: from the last cell, a count of 5 writes
      // one. The cursor does not move.
      for (uint16_t i = 0; i < r.cx && cursor_cell + 2u * i < 2u * kTextColumns * kTextRows; ++i)
        mem.Write16(kTextSegment, cursor_cell + 2u * i, uint16_t(Low(r.bx) << 8 | Low(r.ax)));
      break;
    case kVideoTeletype:
      Teletype(Low(r.ax));
      break;
    case kVideoReadMode:
      r.ax = uint16_t(kTextColumns << 8 | mem.Read8(kBiosDataSegment, kBdaVideoMode));
      break;
    case kVideoDisplayCombination:  // AL 00h: BL the active display, BH the other
      if (Low(r.ax) == kDisplayCombinationRead && m_.config.video_card->display) {
        // This value in AL is how a program learns that the call is known and BX holds an answer.
        SetLow(r.ax, kDisplayCombinationSupported);
        r.bx = uint16_t(kNoSecondDisplay << 8 | *m_.config.video_card->display);
      }
      break;
    default:
      break;
  }
}

void Bios::Keyboard(Registers& r) {
  Memory& mem = m_.memory;
  m_.SetInterruptsEnabled(true);  // sti: keys and ticks come in while it waits
  // Head and tail are read afresh at each use, since the interrupts let in above can add a key
  // while the read waits. When they are equal, the queue is empty.
  auto head = [&] { return mem.Read16(kBiosDataSegment, kBdaKeyboardHead); };
  auto tail = [&] { return mem.Read16(kBiosDataSegment, kBdaKeyboardTail); };
  switch (ServiceFunction(r.ax)) {
    case kKeyboardRead:
    case kKeyboardReadExtended:
      while (head() == tail()) m_.WaitForEvent();
      // The head is the offset of the oldest key in the BIOS data segment, so the key must be
      // fetched before the head moves on.
      r.ax = mem.Read16(kBiosDataSegment, head());
      mem.Write16(kBiosDataSegment, kBdaKeyboardHead, NextKeyboardSlot(head()));
      break;
    case kKeyboardStatus:
    case kKeyboardStatusExtended:
      // Only looks: the key stays queued for a later read. The zero flag means that none waits,
      // and AX is then left as it was.
      if (head() == tail()) {
        r.flags |= kFlagZero;
      } else {
        r.flags &= uint16_t(~kFlagZero);
        r.ax = mem.Read16(kBiosDataSegment, head());
      }
      break;
    default:
      break;
  }
}

void Bios::Clock(Registers& r) {
  Memory& mem = m_.memory;
  switch (ServiceFunction(r.ax)) {
    case kClockReadTicks: {
      uint32_t t = ticks();
      // The count is split over two registers: 123456h gives CX 0012h and DX 3456h.
      r.cx = uint16_t(t >> 16);
      r.dx = uint16_t(t);
      SetLow(r.ax, mem.Read8(kBiosDataSegment, kBdaMidnightFlag));
      // Reading the ticks uses up the flag, so each midnight is reported once; a program that
      // keeps the date must act on it then.
      mem.Write8(kBiosDataSegment, kBdaMidnightFlag, 0);
      break;
    }
    case kClockSetTicks:
      mem.Write32(kBiosDataSegment, kBdaTimerTicks, uint32_t(r.cx) << 16 | r.dx);
      mem.Write8(kBiosDataSegment, kBdaMidnightFlag, 0);
      break;
    // Register by register, with no wait for the clock's update cycle: a read
    // that straddles a change of the minute or the day comes back torn.
    case kClockReadRtcTime: {
      uint8_t hours = ReadRtc(kRtcHours);
      uint8_t minutes = ReadRtc(kRtcMinutes);
      uint8_t seconds = ReadRtc(kRtcSeconds);
      r.cx = uint16_t(hours << 8 | minutes);
      r.dx = uint16_t(seconds << 8);
      // A clear carry flag tells the program that the clock was read.
      r.flags &= uint16_t(~kFlagCarry);
      break;
    }
    case kClockReadRtcDate: {
      uint8_t century = ReadRtc(kRtcCentury);
      uint8_t year = ReadRtc(kRtcYear);
      uint8_t month = ReadRtc(kRtcMonth);
      uint8_t day = ReadRtc(kRtcDay);
      // The bytes are passed on as the clock's registers give them, with no conversion: century
      // and year in CX, month and day in DX.
      r.cx = uint16_t(century << 8 | year);
      r.dx = uint16_t(month << 8 | day);
      r.flags &= uint16_t(~kFlagCarry);
      break;
    }
    default:
      SetHigh(r.ax, 0);
      break;
  }
}

}  // namespace pc
