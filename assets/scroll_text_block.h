// The scroll text block from its source, the text a person wrote: make_assets
// makes dotwave's own with it, and a made intro's scroll.txt goes through it too.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

// The block (kScrollTextBytes) for the UTF-8 text source, or an error line
// naming file, and the line and column where there is one. The rules:
//   - a line end (LF, CR LF or a lone CR) is a space; a byte order mark at the
//     start is skipped;
//   - small letters become capitals (a-z, and æ ø å as Æ Ø Å);
//   - an apostrophe (' or ’) is stored as the underscore, whose cell shows it;
//   - any other character the font does not show is refused;
//   - spaces and line ends at the end are dropped: the text starts again right
//     after its last letter (begin it with spaces for a gap);
//   - nothing left is refused as empty, and more than kScrollTextMaxLength
//     characters as too long.
// The text is stored as the intro reads it: each code plus ScrambleOffset, then
// end markers to the end of the block.
std::string MakeScrollTextBlock(std::string_view source, std::string_view file, std::vector<uint8_t>& block);

// The characters the font shows, as the messages and the docs list them.
std::string FontShowsList();
