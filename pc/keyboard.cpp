/*
 * Turns key presses set for given times into entries of the BIOS key buffer in simulated memory,
 * and keeps the scan code that the data port shows. Press queues a key, NextEvent tells the
 * machine when to call Service, and Service hands due keys and repeats to Insert. Reset writes the
 * buffer's pointers, so it must follow the clearing of memory.
 */
#include "pc/keyboard.h"

#include <algorithm>

#include "machine/hardware.h"

namespace pc {

namespace {

struct NamedKey {
  std::string_view name;
  uint16_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"esc", kEscKey},   {"space", 0x3920}, {"enter", 0x1C0D}, {"tab", 0x0F09},
    {"backspace", 0x0E08},
    {"f1", 0x3B00},    {"f2", 0x3C00},    {"f3", 0x3D00},    {"f4", 0x3E00},
    {"f5", 0x3F00},    {"f6", 0x4000},    {"f7", 0x4100},    {"f8", 0x4200},
    {"f9", 0x4300},    {"f10", 0x4400},   {"f11", 0x8500},   {"f12", 0x8600},
    {"up", 0x4800},    {"down", 0x5000},  {"left", 0x4B00},  {"right", 0x4D00},
    {"home", 0x4700},  {"end", 0x4F00},   {"pgup", 0x4900},  {"pgdn", 0x5100},
    {"insert", 0x5200}, {"delete", 0x5300},
};

// Scan codes of the letter keys, a to z, and of the digit keys 1..9, 0.
constexpr uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Indexed by the digit's value, so the key 0, last on the keyboard's row, comes first.
constexpr uint8_t kDigitScan[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};

}  // namespace

// The match is exact and in lower case: "a" gives 1E61h, "7" gives 0837h, while "A" or an unknown
// name gives nothing.
std::optional<uint16_t> KeyCodeByName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) return key.code;
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') return uint16_t(kLetterScan[c - 'a'] << 8 | c);
    if (c >= '0' && c <= '9') return uint16_t(kDigitScan[c - '0'] << 8 | c);
  }
  return std::nullopt;
}

std::vector<std::string_view> KeyNames() {
  std::vector<std::string_view> names;
  for (const NamedKey& key : kNamedKeys) names.push_back(key.name);
  return names;
}

// Equal head and tail mean an empty buffer. Keys queued earlier are lost, so those for a run must
// be pressed after this, for instance from the machine's on_power_on.
void Keyboard::Reset() {
  pending_.clear();
  held_ = false;
  next_repeat_ = kNever;
  scan_code_ = kNoScanCodeYet;
  dropped_ = 0;
  memory_.Write16(kBiosDataSegment, kBdaKeyboardHead, kBdaKeyboardBuffer);
  memory_.Write16(kBiosDataSegment, kBdaKeyboardTail, kBdaKeyboardBuffer);
}

void Keyboard::Press(Time at, uint16_t code, bool hold) {
  pending_.push_back({at, code, hold});
  // The stable sort keeps keys of the same time in the order they were pressed.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const Pending& a, const Pending& b) { return a.at < b.at; });
}

void Keyboard::Release() {
  held_ = false;
  if (scan_code_ != kNoScanCodeYet) scan_code_ |= kScanCodeLetGo;
}

Time Keyboard::NextEvent() const {
  Time next = held_ ? next_repeat_ : kNever;
  if (!pending_.empty()) next = std::min(next, pending_.front().at);
  return next;
}

void Keyboard::Service(Time now) {
  while (!pending_.empty() && pending_.front().at <= now) {
    Pending key = pending_.front();
    pending_.erase(pending_.begin());
    Insert(key.code);
    held_ = key.hold;
    held_code_ = key.code;
    scan_code_ = uint8_t(ScanCodeOf(key.code) | (key.hold ? 0 : kScanCodeLetGo));
    // Counted from the key's own time, not from now, so a late call does not shift the repeats. A
    // key held from 0 ms and first serviced at 700 ms is inserted four times: for 0, 500, 592 and
    // 683 ms.
    next_repeat_ = key.at + kTypematicDelay;
  }
  while (held_ && next_repeat_ <= now) {
    Insert(held_code_);
    next_repeat_ += kTypematicPeriod;
  }
}

void Keyboard::Insert(uint16_t code) {
  uint16_t tail = memory_.Read16(kBiosDataSegment, kBdaKeyboardTail);
  uint16_t next = NextKeyboardSlot(tail);
  // One slot stays empty, since a full buffer would otherwise look like an empty one.
  if (next == memory_.Read16(kBiosDataSegment, kBdaKeyboardHead)) {
    ++dropped_;  // the BIOS beeps and forgets the key
    return;
  }
  memory_.Write16(kBiosDataSegment, tail, code);
  memory_.Write16(kBiosDataSegment, kBdaKeyboardTail, next);
}

int Keyboard::BufferedKeys() const {
  int head = memory_.Read16(kBiosDataSegment, kBdaKeyboardHead);
  int tail = memory_.Read16(kBiosDataSegment, kBdaKeyboardTail);
  int size = kBdaKeyboardBufferEnd - kBdaKeyboardBuffer;
  // Adding the size keeps the difference positive after the tail has wrapped: head 3Ah and tail
  // 20h in a 32-byte buffer give 6 bytes, 3 keys.
  return ((tail - head + size) % size) / 2;
}

}  // namespace pc
