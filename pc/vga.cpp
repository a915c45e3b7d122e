/*
 * Draws the picture lazily from the passing of time: the beam's place follows from the clock
 * alone, and scanlines are rendered only when CatchUp is told how far time has come. A colour
 * write or a mode set calls CatchUp first, so that lines already scanned keep their old look.
 * Service closes each frame that has ended: it draws the rest, hands the frame to the listener and
 * begins the next. dac_changed_ links the writers to RenderLine, which stores a new palette in the
 * frame only when the flag is set.
 */
#include "pc/vga.h"

#include <string.h>

#include "machine/hardware.h"

namespace pc {

namespace {

// The adapter's 256-colour palette after a mode set: the 16 EGA colours, 16 greys,
// then nine rings of 24 hues (three brightnesses, three saturations each), then
// eight blacks.
Palette MakeDefaultPalette() {
  static const uint8_t kEga[16][3] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  static const uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  static const uint8_t kRingLevels[9][5] = {
      {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  // Each ring walks blue -> magenta -> red -> yellow -> green -> cyan -> blue; the
  // digits are indices into the ring's five levels for red, green and blue.
  static const uint8_t kRing[24][3] = {
      {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
      {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
      {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
  Palette p{};
  int entry = 0;
  for (auto& c : kEga) { memcpy(&p[3 * entry++], c, 3); }
  for (uint8_t g : kGreys) { p[3 * entry] = p[3 * entry + 1] = p[3 * entry + 2] = g; ++entry; }
  for (auto& levels : kRingLevels)
    for (auto& hue : kRing) {
      // The first ring starts at entry 32. Its sixth hue {4, 0, 3} picks levels 63, 0 and 47, so
      // entry 37 is (63, 0, 47).
      for (int c = 0; c < 3; ++c) p[3 * entry + c] = levels[hue[c]];
      ++entry;
    }
  return p;  // entries 248..255 stay black
}

}  // namespace

const Palette& DefaultVgaPalette() {
  static const Palette palette = MakeDefaultPalette();
  return palette;
}

std::array<uint8_t, 3> Frame::Colour(int x, int line) const {
  const Palette& p = PaletteOf(line);
  int i = Index(x, line) * 3;
  return {p[i], p[i + 1], p[i + 2]};
}

uint8_t Vga::StatusAt(Time t) {
  int line = LineAt(t);
  uint8_t status = 0;
  if (DotAt(t) >= kDotsShown || (line >= kVerticalBlankStart && line < kVerticalBlankEnd))
    status |= kStatusDisplayDisabled;
  if (line >= kVerticalRetraceStart && line < kVerticalRetraceEnd) status |= kStatusVerticalRetrace;
  return status;
}

void Vga::Reset(Time now) {
  mode_ = kModeText80x25;
  dac_ = DefaultVgaPalette();
  dac_changed_ = true;
  write_index_ = component_ = 0;
  // Rounds down to a whole frame, because LineAt and StatusAt count frames from time 0; any other
  // start would put the drawn lines out of step with the reported status.
  BeginFrame(now / kFrameTime * kFrameTime);
}

void Vga::SetMode(uint8_t mode, bool clear, Time now) {
  // Must come before mode_ and dac_ change: the lines the beam has finished belong to the old mode
  // and colours.
  CatchUp(now);
  mode_ = mode;
  dac_ = DefaultVgaPalette();
  dac_changed_ = true;
  if (!clear) return;
  if (mode == kModeGraphics320x200) {
    memset(memory_.At(kGraphicsSegment), 0, 0x10000);
  } else {
    uint8_t* text = memory_.At(kTextSegment);
    for (unsigned i = 0; i < kTextColumns * kTextRows; ++i) {
      text[2 * i] = ' ';
      text[2 * i + 1] = 0x07;
    }
  }
}

void Vga::Write(uint16_t port, uint8_t value, Time now) {
  if (port == kDacWriteIndex) {
    write_index_ = value;
    component_ = 0;
  } else if (port == kDacData) {
    // A colour takes effect only with its third byte; until then the parts wait in latch_ and the
    // DAC keeps the old entry.
    latch_[component_++] = value & 0x3F;
    if (component_ == 3) {
      CatchUp(now);
      memcpy(&dac_[3 * write_index_], latch_, 3);
      dac_changed_ = true;
      if (dac_listener_) dac_listener_(now, write_index_, latch_);
      // Lets a program send a run of colours after one index write. The index is 8 bits wide, so
      // entry 255 is followed by entry 0.
      ++write_index_;
      component_ = 0;
    }
  }
}

uint8_t Vga::Read(uint16_t port, Time now) {
  if (port == kInputStatus1) return StatusAt(now);
  return 0xFF;
}

Time Vga::NextLineEnd() const {
  return lines_drawn_ < kLinesShown ? LineEnd(lines_drawn_) : NextEvent();
}

void Vga::RenderLine(int line) {
  uint8_t* row = &frame_.pixels[line * Frame::kWidth];
  if (mode_ == kModeGraphics320x200) {
    memcpy(row, memory_.At(kGraphicsSegment, (line / 2) * kScreenWidth), Frame::kWidth);
    frame_.graphics = true;
  } else {
    memset(row, 0, Frame::kWidth);
  }
  if (dac_changed_) {
    frame_.palettes.push_back(dac_);
    dac_changed_ = false;
  }
  frame_.line_palette[line] = uint16_t(frame_.palettes.size() - 1);
}

void Vga::CatchUp(Time now) {
  while (lines_drawn_ < kLinesShown && LineEnd(lines_drawn_) <= now) RenderLine(lines_drawn_++);
}

void Vga::BeginFrame(Time start) {
  frame_.start = start;
  frame_.graphics = false;
  frame_.palettes.clear();
  // The palette list is now empty, so the first line must store one; otherwise its index, size
  // minus one, would wrap to 65535.
  dac_changed_ = true;
  lines_drawn_ = 0;
}

void Vga::Service(Time now) {
  // Loops because now may lie several frames on; each one is completed and delivered in order.
  while (NextEvent() <= now) {
    Time next = NextEvent();
    CatchUp(next);
    if (listener_) listener_(frame_);
    BeginFrame(next);
  }
}

}  // namespace pc
