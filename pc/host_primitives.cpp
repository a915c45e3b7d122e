// The intro's primitives on the simulated PC, forwarded to the running machine.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "machine/hardware.h"
#include "machine/primitives.h"
#include "pc/machine.h"

using pc::active_cpu;

// The intro's globals marked PROGRAM_DATA lie between these two symbols. A copy
// taken before anything runs lets every run start from the program as loaded.
extern "C" __attribute__((weak)) uint8_t __start_dotwave_data[];
extern "C" __attribute__((weak)) uint8_t __stop_dotwave_data[];

namespace pc {

namespace {
std::vector<uint8_t>& LoadedProgramData() {
  static std::vector<uint8_t> data;
  return data;
}

__attribute__((constructor(101))) void SaveProgramData() {
  if (__start_dotwave_data) LoadedProgramData().assign(__start_dotwave_data, __stop_dotwave_data);
}

pc::Machine& Running() { return *active_cpu->machine; }

// Cuts a copy where a device event falls or, into video memory, where the beam
// finishes a line, so that both see the copy as far as it has come.
template <typename Unit>
void CopyUpward(uint8_t* to, const uint8_t* from, uint32_t count, Time cost, bool video) {
  Cpu& cpu = *active_cpu;
  while (count > 0) {
    Time until = cpu.next_event;
    if (video) {
      cpu.BeforeVideoWrite();
      until = std::min(until, cpu.machine->vga.NextLineEnd());
    }
    Time room = until > cpu.now ? until - cpu.now : 0;
    uint32_t chunk = uint32_t(std::min<Time>(count, room / cost + 1));
    // Upward element by element: an overlapping copy toward lower addresses
    // behaves as memmove does.
    memmove(to, from, chunk * sizeof(Unit));
    to += chunk * sizeof(Unit);
    from += chunk * sizeof(Unit);
    count -= chunk;
    cpu.Spend(Time(chunk) * cost);
  }
}
}  // namespace

void LoadProgramData() {
  if (__start_dotwave_data) memcpy(__start_dotwave_data, LoadedProgramData().data(), LoadedProgramData().size());
}

void FarOffsetFault(FarSlot slot, uint32_t offset, unsigned size) {
  char text[96];
  snprintf(text, sizeof text, "far access of %u bytes at %04X:%X runs past the segment's 64 KiB",
           size, active_cpu->slots[slot].segment, offset);
  throw MachineFault(text);
}

}  // namespace pc

uint8_t PortIn(uint16_t port) { return pc::Running().PortIn(port); }
void PortOut(uint16_t port, uint8_t value) { pc::Running().PortOut(port, value); }
void CallInterrupt(uint8_t vector, Registers& registers) {
  pc::Running().SoftwareInterrupt(vector, registers);
}

void LoadFarSlot(FarSlot slot, uint16_t segment) {
  pc::Machine& m = pc::Running();
  active_cpu->slots[slot] =
      pc::FarSlotState{m.memory.At(segment), segment, segment >= kGraphicsSegment && segment < kTextSegment};
}

void FarCopy32(uint16_t to, uint16_t from, uint16_t count) {
  pc::Machine& m = pc::Running();
  if (4u * count > 0x10000) throw pc::MachineFault("dword copy runs past the segment's 64 KiB");
  bool video = to >= kGraphicsSegment && to < kTextSegment;
  pc::CopyUpward<uint32_t>(m.memory.At(to), m.memory.At(from), count,
                           video ? m.cpu.model->video_copy_dword : m.cpu.model->copy_dword, video);
}

void FarCopy16(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) {
  pc::Machine& m = pc::Running();
  if (to + 2u * count > 0x10000 || from + 2u * count > 0x10000)
    throw pc::MachineFault("word copy runs past the segment's 64 KiB");
  pc::CopyUpward<uint16_t>(m.memory.At(segment, to), m.memory.At(segment, from), count,
                           m.cpu.model->copy_word, false);
}

FarAddress InterruptEntry(InterruptBody body) { return pc::Running().EntryFor(body); }
void ChainInterrupt(FarAddress handler) { pc::Running().Chain(handler); }

uint16_t DisableInterrupts() {
  uint16_t flags = active_cpu->interrupts_enabled ? kFlagInterrupt : 0;
  active_cpu->interrupts_enabled = false;
  return flags;
}

void RestoreInterrupts(uint16_t flags) {
  pc::Running().SetInterruptsEnabled((flags & kFlagInterrupt) != 0);
}

// The processor model decides what the flags test would find.
bool ProcessorIs386() { return active_cpu->model->generation >= 386; }

void IdleHint() { pc::Running().WaitForEvent(); }

void MarkStep(uint8_t step) {
  if (pc::ActivityRecord* record = pc::Running().activity()) record->StepBegins(active_cpu->now, step);
}

FarAddress CodeLocation() { return FarAddress{0x0000, pc::kProgramSegment}; }

uint16_t EmbeddedBlockSegment(EmbeddedBlock block) { return pc::Running().dos.BlockSegment(block); }
