// Keys as the browser names them (KeyboardEvent.key), as the simulated PC's
// keyboard gives them to the intro.
#pragma once
#include <stdint.h>

#include <string_view>

// The BIOS key code (scan code and character) for a browser key.
uint16_t BiosKeyForBrowserKey(std::string_view key);
