// The processor's activity on the simulated PC, as a list of moments on the one
// clock: where the program marked the start of a step of its work, where an
// interrupt entered and left its handler, where a poll of the VGA's status port
// ended, and where a DAC entry took a new colour. A machine fills it only while
// one is attached, for whoever shows how a frame was made; the devices do not read it.
#pragma once
#include <stdint.h>

#include <array>
#include <vector>

#include "machine/primitives.h"
#include "pc/clock.h"

namespace pc {

struct ActivityEvent {
  enum Kind : uint8_t {
    kStepBegins,       // value: the program's step number
    kInterruptEnters,  // value: the vector; handler: where it went
    kInterruptLeaves,
    kStatusWaitEnds,   // the program's poll of input status 1 found what it waited for
    kDacEntry,         // value: the entry; colour: its red, green and blue, 0..63
  };
  Time time;
  Kind kind;
  uint8_t value = 0;
  std::array<uint8_t, 3> colour{};
  FarAddress handler{};
};

class ActivityRecord {
 public:
  const std::vector<ActivityEvent>& events() const { return events_; }
  // Drops the events before a moment that nobody will ask about again.
  void Forget(Time before);

  void StepBegins(Time now, uint8_t step) { Add(ActivityEvent{now, ActivityEvent::kStepBegins, step}); }
  void InterruptEnters(Time now, uint8_t vector, FarAddress handler);
  void InterruptLeaves(Time now);
  void DacEntry(Time now, uint8_t entry, const uint8_t* colour);
  // Every port access, for the polls of input status 1.
  void PortAccess(Time now, uint16_t port, uint8_t value_read, bool read);

 private:
  void Add(const ActivityEvent& event) { events_.push_back(event); }
  void EndPoll();

  std::vector<ActivityEvent> events_;
  // The poll under way: successive reads of input status 1 with no other port
  // access between them, and where each of its two bits changed.
  struct Change {
    Time time;
    bool retrace;  // the vertical retrace bit changed; otherwise display disabled
  };
  bool polling_ = false;
  uint8_t last_status_ = 0;
  std::vector<Change> changes_;
};

}  // namespace pc
