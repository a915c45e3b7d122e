// The few primitives through which the intro touches the machine. Everything the
// intro does to the PC is built from these; each machine provides them in a header
// of its own named primitives_impl.h (dos/ for the real PC, pc/ for the simulated
// one), found through the include path, so that no intro source needs to know which
// machine it runs on.
//
//   uint8_t  PortIn(uint16_t port)                  byte from an I/O port
//   void     PortOut(uint16_t port, uint8_t value)  byte to an I/O port
//   void     CallInterrupt(uint8_t vector, Registers& r)
//                                                   software interrupt (INT 10h, 16h,
//                                                   1Ah or 21h); r is updated with the
//                                                   registers and flags it returns
//   void     LoadFarSlot(FarSlot slot, uint16_t segment)
//                                                   aims a far slot (GS or FS) at a
//                                                   segment
//   FarRead8/16/32(slot, offset), FarWrite8/16/32(slot, offset, value)
//                                                   memory at slot:offset
//   void     FarCopy32(uint16_t to, uint16_t from, uint16_t count)
//                                                   count dwords from from:0 to to:0,
//                                                   upward (rep movsd)
//   void     FarCopy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t count)
//                                                   count words inside one segment,
//                                                   upward (rep movsw)
//   FarAddress InterruptEntry(InterruptBody body)   the address to put in a vector so
//                                                   that an interrupt runs body with
//                                                   every register saved
//   void     ChainInterrupt(FarAddress handler)     calls handler as an interrupt is
//                                                   called (flags, then far return)
//   uint16_t DisableInterrupts()                    cli; returns the flags before it
//   void     RestoreInterrupts(uint16_t flags)      puts the interrupt flag back
//   bool     ProcessorIs386()                       true on an 80386 or later, by the
//                                                   flags test that DOS programs use
//   void     IdleHint()                             said inside a busy wait on memory
//                                                   that an interrupt changes
//   void     MarkStep(uint8_t step)                 says that a step of the program's
//                                                   work begins (its own numbering);
//                                                   a machine may note it, costs nothing
//   FarAddress CodeLocation()                       where in the program the caller is
//   uint16_t EmbeddedBlockSegment(EmbeddedBlock b)  paragraph where an embedded asset
//                                                   begins
//   PROGRAM_DATA                                    marks a global that holds the
//                                                   program's load-time state
#pragma once
#include <stdint.h>

enum FarSlot : uint8_t { kDestinationSlot, kSourceSlot };

struct FarAddress {
  uint16_t offset;
  uint16_t segment;
};

struct Registers {
  uint16_t ax, bx, cx, dx, es;
  uint16_t flags;  // on return: carry and zero flag as the service left them
};

// The blocks of data the program carries besides its code, in the order the EXE
// holds them.
enum EmbeddedBlock : uint8_t { kScrollTextBlock, kBackgroundBlock, kFontBlock, kCreditsBlock };
constexpr uint8_t kEmbeddedBlocks = 4;

using InterruptBody = void (*)();

#include "primitives_impl.h"
