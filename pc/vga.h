// The VGA: the colour DAC, mode 13h and 80x25 text mode, input status register 1
// computed from the beam position, and a renderer that draws each scanline of mode
// 13h as the beam passes it, with the DAC as it stands at that moment.
//
// Beam timing is that of the standard 320x200 mode: 800 dots a line at 25.175 MHz,
// 449 lines a frame (about 70.09 Hz). Lines 0..399 show the picture, every picture
// row on two lines; dots 640..799 of every line are the horizontal blanking, lines
// 406..440 the vertical blanking and lines 412..413 the vertical retrace. The beam
// runs from time 0; a mode set does not restart it.
#pragma once
#include <stdint.h>

#include <array>
#include <functional>
#include <vector>

#include "machine/hardware.h"
#include "pc/clock.h"
#include "pc/memory.h"

namespace pc {

using Palette = std::array<uint8_t, 768>;  // 256 entries of red, green, blue, 0..63

constexpr int kDotsPerLine = 800;
constexpr int kDotsShown = 640;
constexpr int kLinesPerFrame = 449;
constexpr int kLinesShown = 400;
constexpr int kVerticalBlankStart = 406;
constexpr int kVerticalBlankEnd = 441;
constexpr int kVerticalRetraceStart = 412;
constexpr int kVerticalRetraceEnd = 414;
constexpr Time kLineTime = kDotsPerLine * kVgaDot;
constexpr Time kFrameTime = kLinesPerFrame * kLineTime;

// One displayed frame as the beam drew it: 400 scanlines of 320 palette indices,
// and for each scanline the DAC it was drawn with.
struct Frame {
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 400;
  Time start = 0;            // when the beam began line 0
  bool graphics = false;     // drawn in mode 13h
  std::array<uint8_t, kWidth * kHeight> pixels{};
  std::vector<Palette> palettes;         // the distinct DACs of the frame
  std::array<uint16_t, kHeight> line_palette{};  // index into palettes, per line

  const Palette& PaletteOf(int line) const { return palettes[line_palette[line]]; }
  uint8_t Index(int x, int line) const { return pixels[line * kWidth + x]; }
  // The 6-bit red, green and blue of one pixel.
  std::array<uint8_t, 3> Colour(int x, int line) const;
};

const Palette& DefaultVgaPalette();

// The DAC's components as 8 bits, for whoever shows a frame.
using ::DacTo8Bits;

class Vga {
 public:
  // The VGA's registers: attribute controller to input status register 1.
  static constexpr uint16_t kFirstPort = 0x3C0;
  static constexpr uint16_t kLastPort = 0x3DF;
  static bool Decodes(uint16_t port) { return port >= kFirstPort && port <= kLastPort; }
  explicit Vga(Memory& memory) : memory_(memory) {}
  void Reset(Time now);
  void SetMode(uint8_t mode, bool clear, Time now);
  uint8_t mode() const { return mode_; }

  void Write(uint16_t port, uint8_t value, Time now);
  uint8_t Read(uint16_t port, Time now);

  // Draws every scanline whose picture the beam has finished by now; called before
  // anything the beam shows (video memory, the DAC) changes.
  void CatchUp(Time now);
  // When the next scanline finishes; video memory copies are cut at this time.
  Time NextLineEnd() const;

  // Frame starts: the frame drawn so far is handed to the listener.
  Time NextEvent() const { return frame_.start + kFrameTime; }
  void Service(Time now);
  void SetFrameListener(std::function<void(const Frame&)> listener) { listener_ = std::move(listener); }
  // A DAC entry takes a new colour (red, green, blue, 0..63).
  void SetDacListener(std::function<void(Time, uint8_t entry, const uint8_t* colour)> listener) {
    dac_listener_ = std::move(listener);
  }

  // The frame under way: its lines up to lines_drawn() are drawn.
  const Frame& frame_so_far() const { return frame_; }
  int lines_drawn() const { return lines_drawn_; }

  const Palette& dac() const { return dac_; }
  Palette& dac() { return dac_; }

  static int LineAt(Time t) { return int(t / kLineTime % kLinesPerFrame); }
  static int DotAt(Time t) { return int(t % kLineTime / kVgaDot); }
  static uint8_t StatusAt(Time t);

 private:
  Time LineEnd(int line) const { return frame_.start + line * kLineTime + kDotsShown * kVgaDot; }
  void RenderLine(int line);
  void BeginFrame(Time start);

  Memory& memory_;
  uint8_t mode_ = 0x03;
  Palette dac_{};
  bool dac_changed_ = true;
  uint8_t write_index_ = 0;
  uint8_t component_ = 0;
  uint8_t latch_[3] = {};
  Frame frame_;
  int lines_drawn_ = 0;
  std::function<void(const Frame&)> listener_;
  std::function<void(Time, uint8_t, const uint8_t*)> dac_listener_;
};

}  // namespace pc
