// The DOS build's last step: make_exe refuses a program too short to hold its own
// segment size, as a link of an empty object gives, and writes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/test_support.h"

TEST(MakeExe, RefusesAProgramTooShortForItsSegmentSize) {
  const std::string make_exe = std::string(BUILD_DIR) + "/make_exe";
  if (!std::ifstream(make_exe)) GTEST_SKIP() << "no DOS build here (it needs clang and lld)";
  const std::string dir = testing::TempDir() + "/make_exe";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  // The segment size is the word at offset 2: four bytes are the least.
  for (int bytes : {0, 1, 3}) {
    const std::string program = dir + "/PROGRAM.bin", exe = dir + "/PROGRAM.EXE";
    std::ofstream(program, std::ios::binary) << std::string(bytes, '\0');
    CommandResult r = RunCommand(make_exe + " " + program + " " + exe);
    EXPECT_EQ(r.code, 1) << bytes << " bytes: " << r.output;
    EXPECT_NE(r.output.find("too few for a program"), std::string::npos) << bytes << " bytes: " << r.output;
    EXPECT_FALSE(std::ifstream(exe)) << bytes << " bytes";
  }
}
