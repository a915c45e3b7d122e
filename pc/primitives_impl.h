// The intro's primitives on the simulated PC. Far accesses are inline, since the
// effects make tens of thousands of them a frame; the rest are in
// host_primitives.cpp.
#pragma once
#include <string.h>

#include "pc/cpu.h"

#define PROGRAM_DATA __attribute__((section("dotwave_data")))

uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);
void CallInterrupt(uint8_t vector, Registers& registers);
void LoadFarSlot(FarSlot slot, uint16_t segment);
void FarCopy32(uint16_t to, uint16_t from, uint16_t count);
void FarCopy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t count);
FarAddress InterruptEntry(InterruptBody body);
void ChainInterrupt(FarAddress handler);
uint16_t DisableInterrupts();
void RestoreInterrupts(uint16_t flags);
bool ProcessorIs386();
void IdleHint();
void MarkStep(uint8_t step);
FarAddress CodeLocation();
uint16_t EmbeddedBlockSegment(EmbeddedBlock block);

namespace pc {
// Real mode faults on an access that runs past offset FFFFh; so does the model.
[[noreturn]] void FarOffsetFault(FarSlot slot, uint32_t offset, unsigned size);

inline uint8_t* FarBytes(FarSlot slot, uint32_t offset, unsigned size, bool write) {
  if (offset + size > 0x10000) FarOffsetFault(slot, offset, size);
  Cpu& cpu = *active_cpu;
  if (cpu.slots[slot].video) {
    cpu.Spend(cpu.model->video_access);
    if (write) cpu.BeforeVideoWrite();
  } else {
    cpu.Spend(cpu.model->memory_access);
  }
  // Read the slot after Spend: an interrupt taken there leaves it as it found it.
  return cpu.slots[slot].base + offset;
}
}  // namespace pc

inline uint8_t FarRead8(FarSlot slot, uint32_t offset) { return *pc::FarBytes(slot, offset, 1, false); }
inline uint16_t FarRead16(FarSlot slot, uint32_t offset) {
  uint16_t v;
  memcpy(&v, pc::FarBytes(slot, offset, 2, false), 2);
  return v;
}
inline uint32_t FarRead32(FarSlot slot, uint32_t offset) {
  uint32_t v;
  memcpy(&v, pc::FarBytes(slot, offset, 4, false), 4);
  return v;
}
inline void FarWrite8(FarSlot slot, uint32_t offset, uint8_t value) {
  *pc::FarBytes(slot, offset, 1, true) = value;
}
inline void FarWrite16(FarSlot slot, uint32_t offset, uint16_t value) {
  memcpy(pc::FarBytes(slot, offset, 2, true), &value, 2);
}
inline void FarWrite32(FarSlot slot, uint32_t offset, uint32_t value) {
  memcpy(pc::FarBytes(slot, offset, 4, true), &value, 4);
}
