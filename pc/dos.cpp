/*
 * Answers the program's INT 21h calls from a little state of its own: the date, the free memory
 * range and the collected output. Reset enters Services in the machine's routines and in the
 * vector table, so both must have been cleared before it, not after. LoadProgram then places the
 * image's blocks and sets the range that allocation takes from. Services passes arguments and
 * results in the caller's registers, except that exit leaves as an exception, which Machine::Run
 * turns into the exit code.
 */
#include "pc/dos.h"

#include <string.h>

#include <algorithm>

#include "machine/hardware.h"
#include "pc/machine.h"

namespace pc {

namespace {
constexpr uint16_t kErrorNotEnoughMemory = 8;
constexpr uint16_t kArenaHeaderParagraphs = 1;  // DOS's memory control block before every block

constexpr uint16_t kFirstDosYear = 1980;
constexpr uint16_t kLastDosYear = 2099;
constexpr uint8_t kDateAccepted = 0x00;
constexpr uint8_t kDateRefused = 0xFF;
// Hundredths of a second from BIOS ticks: ticks x 6553600 / 1193182.
constexpr uint64_t kHundredthsPerTick = 65536ull * 100;
constexpr uint64_t kTickScale = kPitInputHz;
}  // namespace

uint32_t Dos::CatchUpWithMidnight() {
  Registers r{};
  r.ax = uint16_t(kClockReadTicks << 8);
  m_.SoftwareInterrupt(kClockServices, r);
  // AL is taken as a flag, not as a count: two midnights between calls still move the date by one
  // day.
  if (r.ax & 0xFF) date_ = NextDay(date_);
  return uint32_t(r.cx) << 16 | r.dx;
}

void Dos::Reset(CalendarDate date) {
  stdout_.clear();
  date_ = date;
  Memory& mem = m_.memory;
  m_.AddRoutine(kDosEntry, [this](Registers& r) { Services(r); });
  mem.Write16(0, 4u * kDosServices, kDosEntry.offset);
  mem.Write16(0, 4u * kDosServices + 2, kDosEntry.segment);
}

void Dos::LoadProgram(const ProgramImage& image, std::optional<uint32_t> free_bytes) {
  Memory& mem = m_.memory;
  uint16_t segment = kProgramSegment + kProgramParagraphs;
  // BlockSegment indexes the result by EmbeddedBlock, so the order here must be that of the
  // enumeration.
  const std::span<const uint8_t> blocks[kEmbeddedBlocks] = {image.scroll_text, image.background, image.font,
                                                            image.credits};
  for (int b = 0; b < kEmbeddedBlocks; ++b) {
    block_segment_[b] = segment;
    // An empty block may have a null data pointer, which memcpy must not get even for zero bytes.
    if (!blocks[b].empty()) memcpy(mem.At(segment), blocks[b].data(), blocks[b].size());
    segment = uint16_t(segment + ParagraphsFor(uint32_t(blocks[b].size())));
  }
  free_start_ = uint16_t(segment + kArenaHeaderParagraphs);  // the free block's own header first
  uint32_t top = kConventionalTop;
  if (free_bytes) top = std::min<uint32_t>(top, free_start_ + *free_bytes / kParagraphBytes);
  free_end_ = uint16_t(top);
}

void Dos::Services(Registers& r) {
  uint8_t al = uint8_t(r.ax);
  switch (ServiceFunction(r.ax)) {
    case kDosWriteCharacter:  // the standard output is the console
      stdout_ += char(r.dx & 0xFF);
      m_.bios.Teletype(uint8_t(r.dx));
      break;
    case kDosGetDate:
      CatchUpWithMidnight();
      r.cx = date_.year;
      r.dx = uint16_t(date_.month << 8 | date_.day);
      r.ax = uint16_t((r.ax & 0xFF00) | DayOfWeek(date_));
      break;
    case kDosSetDate: {
      CalendarDate date{r.cx, uint8_t(r.dx >> 8), uint8_t(r.dx)};
      bool valid = IsValidDate(date) && date.year >= kFirstDosYear && date.year <= kLastDosYear;
      if (valid) {
        CatchUpWithMidnight();  // a day already passed is not counted again later
        date_ = date;
      }
      r.ax = uint16_t((r.ax & 0xFF00) | (valid ? kDateAccepted : kDateRefused));
      break;
    }
    case kDosGetTime: {
      // The product needs 64 bits: 32 would overflow from 656 ticks on, 36 seconds after midnight.
      // 65536 ticks give 359959 hundredths, which is 0:59 in CX and 59.59 seconds in DX.
      uint64_t hundredths = uint64_t(CatchUpWithMidnight()) * kHundredthsPerTick / kTickScale;
      uint32_t seconds = uint32_t(hundredths / 100);
      r.cx = uint16_t(seconds / 3600 << 8 | seconds / 60 % 60);
      r.dx = uint16_t(seconds % 60 << 8 | hundredths % 100);
      break;
    }
    case kDosGetVector: {
      FarAddress v = m_.Vector(al);
      r.bx = v.offset;
      r.es = v.segment;
      break;
    }
    case kDosAllocate: {
      // In paragraphs. With 2000h to 2064h free, a request for 20h returns 2000h and moves the
      // start to 2021h, past the next header. A request for all 64h would move it to 2065h, so it
      // is capped at the end and nothing is left.
      uint16_t available = uint16_t(free_end_ - free_start_);
      if (r.bx > available) {
        r.flags |= kFlagCarry;
        r.ax = kErrorNotEnoughMemory;
        r.bx = available;
      } else {
        r.flags &= uint16_t(~kFlagCarry);
        r.ax = free_start_;
        // What is left keeps a header of its own, as DOS splits the free block.
        free_start_ = uint16_t(std::min<uint32_t>(free_end_, free_start_ + r.bx + kArenaHeaderParagraphs));
      }
      break;
    }
    case kDosExit:
      throw ProgramExit{al};
    default:
      break;
  }
}

}  // namespace pc
