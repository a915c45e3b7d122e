// The window's keys: what each gives the simulated BIOS, and which the player keeps.
#include <SDL.h>
#include <gtest/gtest.h>

#include "machine/hardware.h"
#include "player/window/keys.h"

namespace {

// A code holds the key's scan code in its high byte and its character in the low byte: Esc is
// 0x011B, scan code 1 and character 0x1B. Keys without a character, such as F1 with 0x3B00, have a
// low byte of 0.
TEST(Keys, EachKeyGivesItsBiosCodeOrNothing) {
  struct Case {
    SDL_Keycode key;
    // Empty means that the key gives the intro nothing at all, which is not the same as a code of
    // 0.
    std::optional<uint16_t> code;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, 0x011B},    {SDLK_SPACE, 0x3920},     {SDLK_RETURN, 0x1C0D},   {SDLK_KP_ENTER, 0x1C0D},
      {SDLK_TAB, 0x0F09},       {SDLK_BACKSPACE, 0x0E08}, {SDLK_a, 0x1E61},        {SDLK_z, 0x2C7A},
      {SDLK_1, 0x0231},         {SDLK_0, 0x0B30},         {SDLK_F1, 0x3B00},       {SDLK_F2, 0x3C00},
      {SDLK_F3, 0x3D00},        {SDLK_F4, 0x3E00},        {SDLK_F5, 0x3F00},       {SDLK_F6, 0x4000},
      {SDLK_F7, 0x4100},        {SDLK_F8, 0x4200},        {SDLK_F9, 0x4300},       {SDLK_F10, 0x4400},
      {SDLK_F11, 0x8500},       {SDLK_F12, 0x8600},       {SDLK_UP, 0x4800},       {SDLK_DOWN, 0x5000},
      {SDLK_LEFT, 0x4B00},      {SDLK_RIGHT, 0x4D00},     {SDLK_HOME, 0x4700},     {SDLK_END, 0x4F00},
      {SDLK_PAGEUP, 0x4900},    {SDLK_PAGEDOWN, 0x5100},  {SDLK_INSERT, 0x5200},   {SDLK_DELETE, 0x5300},
      // Keys that put nothing in the BIOS keyboard buffer.
      {SDLK_LSHIFT, {}},        {SDLK_RSHIFT, {}},        {SDLK_LCTRL, {}},        {SDLK_RCTRL, {}},
      {SDLK_LALT, {}},          {SDLK_RALT, {}},          {SDLK_MODE, {}},         {SDLK_CAPSLOCK, {}},
      {SDLK_NUMLOCKCLEAR, {}},  {SDLK_SCROLLLOCK, {}},    {SDLK_LGUI, {}},         {SDLK_RGUI, {}},
      {SDLK_APPLICATION, {}},   {SDLK_MENU, {}},
      // Keys the PC's table lacks still end the intro: a printable character as
      // itself, anything else as Esc.
      {SDLK_HASH, uint16_t('#')}, {SDLK_VOLUMEUP, kEscKey}, {SDLK_KP_5, kEscKey},
  };
  // BiosKeyFor does not leave out the player's own keys: F11 gives 0x8500 here, while
  // PlayerActionFor calls it kFullscreen. Whoever handles a key press has to ask for the player's
  // action first.
  for (const Case& c : cases) EXPECT_EQ(BiosKeyFor(c.key), c.code) << SDL_GetKeyName(c.key);
}

// Every printable character's key puts that character in the buffer: the PC's
// code for a letter or a digit, the character alone for the rest.
TEST(Keys, EveryPrintableCharacterGivesItself) {
  for (SDL_Keycode key = '!'; key <= '~'; ++key) {
    std::optional<uint16_t> code = BiosKeyFor(key);
    ASSERT_TRUE(code) << char(key);
    EXPECT_EQ(*code & 0xFF, key) << char(key);
  }
}

TEST(Keys, ThePlayerKeepsItsOwnKeys) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    PlayerAction action;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_LALT, PlayerAction::kFullscreen}, {SDLK_RETURN, KMOD_RALT, PlayerAction::kFullscreen},
      {SDLK_F11, KMOD_NONE, PlayerAction::kFullscreen},    {SDLK_F12, KMOD_NONE, PlayerAction::kScreenshot},
      {SDLK_F10, KMOD_NONE, PlayerAction::kIntegerScale},    {SDLK_RETURN, KMOD_NONE, PlayerAction::kNone},
      {SDLK_PAUSE, KMOD_NONE, PlayerAction::kPause},       {SDLK_p, KMOD_NONE, PlayerAction::kPause},
      {SDLK_PERIOD, KMOD_NONE, PlayerAction::kStepFrame},  {SDLK_COMMA, KMOD_NONE, PlayerAction::kStepLine},
      {SDLK_F1, KMOD_NONE, PlayerAction::kNone},           {SDLK_a, KMOD_LALT, PlayerAction::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerActionFor(c.key, c.modifiers), c.action) << SDL_GetKeyName(c.key) << " with " << c.modifiers;
}

TEST(Keys, TheHelpNamesEachActionOnceWithAllItsKeys) {
  std::vector<std::string> lines = PlayerKeyLines();
  const char* starts[] = {"Alt+Enter or F11: ", "F12: ", "F10: ", "Pause or P: ", "period: ", "comma: "};
  ASSERT_EQ(lines.size(), std::size(starts));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
  EXPECT_EQ(PlayerKeyName(PlayerAction::kIntegerScale), "F10");
}

}  // namespace
