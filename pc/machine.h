// The simulated PC: memory, processor, timer, interrupt controller, VGA, keyboard,
// BIOS and DOS, all on one clock. It runs a program given as a native entry point;
// the program reaches the machine only through the primitives of machine/primitives.h.
#pragma once
#include <stdint.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "machine/primitives.h"
#include "pc/activity.h"
#include "pc/bios.h"
#include "pc/clock.h"
#include "pc/cpu.h"
#include "pc/dos.h"
#include "pc/keyboard.h"
#include "pc/memory.h"
#include "pc/pic.h"
#include "pc/pit.h"
#include "pc/rtc.h"
#include "pc/vga.h"

namespace pc {

// A fault of the program that a real PC would crash or hang on.
struct MachineFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct MachineConfig {
  const CpuModel* cpu = &kFast486;
  std::optional<uint32_t> free_memory;   // bytes beyond the image; default up to 640 KiB
  uint32_t time_of_day = 12 * 3600;      // the real-time clock at power-on
  CalendarDate date{1994, 6, 15};        // and its date then
  const VideoCard* video_card = &kVgaCard;
  Time boot_time = Milliseconds(20);     // when the program starts
  Time time_limit = Seconds(3600);       // a program still running then is a fault
};

// What the machine reports to anyone watching: port writes and service calls, with
// the timer vector as it stood at that moment.
struct TraceEvent {
  enum Kind { kPortWrite, kServiceCall } kind;
  Time time;
  uint16_t port_or_vector;
  uint16_t value_or_ax;
  FarAddress timer_vector;
};

class Machine {
 public:
  explicit Machine(MachineConfig config = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // Runs the program from power-on to its end; returns its exit code.
  int Run(void (*entry)(), const ProgramImage& image);
  // Lets time pass with the processor halted and interrupts enabled.
  void Idle(Time duration);

  Time now() const { return cpu.now; }
  FarAddress Vector(uint8_t vector) const;
  // The program code an address runs, or nullptr for BIOS or DOS code.
  InterruptBody BodyAt(FarAddress address) const;

  // Code of the machine's own (BIOS, DOS) or of the program (interrupt entries).
  using Code = std::function<void(Registers&)>;
  void AddRoutine(FarAddress where, Code code, bool keeps_interrupt_flag = false,
                  InterruptBody body = nullptr);
  FarAddress EntryFor(InterruptBody body);
  void CallFar(FarAddress address, Registers& registers);

  // The primitives' work.
  uint8_t PortIn(uint16_t port);
  void PortOut(uint16_t port, uint8_t value);
  void SoftwareInterrupt(uint8_t vector, Registers& registers);
  void Chain(FarAddress handler);
  void SetInterruptsEnabled(bool enabled);
  void Service();
  void Reschedule();
  void WaitForEvent();

  std::function<void()> on_power_on;  // after the devices are reset, before the program
  std::function<void(uint8_t vector, FarAddress handler)> on_interrupt;
  std::function<void(const TraceEvent&)> on_trace;
  std::function<void()> on_wait;  // the processor starts to wait for an event
  void Trace(TraceEvent::Kind kind, uint16_t a, uint16_t b);
  // Calls alarm once, at the first moment the machine services its devices at or
  // after the given time (within one primitive of it), for whoever stops the run
  // there; one alarm at a time, a new one replacing the old.
  void SetAlarm(Time at, std::function<void()> alarm);
  // Starts (or with nullptr stops) filling a record of the processor's activity.
  void AttachActivity(ActivityRecord* record);
  ActivityRecord* activity() const { return activity_; }

  MachineConfig config;
  Memory memory;
  Cpu cpu;
  Pit pit;
  Pic pic;
  RealTimeClock rtc;
  Vga vga{memory};
  Keyboard keyboard{memory};
  Bios bios{*this};
  Dos dos{*this};

 private:
  void Deliver(int irq);

  struct Routine {
    Code code;
    bool keeps_interrupt_flag;
    InterruptBody body;
  };
  std::unordered_map<uint32_t, Routine> routines_;
  uint16_t next_entry_offset_ = 0;
  bool running_ = false;
  ActivityRecord* activity_ = nullptr;
  Time alarm_at_ = kNever;
  std::function<void()> alarm_;
};

}  // namespace pc
