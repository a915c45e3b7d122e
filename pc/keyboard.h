// The keyboard and the BIOS's keyboard interrupt folded into one: a key pressed at a
// time lands in the BIOS keyboard buffer (0040:001E, 15 keys) at that time, as
// scan code and character; a held key repeats at the typematic rate. The
// keyboard controller's data port tells the last key's scan code, and whether it
// was let go.
#pragma once
#include <stdint.h>

#include <optional>
#include <string_view>
#include <vector>

#include "machine/hardware.h"
#include "pc/clock.h"
#include "pc/memory.h"

namespace pc {

// A key as the BIOS reports it: scan code in the high byte, character in the low.
std::optional<uint16_t> KeyCodeByName(std::string_view name);
constexpr uint8_t ScanCodeOf(uint16_t code) { return uint8_t(code >> 8); }
// The names of the keys other than letters and digits, in lower case as above.
std::vector<std::string_view> KeyNames();

constexpr Time kTypematicDelay = Milliseconds(500);
constexpr Time kTypematicPeriod = Nanoseconds(91743119);  // 10.9 characters a second

class Keyboard {
 public:
  explicit Keyboard(Memory& memory) : memory_(memory) {}
  void Reset();
  // The key goes down at time at; a held key repeats until Release, any other is
  // let go at once.
  void Press(Time at, uint16_t code, bool hold);
  void Release();

  static bool Decodes(uint16_t port) { return port == kKeyboardDataPort; }
  // The data port: the scan code of the last key that went down, with
  // kScanCodeLetGo once it was let go; kNoScanCodeYet before any.
  uint8_t Read() const { return scan_code_; }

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
  uint8_t scan_code_ = kNoScanCodeYet;
  int dropped_ = 0;
};

}  // namespace pc
