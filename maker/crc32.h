// CRC-32 as zip and PNG both use it: the zip writer checks its members with it,
// the PNG decoder each chunk.
#pragma once
#include <stdint.h>

#include <array>
#include <span>

constexpr uint32_t kCrc32Polynomial = 0xEDB88320;  // bits reversed
constexpr uint32_t kCrc32Start = 0xFFFFFFFF;       // and what the sum ends XORed with

// The remainder of each byte, for a byte at a time.
inline constexpr std::array<uint32_t, 256> kCrc32Table = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < table.size(); ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? kCrc32Polynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

inline uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = kCrc32Start;
  for (uint8_t b : bytes) crc = kCrc32Table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ kCrc32Start;
}
