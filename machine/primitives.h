// The few primitives through which the intro touches the machine. Everything the
// intro does to the PC is built from these; each machine provides them in a header
// of its own named primitives_impl.h (dos/ for the real PC, pc/ for the simulated
// one), found through the include path, so that no intro source needs to know which
// machine it runs on. The contract, each primitive's type and what it does, stands
// at the end of this file, where the compiler holds each machine to it.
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

// The contract: each machine's primitives have exactly these types.
namespace primitives_contract {
template <typename A, typename B>
constexpr bool kSame = false;
template <typename A>
constexpr bool kSame<A, A> = true;
}  // namespace primitives_contract
#define DOTWAVE_PRIMITIVE(name, type) \
  static_assert(primitives_contract::kSame<decltype(name), type>, #name " must be " #type)
// A byte from an I/O port, and a byte to one.
DOTWAVE_PRIMITIVE(PortIn, uint8_t(uint16_t port));
DOTWAVE_PRIMITIVE(PortOut, void(uint16_t port, uint8_t value));
// A software interrupt (INT 10h, 16h, 1Ah or 21h); the registers are updated with
// those and the flags it returns.
DOTWAVE_PRIMITIVE(CallInterrupt, void(uint8_t vector, Registers& registers));
// Aims a far slot (GS or FS) at a segment.
DOTWAVE_PRIMITIVE(LoadFarSlot, void(FarSlot slot, uint16_t segment));
// Memory at slot:offset.
DOTWAVE_PRIMITIVE(FarRead8, uint8_t(FarSlot slot, uint32_t offset));
DOTWAVE_PRIMITIVE(FarRead16, uint16_t(FarSlot slot, uint32_t offset));
DOTWAVE_PRIMITIVE(FarRead32, uint32_t(FarSlot slot, uint32_t offset));
DOTWAVE_PRIMITIVE(FarWrite8, void(FarSlot slot, uint32_t offset, uint8_t value));
DOTWAVE_PRIMITIVE(FarWrite16, void(FarSlot slot, uint32_t offset, uint16_t value));
DOTWAVE_PRIMITIVE(FarWrite32, void(FarSlot slot, uint32_t offset, uint32_t value));
// count dwords from from:0 to to:0, upward (rep movsd).
DOTWAVE_PRIMITIVE(FarCopy32, void(uint16_t to, uint16_t from, uint16_t count));
// count words inside one segment, upward (rep movsw).
DOTWAVE_PRIMITIVE(FarCopy16, void(uint16_t segment, uint16_t to, uint16_t from, uint16_t count));
// The address to put in a vector so that an interrupt runs body with every
// register saved.
DOTWAVE_PRIMITIVE(InterruptEntry, FarAddress(InterruptBody body));
// Calls handler as an interrupt is called (flags, then far return).
DOTWAVE_PRIMITIVE(ChainInterrupt, void(FarAddress handler));
// cli, returning the flags before it; and the interrupt flag put back.
DOTWAVE_PRIMITIVE(DisableInterrupts, uint16_t());
DOTWAVE_PRIMITIVE(RestoreInterrupts, void(uint16_t flags));
// True on an 80386 or later, by the flags test that DOS programs use.
DOTWAVE_PRIMITIVE(ProcessorIs386, bool());
// Said inside a busy wait on memory that an interrupt changes.
DOTWAVE_PRIMITIVE(IdleHint, void());
// Says that a step of the program's work begins (its own numbering); a machine
// may note it, and it costs nothing.
DOTWAVE_PRIMITIVE(MarkStep, void(uint8_t step));
// Where in the program the caller is.
DOTWAVE_PRIMITIVE(CodeLocation, FarAddress());
// The paragraph where an embedded asset begins.
DOTWAVE_PRIMITIVE(EmbeddedBlockSegment, uint16_t(EmbeddedBlock block));
#undef DOTWAVE_PRIMITIVE
// PROGRAM_DATA marks a global that holds the program's load-time state.
#ifndef PROGRAM_DATA
#error "primitives_impl.h must define PROGRAM_DATA"
#endif
