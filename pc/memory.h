// The first megabyte of the simulated PC, addressed in real mode (segment x 16 +
// offset), with the 64 KiB above it that FFFF:xxxx reaches when A20 is on.
#pragma once
#include <stdint.h>
#include <string.h>

#include <vector>

namespace pc {

class Memory {
 public:
  static constexpr uint32_t kSize = 0x110000;

  Memory() : bytes_(kSize) {}
  void Reset() { std::fill(bytes_.begin(), bytes_.end(), 0); }

  static uint32_t Linear(uint16_t segment, uint32_t offset) {
    return (uint32_t(segment) << 4) + offset;
  }
  uint8_t* At(uint16_t segment, uint32_t offset = 0) { return &bytes_[Linear(segment, offset)]; }
  const uint8_t* At(uint16_t segment, uint32_t offset = 0) const {
    return &bytes_[Linear(segment, offset)];
  }

  uint8_t Read8(uint16_t s, uint32_t o) const { return *At(s, o); }
  uint16_t Read16(uint16_t s, uint32_t o) const { return uint16_t(Read8(s, o) | Read8(s, o + 1) << 8); }
  uint32_t Read32(uint16_t s, uint32_t o) const { return Read16(s, o) | uint32_t(Read16(s, o + 2)) << 16; }
  void Write8(uint16_t s, uint32_t o, uint8_t v) { *At(s, o) = v; }
  void Write16(uint16_t s, uint32_t o, uint16_t v) { Write8(s, o, uint8_t(v)); Write8(s, o + 1, uint8_t(v >> 8)); }
  void Write32(uint16_t s, uint32_t o, uint32_t v) { Write16(s, o, uint16_t(v)); Write16(s, o + 2, uint16_t(v >> 16)); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace pc
