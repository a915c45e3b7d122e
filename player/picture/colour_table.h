// A picture's colour table as it is built: each colour once, in the order the
// pixels first show it, at most 256 of them (a GIF's or an indexed PNG's).
#pragma once
#include <stdint.h>

#include <array>
#include <vector>

class ColourTable {
 public:
  static constexpr size_t kLargest = 256;
  ColourTable() { slots_.fill(kFree); }
  // The index of the colour (0x00RRGGBB), added if new; -1 when the table is full.
  int IndexOf(uint32_t rgb) {
    for (size_t at = (rgb * kHashFactor) >> (32 - kSlotBits);; at = (at + 1) & (kSlots - 1)) {
      if (slots_[at] == kFree) {
        if (colours_.size() == kLargest) return -1;
        slots_[at] = uint16_t(colours_.size());
        colours_.push_back(rgb);
        return slots_[at];
      }
      if (colours_[slots_[at]] == rgb) return slots_[at];
    }
  }
  size_t size() const { return colours_.size(); }
  const std::vector<uint32_t>& colours() const { return colours_; }

 private:
  // Four times the colours a table can hold, so that a colour is found at once.
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t(1) << kSlotBits;
  static constexpr uint32_t kHashFactor = 2654435761u;  // Knuth's multiplicative hash
  static constexpr uint16_t kFree = 0xFFFF;
  std::array<uint16_t, kSlots> slots_;
  std::vector<uint32_t> colours_;
};
