/*
 * Runs the program's native code against simulated devices that share one clock. Primitives spend
 * time on the Cpu; once that reaches next_event, Service brings the due devices up to date and
 * delivers interrupts through the vector table in simulated memory. The addresses found there lead
 * through routines_ to host functions, which spend time in turn, so Service can be entered again
 * from within a handler. Whatever changes a device's next event or the interrupt flag must be
 * followed by Reschedule, or next_event is out of date.
 */
#include "pc/machine.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "machine/hardware.h"

namespace pc {

// The values are positional, in the order of CpuModel's fields: each line after the names holds
// two costs, and the generation comes last.
const CpuModel kFast486{"486dx2-66",        "486DX2-66, VGA on the local bus",
                        Nanoseconds(800),   Nanoseconds(120),
                        Nanoseconds(250),   Nanoseconds(60),
                        Nanoseconds(250),   Nanoseconds(45),
                        Nanoseconds(5000),  Nanoseconds(1500),
                        486};
const CpuModel kSlow386{"386sx-16",         "386SX-16, 8-bit ISA VGA",
                        Nanoseconds(1500),  Nanoseconds(1200),
                        Nanoseconds(3000),  Nanoseconds(700),
                        Nanoseconds(4000),  Nanoseconds(400),
                        Nanoseconds(30000), Nanoseconds(12000)};
// Too old for the intro, which tells them so at start; the costs are those of their
// buses, for the few calls that the check makes.
const CpuModel kPc8088{"8088-4.77",          "8088 at 4.77 MHz, the first IBM PC (the intro refuses it)",
                       Nanoseconds(2000),   Nanoseconds(10000),
                       Nanoseconds(12000),  Nanoseconds(5000),
                       Nanoseconds(12000),  Nanoseconds(5000),
                       Nanoseconds(200000), Nanoseconds(60000),
                       86};
const CpuModel kAt286{"286-12",             "80286 at 12 MHz, an AT (the intro refuses it)",
                      Nanoseconds(1500),   Nanoseconds(2500),
                      Nanoseconds(4000),   Nanoseconds(1200),
                      Nanoseconds(4000),   Nanoseconds(700),
                      Nanoseconds(50000),  Nanoseconds(20000),
                      286};
// At 600 instructions a millisecond a port access, 6 instructions, takes 10 microseconds; at 200
// it takes 30.
const CpuModel kDosBox600 = DosBoxCpu(600, "dosbox-600", "DOSBox at cycles=fixed 600, a 386 of 600 instructions a millisecond");
const CpuModel kDosBox200 = DosBoxCpu(200, "dosbox-200", "DOSBox at cycles=fixed 200, a 386 of 200 instructions a millisecond");

namespace {
const CpuModel* const kModels[] = {&kFast486, &kSlow386, &kDosBox600, &kDosBox200, &kAt286, &kPc8088};
// Segment and offset are kept apart, so two pairs that name the same byte of memory are different
// keys. A vector must hold exactly the pair a routine was added under.
uint32_t Key(FarAddress a) { return uint32_t(a.segment) << 16 | a.offset; }
constexpr uint16_t kEntryOffsetBase = 0x0100;
constexpr uint16_t kEntryStride = 0x20;
constexpr uint8_t kUndrivenBus = 0xFF;  // a port no device decodes reads all ones
}  // namespace

std::span<const CpuModel* const> CpuModels() { return kModels; }

Cpu* active_cpu = nullptr;

void Cpu::Service() { machine->Service(); }
// Lets the VGA finish what the beam has passed with the old contents of video memory, before a
// write changes them.
void Cpu::BeforeVideoWrite() { machine->vga.CatchUp(now); }

Machine::Machine(MachineConfig c) : config(c) {
  cpu.machine = this;
  cpu.model = config.cpu;
}

Machine::~Machine() {
  // Run refuses to start while active_cpu names another machine, and a finished run leaves it set,
  // so it is cleared here for the next machine.
  if (active_cpu == &cpu) active_cpu = nullptr;
}

void LoadProgramData();  // host_primitives.cpp: the program's globals as loaded

int Machine::Run(void (*entry)(), const ProgramImage& image) {
  if (active_cpu && active_cpu != &cpu) throw MachineFault("another machine is running");
  // Memory and routines are cleared before the devices, BIOS and DOS are reset, because those
  // resets write their vectors and data into them.
  memory.Reset();
  routines_.clear();
  next_entry_offset_ = 0;
  cpu.now = 0;
  cpu.interrupts_enabled = true;
  cpu.slots[0] = cpu.slots[1] = FarSlotState{memory.At(0), 0, false};
  pic.Reset();
  pit.Reset(0);
  vga.Reset(0);
  keyboard.Reset();
  rtc.Reset(config.date, config.time_of_day, 0);
  bios.Reset(0);
  dos.Reset(config.date);
  dos.LoadProgram(image, config.free_memory);
  LoadProgramData();
  // Comes after the resets, so that keys or an alarm set here are not wiped, and before the clock
  // starts to move.
  if (on_power_on) on_power_on();
  active_cpu = &cpu;
  running_ = true;
  Reschedule();
  int code = 0;
  try {
    // Boot time passes with the devices running and interrupts enabled, so events that fall in it
    // are serviced before the program's first instruction.
    cpu.Spend(config.boot_time);
    entry();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  } catch (...) {
    running_ = false;
    throw;
  }
  running_ = false;
  // The program may end in the middle of a frame; this brings the picture up to the moment it
  // ended.
  vga.CatchUp(cpu.now);
  return code;
}

// Lets time pass with no program code running: the clock jumps from event to event and handlers
// still run. The last jump is cut at the end time, though a handler entered there can carry the
// clock beyond it.
void Machine::Idle(Time duration) {
  active_cpu = &cpu;
  Time end = cpu.now + duration;
  SetInterruptsEnabled(true);
  while (cpu.now < end) {
    Reschedule();
    cpu.now = std::min(end, std::max(cpu.now, cpu.next_event));
    Service();
  }
}

FarAddress Machine::Vector(uint8_t vector) const {
  // Four bytes a vector, offset first: vector 8 lies at 0020h and 0022h. It is read afresh for
  // every call, so a handler the program has just installed takes effect at once.
  return FarAddress{memory.Read16(0, vector * 4u), memory.Read16(0, vector * 4u + 2)};
}

InterruptBody Machine::BodyAt(FarAddress address) const {
  auto it = routines_.find(Key(address));
  return it == routines_.end() ? nullptr : it->second.body;
}

void Machine::AddRoutine(FarAddress where, Code code, bool keeps_interrupt_flag, InterruptBody body) {
  routines_[Key(where)] = Routine{std::move(code), keeps_interrupt_flag, body};
}

// Gives a native handler an address that fits in the vector table. The same body gets the same
// address again within a run; new ones follow at 0100h, 0120h and so on in the program's segment.
FarAddress Machine::EntryFor(InterruptBody body) {
  for (auto& [key, routine] : routines_)
    if (routine.body == body) return FarAddress{uint16_t(key), uint16_t(key >> 16)};
  FarAddress where{uint16_t(kEntryOffsetBase + next_entry_offset_), kProgramSegment};
  next_entry_offset_ = uint16_t(next_entry_offset_ + kEntryStride);
  // The entry stub: the handler finds the far slots as it left them on exit.
  AddRoutine(where, [this, body](Registers&) {
    // An interrupt can fall between the loading of a slot and its use, so the interrupted code
    // must get back the slots it had.
    FarSlotState saved[2] = {cpu.slots[0], cpu.slots[1]};
    body();
    cpu.slots[0] = saved[0];
    cpu.slots[1] = saved[1];
  }, false, body);
  return where;
}

void Machine::CallFar(FarAddress address, Registers& registers) {
  auto it = routines_.find(Key(address));
  if (it == routines_.end()) {
    char text[64];
    snprintf(text, sizeof text, "call to %04X:%04X, where no code is", address.segment, address.offset);
    throw MachineFault(text);
  }
  Code code = it->second.code;  // the routine may replace routines while it runs
  code(registers);
}

void Machine::Trace(TraceEvent::Kind kind, uint16_t a, uint16_t b) {
  if (on_trace) on_trace(TraceEvent{kind, cpu.now, a, b, Vector(kTimerVector)});
}

void Machine::SetAlarm(Time at, std::function<void()> alarm) {
  // There is one alarm: setting another replaces it.
  alarm_at_ = at;
  alarm_ = std::move(alarm);
  Reschedule();
}

void Machine::AttachActivity(ActivityRecord* record) {
  // The record is not owned and the listener keeps its pointer, so it must outlive its use here;
  // null detaches it.
  activity_ = record;
  vga.SetDacListener(record ? std::function<void(Time, uint8_t, const uint8_t*)>(
                                  [record](Time now, uint8_t entry, const uint8_t* colour) {
                                    record->DacEntry(now, entry, colour);
                                  })
                            : nullptr);
}

uint8_t Machine::PortIn(uint16_t port) {
  // Time is spent first, so events due during the access, handlers included, come before the read,
  // and the device answers for the time at which the access ends.
  cpu.Spend(cpu.model->port_access);
  uint8_t value = kUndrivenBus;
  if (Pic::Decodes(port)) value = pic.Read(port);
  else if (Pit::Decodes(port)) value = pit.Read(port, cpu.now);
  else if (RealTimeClock::Decodes(port)) value = rtc.Read(port, cpu.now);
  else if (Vga::Decodes(port)) value = vga.Read(port, cpu.now);
  else if (Keyboard::Decodes(port)) value = keyboard.Read();
  if (activity_) activity_->PortAccess(cpu.now, port, value, true);
  return value;
}

void Machine::PortOut(uint16_t port, uint8_t value) {
  cpu.Spend(cpu.model->port_access);
  Trace(TraceEvent::kPortWrite, port, value);
  if (activity_) activity_->PortAccess(cpu.now, port, value, false);
  if (Pic::Decodes(port)) {
    pic.Write(port, value);
  } else if (Pit::Decodes(port)) {
    pit.Write(port, value, cpu.now);
  } else if (RealTimeClock::Decodes(port)) {
    rtc.Write(port, value);
  } else if (Vga::Decodes(port)) {
    vga.Write(port, value, cpu.now);
  }
  // The write may have changed the timer's next expiry or let a waiting interrupt through. Such an
  // interrupt is entered at the next Spend, not here.
  Reschedule();
}

void Machine::SoftwareInterrupt(uint8_t vector, Registers& registers) {
  cpu.Spend(cpu.model->service_call);
  Trace(TraceEvent::kServiceCall, vector, registers.ax);
  bool was_enabled = cpu.interrupts_enabled;
  // As the int instruction does, this clears the interrupt flag for the handler; the caller's flag
  // is put back at the end.
  cpu.interrupts_enabled = false;
  FarAddress handler = Vector(vector);
  CallFar(handler, registers);
  // Looked up again after the call, because the routine may have added or replaced routines. One
  // marked as keeping the flag returns with the flag as it left it, not as the caller had it.
  auto it = routines_.find(Key(handler));
  bool keeps = it != routines_.end() && it->second.keeps_interrupt_flag;
  SetInterruptsEnabled(keeps ? cpu.interrupts_enabled : was_enabled);
}

void Machine::Chain(FarAddress handler) {
  // pushf, then a far call: the handler's iret pops the flags pushed here.
  bool was_enabled = cpu.interrupts_enabled;
  cpu.Spend(cpu.model->interrupt_entry);
  Registers none{};
  CallFar(handler, none);
  SetInterruptsEnabled(was_enabled);
}

void Machine::SetInterruptsEnabled(bool enabled) {
  cpu.interrupts_enabled = enabled;
  // Nothing is delivered here: a waiting interrupt sets next_event to now and enters at the next
  // Spend. Disabling can leave next_event too early, which costs one Service that finds nothing to
  // deliver and sets it anew.
  if (enabled) Reschedule();
}

void Machine::Reschedule() {
  Time next = std::min({pit.NextExpiry(), vga.NextEvent(), keyboard.NextEvent(),
                        config.time_limit, alarm_at_});
  // With a request waiting, even a Spend of no cost reaches Service.
  if (cpu.interrupts_enabled && pic.Deliverable() >= 0) next = cpu.now;
  cpu.next_event = next;
}

void Machine::Service() {
  for (;;) {
    if (cpu.now >= config.time_limit && running_) throw MachineFault("the program ran past the time limit");
    // Repeats until no device has an event due, since servicing one can leave another event that
    // is due as well.
    for (bool again = true; again;) {
      again = false;
      if (pit.NextExpiry() <= cpu.now) {
        for (int n = pit.Expire(cpu.now); n > 0; --n) pic.Raise(0);
        again = true;
      }
      if (vga.NextEvent() <= cpu.now) {
        vga.Service(cpu.now);
        again = true;
      }
      if (keyboard.NextEvent() <= cpu.now) {
        keyboard.Service(cpu.now);
        again = true;
      }
    }
    if (alarm_at_ <= cpu.now) {
      alarm_at_ = kNever;
      // Moved out and disarmed before the call, so that the alarm can set the next one from
      // within.
      std::function<void()> alarm = std::move(alarm_);
      alarm();
    }
    Reschedule();
    int irq = cpu.interrupts_enabled ? pic.Deliverable() : -1;
    if (irq < 0) return;
    // A handler spends time, during which devices can fall due again, so the loop starts over and
    // returns when nothing is deliverable.
    Deliver(irq);
  }
}

void Machine::Deliver(int irq) {
  pic.Acknowledge(irq);
  uint8_t vector = uint8_t(kTimerVector + irq);
  FarAddress handler = Vector(vector);
  // Must precede the Spend below, which can enter Service: with the flag still set, another
  // interrupt could come in before this handler has started.
  cpu.interrupts_enabled = false;
  if (activity_) activity_->InterruptEnters(cpu.now, vector, handler);
  cpu.Spend(cpu.model->interrupt_entry);
  if (on_interrupt) on_interrupt(vector, handler);
  Registers none{};
  CallFar(handler, none);
  if (activity_) activity_->InterruptLeaves(cpu.now);
  // Can be set without saving the old value, because Service delivers an interrupt only when the
  // flag was set.
  cpu.interrupts_enabled = true;  // iret
  Reschedule();
}

void Machine::WaitForEvent() {
  // Comes before the check, so that the hook can still set an alarm for the processor to wait for.
  if (on_wait) on_wait();
  if (cpu.next_event == kNever) throw MachineFault("the processor waits for an event that never comes");
  // Skips the idle time in one step; max keeps the clock from running back when the event is
  // already due.
  cpu.now = std::max(cpu.now, cpu.next_event);
  Service();
}

}  // namespace pc
