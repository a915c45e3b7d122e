// A made intro: dotwave's program with a person's own scroll text, credits and
// picture. Reading a source folder fills this in; the writer turns it into
// NAME.EXE and its DOS release. A part left empty stays dotwave's own.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/asset_format.h"

struct MadeIntro {
  std::string name;                                  // the DOS name: capitals and digits, at most 8
  std::optional<std::vector<uint8_t>> scroll_text;   // the ScrollText block as stored (kScrollTextBytes), or dotwave's own
  std::optional<std::vector<uint8_t>> background;    // the BackgroundPicture block (kBackgroundBytes), or dotwave's own
  std::optional<std::vector<std::string>> credits;   // the lines in code page 865, as printed, or dotwave's own
};

// The longest DOS name a made intro's program may have (NAME.EXE).
constexpr unsigned kMadeNameMaxLength = 8;
