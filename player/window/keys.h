// The window's keys: those the player keeps for itself, and those it gives the
// simulated BIOS, as a PC keyboard would.
#pragma once
#include <SDL_keycode.h>
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

// What the player does with one of its own keys; these never reach the intro.
enum class PlayerAction { kNone, kFullscreen, kScreenshot, kIntegerScale, kPause, kStepFrame, kStepLine };

// The player's key for this key and its modifiers, or kNone.
PlayerAction PlayerActionFor(SDL_Keycode key, uint16_t modifiers);

// The first key the player keeps for an action, as the help names it ("F11").
std::string PlayerKeyName(PlayerAction action);
// The player's keys as the help and the manual list them, one line an action
// ("Alt+Enter or F11: ...").
std::vector<std::string> PlayerKeyLines();

// The BIOS key code (scan code and character) that a key puts in the keyboard
// buffer, or none for the keys that put nothing there on a PC: Shift, Ctrl, Alt,
// the lock keys, Super and Menu. Keys a PC keyboard lacks still end the intro.
std::optional<uint16_t> BiosKeyFor(SDL_Keycode key);
