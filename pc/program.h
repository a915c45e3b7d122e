// What the simulated PC knows of the one program it runs, in one place. The intro
// runs here as native code, so there is no EXE for DOS to read: these stand for
// what DOTWAVE.EXE's header, its load address and the user's command give a real PC.
#pragma once
#include <stdint.h>

#include <span>

#include "machine/hardware.h"

namespace pc {

// Where DOS puts the program: its PSP (256 bytes, 16 paragraphs), then one 64 KiB
// segment of code, data and stack, then the embedded blocks.
constexpr uint16_t kProgramPsp = 0x0800;
constexpr uint16_t kProgramSegment = kProgramPsp + kPspParagraphs;
constexpr uint16_t kProgramParagraphs = 0x1000;

// What the EXE holds besides its code: the embedded blocks, in the order of
// EmbeddedBlock. A made intro is the same code with other blocks.
struct ProgramImage {
  std::span<const uint8_t> scroll_text;
  std::span<const uint8_t> background;
  std::span<const uint8_t> font;
  std::span<const uint8_t> credits;
};

// The command the user typed to start it, on the text screen the program finds;
// the set-up line must appear below it.
constexpr char kProgramCommand[] = "C:\\>DOTWAVE";

}  // namespace pc
