// The keyboard and the BIOS's keyboard interrupt folded into one: a key pressed at a
// time lands in the BIOS keyboard buffer (0040:001E, 15 keys) at that time, as
// scan code and character; a held key repeats at the typematic rate.
#pragma once
#include <stdint.h>

#include <optional>
#include <string_view>
#include <vector>

#include "pc/clock.h"
#include "pc/memory.h"

namespace pc {

// A key as the BIOS reports it: scan code in the high byte, character in the low.
std::optional<uint16_t> KeyCodeByName(std::string_view name);
// The names of the keys other than letters and digits, in lower case as above.
std::vector<std::string_view> KeyNames();

constexpr Time kTypematicDelay = Milliseconds(500);
constexpr Time kTypematicPeriod = Nanoseconds(91743119);  // 10.9 characters a second

class Keyboard {
 public:
  explicit Keyboard(Memory& memory) : memory_(memory) {}
  void Reset();
  // The key goes down at time at; a held key repeats until Release.
  void Press(Time at, uint16_t code, bool hold);
  void Release() { held_ = false; }

  Time NextEvent() const;
  void Service(Time now);

  int keys_dropped() const { return dropped_; }
  int BufferedKeys() const;

 private:
  void Insert(uint16_t code);

  Memory& memory_;
  struct Pending {
    Time at;
    uint16_t code;
    bool hold;
  };
  std::vector<Pending> pending_;
  bool held_ = false;
  uint16_t held_code_ = 0;
  Time next_repeat_ = kNever;
  int dropped_ = 0;
};

}  // namespace pc
