// Where the EXE holds its embedded blocks: in front of the program segment, each
// on a paragraph, in the order of EmbeddedBlock. The runtime finds them by it and
// the EXE writer puts them there.
#pragma once
#include <stdint.h>

#include "assets/asset_format.h"
#include "machine/hardware.h"

constexpr unsigned kExeBlockCount = 4;
constexpr uint32_t kExeBlockBytes[kExeBlockCount] = {kScrollTextBytes, kBackgroundBytes, kFontBytes, kCreditsBytes};

// The paragraphs from the first block's start to block n's; n = kExeBlockCount
// gives all of them, up to the program segment.
constexpr uint16_t ExeBlockParagraph(unsigned n) {
  uint32_t paragraphs = 0;
  for (unsigned k = 0; k < n; ++k) paragraphs += ParagraphsFor(kExeBlockBytes[k]);
  return uint16_t(paragraphs);
}
