// Channel 0 of the 8253/8254 programmable interval timer, the one that drives
// IRQ 0. A count written low byte then high byte runs from the first input tick
// after the high byte; every time it runs out, IRQ 0 is raised and the count
// starts again. Count 0 stands for 65536.
#pragma once
#include <stdint.h>

#include "pc/clock.h"

namespace pc {

class Pit {
 public:
  void Reset(Time now);
  void Write(uint16_t port, uint8_t value, Time now);
  uint8_t Read(uint16_t port, Time now);

  // When the count next runs out; kNever while the channel waits for a count.
  Time NextExpiry() const { return next_expiry_; }
  // Moves past every expiry up to now and returns how many there were.
  int Expire(Time now);

  uint32_t period_ticks() const { return period_; }

 private:
  void Start(Time now);
  uint16_t CountAt(Time now) const;  // ticks left in the current period

  uint16_t pending_count_ = 0;
  bool expecting_high_byte_ = false;
  uint32_t period_ = 65536;
  Time started_ = 0;
  Time next_expiry_ = kNever;
  uint16_t latched_ = 0;
  uint8_t latch_bytes_left_ = 0;
};

}  // namespace pc
