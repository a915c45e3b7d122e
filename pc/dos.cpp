#include "pc/dos.h"

#include <string.h>

#include <algorithm>

#include "engine/hardware.h"
#include "pc/machine.h"

namespace pc {

namespace {
constexpr uint16_t kErrorNotEnoughMemory = 8;
constexpr uint16_t kArenaHeaderParagraphs = 1;  // DOS's memory control block before every block

}  // namespace

void Dos::Reset() {
  stdout_.clear();
  Memory& mem = m_.memory;
  m_.AddRoutine(kDosEntry, [this](Registers& r) { Services(r); });
  mem.Write16(0, 4u * kDosServices, kDosEntry.offset);
  mem.Write16(0, 4u * kDosServices + 2, kDosEntry.segment);
}

void Dos::LoadProgram(const ProgramImage& image, std::optional<uint32_t> free_bytes) {
  Memory& mem = m_.memory;
  uint16_t segment = kProgramSegment + kProgramParagraphs;
  const std::span<const uint8_t> blocks[3] = {image.scroll_text, image.background, image.font};
  for (int b = 0; b < 3; ++b) {
    block_segment_[b] = segment;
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
    case kDosWriteCharacter:
      stdout_ += char(r.dx & 0xFF);
      if (on_standard_output) on_standard_output(char(r.dx & 0xFF));
      break;
    case kDosGetVector: {
      FarAddress v = m_.Vector(al);
      r.bx = v.offset;
      r.es = v.segment;
      break;
    }
    case kDosAllocate: {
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
