#include "web/browser_keys.h"

#include <string>

#include "machine/hardware.h"
#include "pc/keyboard.h"

namespace {

// The browser's names for keys, as the simulated keyboard names them.
struct BrowserKey {
  std::string_view browser, pc;
};
constexpr BrowserKey kBrowserKeys[] = {
    {"Escape", "esc"},    {" ", "space"},          {"Enter", "enter"},      {"Tab", "tab"},
    {"Backspace", "backspace"}, {"ArrowUp", "up"}, {"ArrowDown", "down"},   {"ArrowLeft", "left"},
    {"ArrowRight", "right"}, {"Home", "home"},     {"End", "end"},          {"PageUp", "pgup"},
    {"PageDown", "pgdn"}, {"Insert", "insert"},    {"Delete", "delete"},
};

constexpr char kFirstPrintable = '!', kLastPrintable = '~';

}  // namespace

// Keys the PC keyboard has no code for still end the intro: a printable character
// comes in as itself, anything else as Esc.
uint16_t BiosKeyForBrowserKey(std::string_view key) {
  for (const BrowserKey& k : kBrowserKeys)
    if (k.browser == key) return *pc::KeyCodeByName(k.pc);
  // Letters, digits and function keys: the keyboard's names are in lower case.
  std::string name(key);
  for (char& c : name) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (auto code = pc::KeyCodeByName(name)) return *code;
  if (key.size() == 1 && key[0] >= kFirstPrintable && key[0] <= kLastPrintable) return uint8_t(key[0]);
  return kEscKey;
}
