// The scripts beside the sources: run-dos.sh's window size for the display it
// opens on, and the player alone for run.sh.
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace {
const std::string kSourceDir = SOURCE_DIR;
}  // namespace

TEST(RunDos, WindowIsTheLargestFourByThreeThatLeavesRoomOnTheDisplay) {
  if (RunCommand("command -v Xvfb && command -v xrandr").code != 0)
    GTEST_SKIP() << "Xvfb or xrandr is not installed (tools/setup.sh installs them)";
  struct Case {
    const char* display;
    const char* window;
  };
  for (const Case& c : {Case{"1366x768", "920x690"}, Case{"1920x1080", "1296x972"}, Case{"1280x1024", "1152x864"},
                        Case{"800x600", "720x540"}}) {
    const std::string dir = testing::TempDir() + "/run_dos_window_" + c.display;
    // Xvfb writes its display's number once it accepts clients.
    CommandResult r = RunCommand("rm -rf " + dir + " && mkdir -p " + dir + " && cd " + dir +
                                 " && { Xvfb -noreset -displayfd 3 -screen 0 " + c.display +
                                 "x24 3>display >/dev/null 2>&1 & X=$!; }"
                                 " && for i in $(seq 1 120); do [ -s display ] && break; sleep 0.25; done"
                                 " && export DISPLAY=:$(tr -dc 0-9 < display) && " + kSourceDir +
                                 "/tools/dosbox-window-size; kill $X");
    EXPECT_EQ(r.output, std::string(c.window) + "\n") << c.display;
  }
}

// run.sh installs only the player's packages: the build must configure without
// the tests' and benchmarks' libraries, and then offer the player alone.
TEST(RunSh, ThePlayerConfiguresWithoutTheTestsLibraries) {
  const std::string dir = testing::TempDir() + "/player_build";
  CommandResult r = RunCommand("rm -rf " + dir + " && " CMAKE_COMMAND " -S " + kSourceDir + " -B " + dir +
                               " -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON 2>&1");
  ASSERT_EQ(r.code, 0) << r.output;
  CommandResult targets = RunCommand(CMAKE_COMMAND " --build " + dir + " --target help");
  ASSERT_EQ(targets.code, 0) << targets.output;
  EXPECT_NE(targets.output.find("... dotwave\n"), std::string::npos) << targets.output;
  EXPECT_NE(targets.output.find("... man_page\n"), std::string::npos) << targets.output;
  EXPECT_EQ(targets.output.find("... dotwave_tests\n"), std::string::npos) << targets.output;
}
