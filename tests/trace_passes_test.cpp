// The wave motion trace, pass by pass.
#include <gtest/gtest.h>

#include "tests/player_support.h"

// Holds four lines of a 108-pass trace to their exact text, before and after the last column
// wraps.
TEST(TracePasses, PrintsTheWaveMotionPassByPass) {
  CommandResult r = RunDotwave("--trace-passes 108");
  ASSERT_EQ(r.code, 0);
  std::vector<std::string> lines = Lines(r.output);
  ASSERT_EQ(lines.size(), 108u);
  EXPECT_EQ(lines[0], "1 8024 1880 0.0590000");
  EXPECT_EQ(lines[4], "5 9534 2280 0.2950000");
  // Each pass adds 0.059, wrapping at two pi: 107 * 0.059 = 6.313, less 6.2831853, leaves
  // 0.0298147.
  EXPECT_EQ(lines[106], "107 7873 1800 0.0298147");
  EXPECT_EQ(lines[107], "108 8175 1920 0.0888147");
}
