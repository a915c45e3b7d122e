/*
 * Translates SDL keycodes in two independent steps, each driven by a constant table.
 * PlayerActionFor picks out the keys the player keeps, and BiosKeyFor turns a key into the code
 * for the simulated keyboard buffer. BiosKeyFor doesn't look at the player's table, so a caller
 * has to ask PlayerActionFor first, or a plain F11 would be translated for the intro too. The help
 * text comes from the same table that the lookup uses, so the two cannot drift apart.
 */
#include "player/window/keys.h"

#include <string_view>

#include "machine/hardware.h"
#include "pc/keyboard.h"

namespace {

// The player's own keys. A new one goes here, with a line of what it does for the
// help and the manual; the window acts on it by its action.
struct PlayerKey {
  SDL_Keycode key;
  bool alt;  // with Alt held
  PlayerAction action;
  const char* name;
  const char* what;
};
// Order matters: entries with the same action must stay adjacent, since PlayerKeyLines joins only
// neighbours, and the first of them supplies the name and the description shown.
constexpr PlayerKey kPlayerKeys[] = {
    {SDLK_RETURN, true, PlayerAction::kFullscreen, "Alt+Enter", "toggles fullscreen"},
    {SDLK_F11, false, PlayerAction::kFullscreen, "F11", "toggles fullscreen"},
    {SDLK_F12, false, PlayerAction::kScreenshot, "F12",
     "saves the picture as the window shows it (dotwave-NNNN.png, at 4:3 and 640x480 or more) in the pictures "
     "folder (or --screenshot-dir), and the window says for a moment where, or why not, in its title and over "
     "the bottom of its picture"},
    {SDLK_F10, false, PlayerAction::kIntegerScale, "F10",
     "goes through integer scaling (--integer-scale): off, 16:10 (every pixel square and equal), 4:3 (whole "
     "numbers for width and height nearest to 4:3), off again"},
    {SDLK_PAUSE, false, PlayerAction::kPause, "Pause", "pauses the window and goes on"},
    {SDLK_p, false, PlayerAction::kPause, "P", "pauses the window and goes on"},
    {SDLK_PERIOD, false, PlayerAction::kStepFrame, "period",
     "pauses it too, and then shows one frame more for each press (held down, it repeats at the keyboard's rate)"},
    {SDLK_COMMA, false, PlayerAction::kStepLine, "comma",
     "pauses it too, and then for each press shows one scanline more, to the next line's start: the picture drawn "
     "up to the beam, which the beam view marks (held down, it repeats at the keyboard's rate)"},
};

// Every key the player gives the simulated BIOS, by the simulated keyboard's name
// for it; letters and digits go by their own character. kNoKey marks the keys
// that put nothing in the BIOS keyboard buffer.
constexpr std::string_view kNoKey;
struct BiosKey {
  SDL_Keycode key;
  std::string_view pc_name;
};
// Searched before any fallback, so the kNoKey entries are needed: without its own, Shift would run
// through to the end of BiosKeyFor and count as Esc.
constexpr BiosKey kBiosKeys[] = {
    {SDLK_ESCAPE, "esc"},       {SDLK_SPACE, "space"},     {SDLK_RETURN, "enter"},   {SDLK_KP_ENTER, "enter"},
    {SDLK_TAB, "tab"},          {SDLK_BACKSPACE, "backspace"},
    {SDLK_F1, "f1"},            {SDLK_F2, "f2"},           {SDLK_F3, "f3"},          {SDLK_F4, "f4"},
    {SDLK_F5, "f5"},            {SDLK_F6, "f6"},           {SDLK_F7, "f7"},          {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},            {SDLK_F10, "f10"},         {SDLK_F11, "f11"},        {SDLK_F12, "f12"},
    {SDLK_UP, "up"},            {SDLK_DOWN, "down"},       {SDLK_LEFT, "left"},      {SDLK_RIGHT, "right"},
    {SDLK_HOME, "home"},        {SDLK_END, "end"},         {SDLK_PAGEUP, "pgup"},    {SDLK_PAGEDOWN, "pgdn"},
    {SDLK_INSERT, "insert"},    {SDLK_DELETE, "delete"},
    {SDLK_LSHIFT, kNoKey},      {SDLK_RSHIFT, kNoKey},     {SDLK_LCTRL, kNoKey},     {SDLK_RCTRL, kNoKey},
    {SDLK_LALT, kNoKey},        {SDLK_RALT, kNoKey},       {SDLK_MODE, kNoKey},      {SDLK_CAPSLOCK, kNoKey},
    {SDLK_NUMLOCKCLEAR, kNoKey}, {SDLK_SCROLLLOCK, kNoKey}, {SDLK_LGUI, kNoKey},     {SDLK_RGUI, kNoKey},
    {SDLK_APPLICATION, kNoKey}, {SDLK_MENU, kNoKey},
};

// Space (0x20) and Delete (0x7F) lie just outside this range, hence their entries in the table
// above.
constexpr SDL_Keycode kFirstPrintable = '!', kLastPrintable = '~';

}  // namespace

// Alt has to match exactly, either Alt key counting: plain Enter gives kNone and stays free for
// the intro, and so does Alt+F11. Other modifiers are ignored, so Shift+F12 still takes a
// screenshot.
PlayerAction PlayerActionFor(SDL_Keycode key, uint16_t modifiers) {
  bool alt = modifiers & KMOD_ALT;
  for (const PlayerKey& k : kPlayerKeys)
    if (k.key == key && k.alt == alt) return k.action;
  return PlayerAction::kNone;
}

// The first match in table order wins: kFullscreen gives "Alt+Enter". An action without a key,
// such as kNone, gives an empty string.
std::string PlayerKeyName(PlayerAction action) {
  for (const PlayerKey& k : kPlayerKeys)
    if (k.action == action) return k.name;
  return "";
}

std::vector<std::string> PlayerKeyLines() {
  std::vector<std::string> lines;
  for (size_t i = 0; i < std::size(kPlayerKeys); ++i) {
    const PlayerKey& k = kPlayerKeys[i];
    // This entry was already named in the line of the run it belongs to.
    if (i > 0 && kPlayerKeys[i - 1].action == k.action) continue;
    std::string names = k.name;
    for (size_t j = i + 1; j < std::size(kPlayerKeys) && kPlayerKeys[j].action == k.action; ++j)
      names += std::string(" or ") + kPlayerKeys[j].name;
    lines.push_back(names + ": " + k.what + ".");
  }
  return lines;
}

std::optional<uint16_t> BiosKeyFor(SDL_Keycode key) {
  for (const BiosKey& k : kBiosKeys)
    if (k.key == key) return k.pc_name.empty() ? std::nullopt : pc::KeyCodeByName(k.pc_name);
  // SDL names letters and digits by their own lower-case character.
  if (key >= kFirstPrintable && key <= kLastPrintable) {
    // The range check keeps this cast lossless; SDL's codes for keys without a character have a
    // high bit set that char would drop.
    const char character = char(key);
    if (auto code = pc::KeyCodeByName(std::string_view(&character, 1))) return code;
  }
  // A printable character with no name of its own goes in as the character alone, with scan code
  // 0: ';' gives 0x003B.
  if (key >= kFirstPrintable && key <= kLastPrintable) return uint16_t(key);
  // Whatever is left counts as Esc, for example é (0xE9), which lies above '~'.
  return kEscKey;
}
