// Channel 0 of the 8253/8254 programmable interval timer, the one that drives
// IRQ 0. A count written low byte then high byte runs from the first input tick
// after the high byte; every time it runs out, IRQ 0 is raised and the count
// starts again. Count 0 stands for 65536. In mode 3 the output is high for the
// first half of each count and low for the second; a control byte sets it high at
// once, so one written in the low half is a rising edge and raises IRQ 0 then.
#pragma once
#include <stdint.h>

#include "machine/hardware.h"
#include "pc/clock.h"

namespace pc {

class Pit {
 public:
  static bool Decodes(uint16_t port) { return port >= kPitChannel0 && port <= kPitControl; }
  void Reset(Time now);
  void Write(uint16_t port, uint8_t value, Time now);
  uint8_t Read(uint16_t port, Time now);

  // When IRQ 0 is next raised: the count runs out, or a control byte's edge.
  // kNever while the channel waits for a count and no edge is pending.
  Time NextExpiry() const { return next_expiry_ < edge_ ? next_expiry_ : edge_; }
  // Moves past every expiry and edge up to now and returns how many there were.
  int Expire(Time now);

  uint32_t period_ticks() const { return period_; }

 private:
  void Start(Time now);
  uint32_t TicksLeft(Time now) const;  // in the current period; 0 while stopped
  uint16_t CountAt(Time now) const;    // what a read of the counter shows
  bool OutputLow(Time now) const;

  uint16_t pending_count_ = 0;
  bool expecting_high_byte_ = false;
  uint32_t period_ = 65536;
  Time started_ = 0;
  Time next_expiry_ = kNever;
  Time edge_ = kNever;  // a control byte's rising edge not yet passed on
  uint16_t latched_ = 0;
  uint8_t latch_bytes_left_ = 0;
};

}  // namespace pc
