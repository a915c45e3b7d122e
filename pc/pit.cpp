#include "pc/pit.h"

#include "machine/hardware.h"

namespace pc {

namespace {
constexpr uint8_t kAccessMask = 0x30;
constexpr uint8_t kAccessLatch = 0x00;
constexpr uint8_t kChannelMask = 0xC0;
}  // namespace

void Pit::Reset(Time now) {
  expecting_high_byte_ = false;
  latch_bytes_left_ = 0;
  period_ = 65536;
  edge_ = kNever;
  Start(now);
}

void Pit::Start(Time now) {
  // The counter loads on the next falling edge of the input clock.
  started_ = (now + kPitTick - 1) / kPitTick * kPitTick;
  next_expiry_ = started_ + Time(period_) * kPitTick;
}

void Pit::Write(uint16_t port, uint8_t value, Time now) {
  if (port == kPitControl) {
    if ((value & kChannelMask) != 0) return;  // channels 1 and 2 are not wired here
    if ((value & kAccessMask) == kAccessLatch) {
      latched_ = CountAt(now);
      latch_bytes_left_ = 2;
      return;
    }
    expecting_high_byte_ = false;
    if (OutputLow(now)) edge_ = now;
    next_expiry_ = kNever;  // a new control word stops the channel until its count
    return;
  }
  if (port != kPitChannel0) return;
  if (!expecting_high_byte_) {
    pending_count_ = value;
    expecting_high_byte_ = true;
    return;
  }
  pending_count_ = uint16_t(pending_count_ | value << 8);
  expecting_high_byte_ = false;
  period_ = pending_count_ == 0 ? 65536 : pending_count_;
  Start(now);
}

uint8_t Pit::Read(uint16_t port, Time now) {
  if (port != kPitChannel0) return 0xFF;
  if (latch_bytes_left_ == 0) {
    latched_ = CountAt(now);
    latch_bytes_left_ = 2;
  }
  --latch_bytes_left_;
  return latch_bytes_left_ == 1 ? uint8_t(latched_) : uint8_t(latched_ >> 8);
}

uint32_t Pit::TicksLeft(Time now) const {
  if (next_expiry_ == kNever || now < started_) return 0;
  return uint32_t((next_expiry_ - now + kPitTick - 1) / kPitTick);
}

uint16_t Pit::CountAt(Time now) const { return uint16_t(TicksLeft(now)); }

bool Pit::OutputLow(Time now) const {
  // High for the first (count + 1) / 2 ticks of a count, low for the rest.
  uint32_t left = TicksLeft(now);
  return left != 0 && left <= period_ / 2;
}

int Pit::Expire(Time now) {
  int count = 0;
  if (edge_ <= now) {
    ++count;
    edge_ = kNever;
  }
  while (next_expiry_ <= now) {
    ++count;
    next_expiry_ += Time(period_) * kPitTick;
  }
  return count;
}

}  // namespace pc
