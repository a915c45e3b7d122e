// The credits block: the lines it is made from come back from it, the intro prints
// them as they stand, and lines past its limits are refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "assets/asset_format.h"
#include "assets/credits_block.h"
#include "assets/embedded_assets.h"
#include "machine/hardware.h"
#include "tests/test_support.h"

namespace {

// n lines, each columns wide, of the printable code page 865 bytes in turn (the
// national letters above 127 among them).
std::vector<std::string> FullLines(unsigned n, unsigned columns) {
  std::vector<std::string> lines;
  // Carries on from line to line instead of starting again, so 23 lines of 79 (1817 characters) go
  // through all 224 values from 32 to 255.
  uint8_t next = ' ';
  for (unsigned l = 0; l < n; ++l) {
    std::string line;
    for (unsigned c = 0; c < columns; ++c) {
      line += char(next);
      // Goes back to the space after 0xFF; a plain wrap to 0 would bring in control characters,
      // which the block refuses.
      next = next == 0xFF ? ' ' : uint8_t(next + 1);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> PrintedCredits(const std::vector<uint8_t>& block) {
  SessionConfig c;
  // A short run is enough, as the credits are read from the text screen after it ends.
  c.frames = 3;
  c.image = EmbeddedProgramImage();
  c.image.credits = block;
  Session s(c);
  EXPECT_EQ(s.Run(), 0);
  std::vector<std::string> screen = s.TextScreen();
  // The cursor's row serves as the count of printed lines: no credits must leave it on row 0 and
  // give an empty list, while closing empty lines still count.
  screen.resize(s.machine().memory.Read8(kBiosDataSegment, kBdaCursorRow));  // the empty rows the cursor passed
  return screen;
}

TEST(CreditsBlock, TheShippedBlockHoldsTheShippedLines) {
  EXPECT_EQ(sizeof kEmbeddedCredits, kCreditsBytes);
  EXPECT_EQ(std::vector<uint8_t>(kEmbeddedCredits, kEmbeddedCredits + kCreditsBytes),
            MakeCreditsBlock(ShippedCreditsLines()));
  std::vector<std::string> lines = CreditsBlockLines(kEmbeddedCredits);
  // Stops the test here on a wrong count, before lines up to index 7 are read.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines, ShippedCreditsLines());
  EXPECT_EQ(lines[0], "Parallax are: Tinman, Vortex and Halcyon");
  for (int empty : {1, 3, 7}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
}

TEST(CreditsBlock, LinesComeBackAndTheIntroPrintsThemAsTheyStand) {
  // No lines and one empty line are separate cases, as the block must keep them apart. The last
  // case fills both limits at once.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", "", "ONE LINE BETWEEN EMPTY ONES", ""},
      {"Gr\x9B" "nn f\x86r, bl\x86 \x91nder", "~\x7F"},
      FullLines(kCreditsMaxLines, kCreditsMaxColumns),
  };
  for (const auto& lines : cases) {
    std::vector<uint8_t> block = MakeCreditsBlock(lines);
    // The size is the same for no lines as for a full block.
    ASSERT_EQ(block.size(), kCreditsBytes);
    EXPECT_EQ(CreditsBlockLines(block), lines) << lines.size() << " lines";
    EXPECT_EQ(PrintedCredits(block), lines) << lines.size() << " lines";
  }
}

TEST(CreditsBlock, RefusesWhatDoesNotFitOrIsNoCharacter) {
  // The limits are passed by just one, and 31 is the last value below the space. The string with a
  // zero byte needs its length given, or it would end after "A". In the 80-column case both lines
  // are too long, and the first is named.
  struct Case {
    std::vector<std::string> lines;
    std::string says;
  } cases[] = {
      {FullLines(kCreditsMaxLines + 1, 1), "the credits have 24 lines; at most 23 fit"},
      {FullLines(2, kCreditsMaxColumns + 1), "credits line 1 has 80 characters; at most 79 fit"},
      {{"", "A\nB"}, "credits line 2 holds the control character 10"},
      {{std::string("A\0B", 3)}, "credits line 1 holds the control character 0"},
      {{"TAB\there"}, "credits line 1 holds the control character 9"},
      {{"\x1F"}, "credits line 1 holds the control character 31"},
  };
  for (const Case& c : cases) {
    try {
      MakeCreditsBlock(c.lines);
      // Reached only if nothing was thrown; an exception of another type passes the catch and
      // fails the test too.
      ADD_FAILURE() << "taken: " << c.says;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.says);
    }
  }
}

}  // namespace
