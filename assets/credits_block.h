// The credits block (asset_format.h) from lines and back, and dotwave's own
// lines, made from the settings in credits.h. The build tool makes the shipped
// block with it, the maker a made intro's.
#pragma once
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

// The shipped credits: eight lines, code page 865.
std::vector<std::string> ShippedCreditsLines();

// The block for lines in code page 865, as the intro prints them. Throws
// std::invalid_argument for more than kCreditsMaxLines lines, a line longer than
// kCreditsMaxColumns, or a control character in a line.
std::vector<uint8_t> MakeCreditsBlock(const std::vector<std::string>& lines);

// The lines a block holds, as the intro reads them.
std::vector<std::string> CreditsBlockLines(std::span<const uint8_t> block);
