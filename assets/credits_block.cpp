/*
 * Turns credits lines into the fixed-size block and back. The shipped lines are joined from the
 * settings in credits.h, and MakeCreditsBlock checks them like any others, since a long setting
 * can push a line past the limit. CreditsBlockLines undoes the packing by looking for the same two
 * end codes.
 */
#include "assets/credits_block.h"

#include <stdexcept>

#include "assets/asset_format.h"
#include "assets/credits.h"

namespace {
// Below the space: the control characters, which a credits line may not hold.
constexpr uint8_t kFirstPrintable = ' ';
}  // namespace

std::vector<std::string> ShippedCreditsLines() {
  return {
      GROUP_NAME " are: " FIRST_HANDLE ", " SECOND_HANDLE " and " THIRD_HANDLE,
      "",
      "E-MAIL address(" THIRD_HANDLE "): " CONTACT_EMAIL,
      "",
      "For joining or giving us free disks:",
      SECOND_HANDLE " of " GROUP_NAME ", " SECOND_MEMBER_NAME ", " SECOND_MEMBER_STREET ", " SECOND_MEMBER_TOWN
                    ", " SECOND_MEMBER_COUNTRY,
      FIRST_HANDLE " of " GROUP_NAME ", " FIRST_MEMBER_NAME ", " FIRST_MEMBER_STREET ", " FIRST_MEMBER_TOWN
                   ", " FIRST_MEMBER_COUNTRY,
      "",
  };
}

std::vector<uint8_t> MakeCreditsBlock(const std::vector<std::string>& lines) {
  if (lines.size() > kCreditsMaxLines)
    throw std::invalid_argument("the credits have " + std::to_string(lines.size()) + " lines; at most " +
                                std::to_string(kCreditsMaxLines) + " fit");
  std::vector<uint8_t> block;
  block.reserve(kCreditsBytes);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.size() > kCreditsMaxColumns)
      throw std::invalid_argument("credits line " + std::to_string(n + 1) + " has " + std::to_string(line.size()) +
                                  " characters; at most " + std::to_string(kCreditsMaxColumns) + " fit");
    for (char c : line) {
      // The cast matters where char is signed: 0x9B would be negative there and be refused as a
      // control character. This check also keeps both end codes out of the text.
      if (uint8_t(c) < kFirstPrintable)
        throw std::invalid_argument("credits line " + std::to_string(n + 1) + " holds the control character " +
                                    std::to_string(uint8_t(c)));
      block.push_back(uint8_t(c));
    }
    block.push_back(kCreditsLineEnd);
  }
  // Pads to the full size. Even 23 lines of 79 characters take 23 * 80 = 1840 of the 1841 bytes,
  // so one kCreditsEnd is always left.
  block.resize(kCreditsBytes, kCreditsEnd);
  return block;
}

std::vector<std::string> CreditsBlockLines(std::span<const uint8_t> block) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t c : block) {
    if (c == kCreditsEnd) break;
    if (c == kCreditsLineEnd) {
      lines.push_back(line);
      line.clear();
    } else {
      // Characters reach the result only once their kCreditsLineEnd comes; an unfinished last line
      // is dropped.
      line += char(c);
    }
  }
  return lines;
}
