#include "pc/activity.h"

#include <string.h>

#include <algorithm>

#include "machine/hardware.h"

namespace pc {

void ActivityRecord::Forget(Time before) {
  auto first_kept = std::lower_bound(events_.begin(), events_.end(), before,
                                     [](const ActivityEvent& e, Time t) { return e.time < t; });
  events_.erase(events_.begin(), first_kept);
}

void ActivityRecord::InterruptEnters(Time now, uint8_t vector, FarAddress handler) {
  EndPoll();
  ActivityEvent e{now, ActivityEvent::kInterruptEnters, vector};
  e.handler = handler;
  Add(e);
}

void ActivityRecord::InterruptLeaves(Time now) {
  EndPoll();
  Add(ActivityEvent{now, ActivityEvent::kInterruptLeaves});
}

void ActivityRecord::DacEntry(Time now, uint8_t entry, const uint8_t* colour) {
  ActivityEvent e{now, ActivityEvent::kDacEntry, entry};
  memcpy(e.colour.data(), colour, e.colour.size());
  Add(e);
}

void ActivityRecord::PortAccess(Time now, uint16_t port, uint8_t value_read, bool read) {
  if (!read || port != kInputStatus1) {
    EndPoll();
    return;
  }
  if (polling_) {
    uint8_t changed = uint8_t(value_read ^ last_status_);
    if (changed & kStatusVerticalRetrace) changes_.push_back(Change{now, true});
    else if (changed & kStatusDisplayDisabled) changes_.push_back(Change{now, false});
  }
  polling_ = true;
  last_status_ = value_read;
}

// A wait for the retrace sees the display-disabled bit come and go on every line
// it waits through; a wait for the blanking or for the picture sees only that bit
// change. So a poll in which the retrace bit changed ended where it did; in any
// other, each change of the display-disabled bit ended one wait.
void ActivityRecord::EndPoll() {
  if (!polling_) return;
  polling_ = false;
  bool waited_for_retrace = std::any_of(changes_.begin(), changes_.end(), [](const Change& c) { return c.retrace; });
  for (const Change& c : changes_) {
    if (c.retrace != waited_for_retrace) continue;
    auto at = std::upper_bound(events_.begin(), events_.end(), c.time,
                               [](Time t, const ActivityEvent& e) { return t < e.time; });
    events_.insert(at, ActivityEvent{c.time, ActivityEvent::kStatusWaitEnds});
  }
  changes_.clear();
}

}  // namespace pc
