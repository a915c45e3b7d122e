// The intro's primitives on a real PC in real mode: inline port I/O and software
// interrupts, far memory through GS (destination) and FS (source), rep movs for
// block copies. The interrupt entry stubs and the rest are in dos/runtime.cpp and
// dos/start.S.
#pragma once
#include <stdint.h>

#include "measure.h"  // dos/measure/on or off, by build

#define PROGRAM_DATA

using GsBytes = volatile uint8_t __attribute__((address_space(256)))*;
using FsBytes = volatile uint8_t __attribute__((address_space(257)))*;
using GsWords = volatile uint16_t __attribute__((address_space(256)))*;
using FsWords = volatile uint16_t __attribute__((address_space(257)))*;
using GsDwords = volatile uint32_t __attribute__((address_space(256)))*;
using FsDwords = volatile uint32_t __attribute__((address_space(257)))*;

inline uint8_t PortIn(uint16_t port) {
  uint8_t value;
  asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

inline void PortOut(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

// One int instruction: the vector must be an immediate.
template <uint8_t kVector>
inline void Interrupt(Registers& r) {
  uint16_t flags, es = r.es;
  asm volatile(
      "pushl %%ebp\n\t"
      "pushw %%es\n\t"
      "movw %%di, %%es\n\t"
      "int %[vector]\n\t"
      "pushfw\n\t"
      "popw %%si\n\t"
      "movw %%es, %%di\n\t"
      "popw %%es\n\t"
      "popl %%ebp"
      : "+a"(r.ax), "+b"(r.bx), "+c"(r.cx), "+d"(r.dx), "=S"(flags), "+D"(es)
      : [vector] "i"(kVector)
      : "cc", "memory");
  r.flags = flags;
  r.es = es;
}

void CallInterrupt(uint8_t vector, Registers& registers);

inline void LoadFarSlot(FarSlot slot, uint16_t segment) {
  if (slot == kDestinationSlot) asm volatile("movw %0, %%gs" : : "rm"(segment) : "memory");
  else asm volatile("movw %0, %%fs" : : "rm"(segment) : "memory");
}

inline uint8_t FarRead8(FarSlot slot, uint32_t offset) {
  return slot == kDestinationSlot ? *GsBytes(offset) : *FsBytes(offset);
}
inline uint16_t FarRead16(FarSlot slot, uint32_t offset) {
  return slot == kDestinationSlot ? *GsWords(offset) : *FsWords(offset);
}
inline uint32_t FarRead32(FarSlot slot, uint32_t offset) {
  return slot == kDestinationSlot ? *GsDwords(offset) : *FsDwords(offset);
}
// Through BX with 16-bit addressing: the offset is often a 16-bit sum, which then
// needs no widening.
inline void FarWrite8(FarSlot slot, uint32_t offset, uint8_t value) {
  if (slot == kDestinationSlot) asm volatile("movb %1, %%gs:(%0)" : : "b"(uint16_t(offset)), "q"(value) : "memory");
  else asm volatile("movb %1, %%fs:(%0)" : : "b"(uint16_t(offset)), "q"(value) : "memory");
}
inline void FarWrite16(FarSlot slot, uint32_t offset, uint16_t value) {
  if (slot == kDestinationSlot) *GsWords(offset) = value;
  else *FsWords(offset) = value;
}
inline void FarWrite32(FarSlot slot, uint32_t offset, uint32_t value) {
  if (slot == kDestinationSlot) *GsDwords(offset) = value;
  else *FsDwords(offset) = value;
}

inline void FarCopy32(uint16_t to, uint16_t from, uint16_t count) {
  asm volatile(
      "pushw %%ds\n\t"
      "pushw %%es\n\t"
      "movw %%ax, %%es\n\t"
      "movw %%dx, %%ds\n\t"
      "xorl %%esi, %%esi\n\t"
      "xorl %%edi, %%edi\n\t"
      "cld\n\t"
      "rep movsl\n\t"
      "popw %%es\n\t"
      "popw %%ds"
      : "+c"(count), "+a"(to), "+d"(from)
      :
      : "esi", "edi", "cc", "memory");
}

inline void FarCopy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) {
  asm volatile(
      "pushw %%ds\n\t"
      "pushw %%es\n\t"
      "movw %%ax, %%es\n\t"
      "movw %%ax, %%ds\n\t"
      "cld\n\t"
      "rep movsw\n\t"
      "popw %%es\n\t"
      "popw %%ds"
      : "+c"(count), "+a"(segment), "+S"(from), "+D"(to)
      :
      : "cc", "memory");
}

FarAddress InterruptEntry(InterruptBody body);

inline void ChainInterrupt(FarAddress handler) {
  // Interrupts off first, so that the handler's iret pops flags with them off;
  // then flags and a far return address, and a far return into the handler. The
  // target travels in registers: a memory operand could be relative to ESP, which
  // the pushes move.
  asm volatile(
      "cli\n\t"
      "pushfw\n\t"
      "pushw %%cs\n\t"
      "pushw $1f\n\t"
      "pushw %0\n\t"
      "pushw %1\n\t"
      "lretw\n"
      "1:"
      :
      : "r"(handler.segment), "r"(handler.offset)
      : "cc", "memory");
}

inline uint16_t DisableInterrupts() {
  uint16_t flags;
  asm volatile("pushfw\n\tcli\n\tpopw %0" : "=r"(flags) : : "memory");
  return flags;
}

inline void RestoreInterrupts(uint16_t flags) { asm volatile("pushw %0\n\tpopfw" : : "r"(flags) : "cc", "memory"); }

// The start-up stub has made the flags test already, before the first 32-bit
// instruction, and ended the program on an older processor: the C++ code that asks
// runs only on a 386.
inline bool ProcessorIs386() { return true; }

inline void IdleHint() {}

// Nothing on a real PC watches the steps.
inline void MarkStep(uint8_t) {}

// The program's one segment of code, data and stack.
inline uint16_t CodeSegment() {
  uint16_t cs;
  asm("movw %%cs, %0" : "=r"(cs));
  return cs;
}

__attribute__((always_inline)) inline FarAddress CodeLocation() {
  return FarAddress{uint16_t(reinterpret_cast<uintptr_t>(__builtin_return_address(0))), CodeSegment()};
}

uint16_t EmbeddedBlockSegment(EmbeddedBlock block);
