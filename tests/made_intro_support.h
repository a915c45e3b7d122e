// An invented made intro for the tests: another scroll text, other credits and
// another picture than dotwave's, each of the intro's own formats.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "assets/asset_format.h"
#include "assets/embedded_assets.h"
#include "maker/made_intro.h"

// The scroll text block for text, in the characters the font shows.
inline std::vector<uint8_t> ScrollTextBlock(const std::string& text) {
  std::vector<uint8_t> block(kScrollTextBytes, ScrambleOffset);  // end markers after the text
  for (size_t i = 0; i < text.size(); ++i) block[i] = uint8_t(uint8_t(text[i]) + ScrambleOffset);
  return block;
}

// A picture of rings and stripes in the gradient's entries, behind dotwave's own
// header and palette, which the intro does not read.
inline std::vector<uint8_t> InventedBackground() {
  std::vector<uint8_t> block(kEmbeddedBackground, kEmbeddedBackground + kPicturePixelsAt);
  const unsigned shades = kGradientLastEntry - kGradientFirstEntry + 1;
  for (unsigned y = 0; y < kBackgroundHeight; ++y)
    for (unsigned x = 0; x < kBackgroundWidth; ++x) {
      int dx = int(x) - 200, dy = int(y) - 80;
      unsigned ring = unsigned(dx * dx + dy * dy) / 180, stripe = (x + 2 * y) / 24;
      block.push_back(uint8_t(kGradientFirstEntry + (ring % 2 ? ring : stripe) % shades));
    }
  return block;
}

inline MadeIntro InventedIntro() {
  MadeIntro m;
  m.name = "INVITE";
  m.scroll_text = ScrollTextBlock(
      "YOU ARE INVITED TO THE GLASSWORKS PARTY IN HAVBERG, 14 TO 16 MARCH!  BRING YOUR 386, A VGA AND "
      "A FRIEND: COMPOS FOR INTROS, MUSIC AND PIXELS (32X22 LETTERS WELCOME)...  SEE YOU THERE!    ");
  m.background = InventedBackground();
  // As many lines as the credits take, the first and the last as wide: the prompt
  // that follows finds its two rows, and no line wraps.
  m.credits = std::vector<std::string>{
      std::string(kCreditsMaxColumns, '\xCD'),  // a double rule, in code page 865's box drawing
      "The Glassworks Party invites you",
      "",
      "Lasse Fj\x9Brtoft and Kari \x92rholm, Havberg 1, 4455 Glassvik",
      "",
  };
  while (m.credits->size() + 1 < kCreditsMaxLines) m.credits->push_back("");
  m.credits->push_back("Made with dotwave" + std::string(kCreditsMaxColumns - 17, '.'));
  return m;
}
