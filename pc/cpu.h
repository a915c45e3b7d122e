// The processor of the simulated PC as the intro's primitives see it: the clock,
// the interrupt flag, the two far-memory slots (GS and FS) and a cost model. The
// intro runs as native code; every primitive it calls spends modelled time, and
// when that time reaches the next device event the machine services the devices
// and, with interrupts enabled, enters the handler that the vector table names.
#pragma once
#include <stdint.h>

#include <span>
#include <string_view>

#include "pc/clock.h"

namespace pc {

// What the work between two primitives costs on a given processor and bus. Only
// primitives are charged: a far access stands for the loop work around it.
struct CpuModel {
  std::string_view name;
  std::string_view description;
  Time port_access;       // one in or out on the ISA bus
  Time memory_access;     // one far access to system memory, with its loop work
  Time video_access;      // one far access to video memory
  Time copy_dword;        // rep movsd, per dword, system memory
  Time video_copy_dword;  // rep movsd, per dword, into video memory
  Time copy_word;         // rep movsw, per word
  Time service_call;      // int n into the BIOS or DOS and back, besides its own work
  Time interrupt_entry;   // a hardware interrupt's entry, register saves and iret
  int generation = 386;   // 86 for an 8088 or 8086, 286, 386 or 486
};

// DOSBox's fixed speed counts instructions, one each, N to an emulated millisecond.
// What a primitive stands for in instructions of DOTWAVE.EXE: a port access with
// the call and test of the wait loop around it; a far access with its share of a
// dot's loop; a rep movs element; a BIOS service with its wrapper; an interrupt's
// entry stub with the BIOS handler it chains to.
constexpr int64_t kPortAccessInstructions = 6;
constexpr int64_t kMemoryAccessInstructions = 7;
constexpr int64_t kCopyElementInstructions = 1;
constexpr int64_t kServiceCallInstructions = 40;
constexpr int64_t kInterruptEntryInstructions = 30;
constexpr CpuModel DosBoxCpu(int64_t cycles, std::string_view name = {}, std::string_view description = {}) {
  auto instructions = [cycles](int64_t count) { return count * Milliseconds(1) / cycles; };
  return CpuModel{name,
                  description,
                  instructions(kPortAccessInstructions),
                  instructions(kMemoryAccessInstructions),
                  instructions(kMemoryAccessInstructions),
                  instructions(kCopyElementInstructions),
                  instructions(kCopyElementInstructions),
                  instructions(kCopyElementInstructions),
                  instructions(kServiceCallInstructions),
                  instructions(kInterruptEntryInstructions)};
}

extern const CpuModel kFast486;
extern const CpuModel kSlow386;
extern const CpuModel kDosBox600;
extern const CpuModel kDosBox200;
extern const CpuModel kPc8088;
extern const CpuModel kAt286;
std::span<const CpuModel* const> CpuModels();

struct FarSlotState {
  uint8_t* base = nullptr;
  uint16_t segment = 0;
  bool video = false;
};

class Machine;

struct Cpu {
  Time now = 0;
  Time next_event = kNever;
  const CpuModel* model = &kFast486;
  FarSlotState slots[2];
  bool interrupts_enabled = true;
  Machine* machine = nullptr;

  void Spend(Time cost) {
    now += cost;
    if (now >= next_event) Service();
  }
  void Service();
  void BeforeVideoWrite();
};

// The processor that the intro's primitives drive; set while a machine runs.
extern Cpu* active_cpu;

}  // namespace pc
