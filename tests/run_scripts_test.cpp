// The scripts beside the sources: run-dos.sh's window size for the display it
// opens on, and the player alone for run.sh.
#include <gtest/gtest.h>

#include "tests/player_support.h"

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

namespace {

// A start command's run with the machine's tools stood in for: dpkg says that
// nothing is installed (or everything), apt-get, cmake and dosbox write down how
// they were called (dosbox, and cmake's build with its recording steps, talking as
// they do; the build failing when asked), and the scripts run from a copy of the
// sources' scripts.
struct ScriptRun {
  std::string root, out, err, calls;
  int code;
};
constexpr const char* kBuildSays = "dotwave: recorded 1 frame of build/web/dotwave-preview.png";
ScriptRun RunStartCommand(const std::string& script, bool installed, bool build_fails = false) {
  // The scripts name their folder as pwd does (no doubled slash, no line end).
  std::string dir = RunCommand("cd " + testing::TempDir() + " && pwd").output;
  dir.pop_back();
  dir += "/start_command_" + script + (installed ? "_installed" : "_fresh") + (build_fails ? "_failing" : "");
  const std::string root = dir + "/root", bin = dir + "/bin";
  std::string setup = "rm -rf " + dir + " && mkdir -p " + root + "/tools " + bin + " && cp " + kSourceDir + "/" +
                      script + " " + root + " && cp " + kSourceDir + "/tools/setup.sh " + kSourceDir +
                      "/tools/dosbox-window-size " + root + "/tools && cd " + bin +
                      " && for t in bash dirname id nproc mktemp rm cat mkdir; do ln -s \"$(command -v $t)\" $t; done"
                      " && stub() { printf '#!/bin/bash\\n%s\\n' \"$2\" > $1 && chmod +x $1; }"
                      " && stub apt-get 'echo \"apt-get $*\" >> " + dir + "/calls.txt'"
                      " && stub sudo 'exec \"$@\"'"
                      // DOSBox says much on both outputs, when all goes well too.
                      " && stub dosbox 'echo \"dosbox $*\" >> " + dir + "/calls.txt; echo DOSBox version; echo CONFIG >&2'"
                      " && stub cmake 'echo \"cmake $*\" >> " + dir + "/calls.txt; "
                      "[ \"$1\" != --build ] || { mkdir -p \"$2/release\"; echo \"[100%] Built target dotwave\"; "
                      "echo \"" + kBuildSays + "\" >&2; exit " + (build_fails ? "1" : "0") + "; }'";
  if (installed)
    setup += " && stub dpkg 'exit 0' && stub node 'exit 0' && stub npm 'exit 0' && mkdir -p " + root +
             "/build && touch " + root + "/build/CMakeCache.txt";
  else
    setup += " && stub dpkg 'exit 1'";
  CommandResult made = RunCommand(setup);
  EXPECT_EQ(made.code, 0) << made.output;
  CommandResult r = RunCommand("cd " + dir + " && { env -i PATH=" + bin + " HOME=" + dir + " bash " + root + "/" +
                               script + " > out.txt 2> err.txt; }");
  return ScriptRun{root, Slurp(dir + "/out.txt"), Slurp(dir + "/err.txt"), Slurp(dir + "/calls.txt"), r.code};
}

bool HasWord(const std::string& line, const std::string& word) {
  return (" " + line + " ").find(" " + word + " ") != std::string::npos;
}

}  // namespace

// run-web.sh, release-dos.sh and run-dos.sh each install the packages of their
// own job and build its targets, none of the tests' or the other jobs'; they say
// in a line what they build (and in one more what they install first), and print
// only what they were asked for: the page's or the release's path.
TEST(StartCommands, EachInstallsAndBuildsOnlyWhatItsJobNeedsAndSaysItInALine) {
  struct Case {
    const char* script;
    const char* builds;
    std::vector<std::string> targets;
    std::vector<std::string> installs, leaves;  // packages
    std::string prints;                          // on standard output, after the root
  };
  const std::vector<std::string> tests_only = {"libgtest-dev", "libbenchmark-dev", "chromium", "xvfb", "evilwm"};
  const Case cases[] = {
      // Every job builds the player, which carries the DOS programs and the web page:
      // clang and emscripten with it.
      {"run-web.sh", "the web page", {"web_page", "web_preview"}, {"emscripten", "nodejs", "libsdl2-dev", "clang-14"},
       {"dosbox", "zip", "npm"}, "/build/web/dotwave.html\n"},
      {"release-dos.sh", "the DOS release", {"dos_release"}, {"clang-14", "lld-14", "llvm-14", "zip", "emscripten"},
       {"nodejs", "dosbox"}, "/build/release/dotwave-dos.zip\n"},
      {"run-dos.sh", "the DOS release", {"dos_release"}, {"clang-14", "lld-14", "zip", "dosbox", "emscripten"},
       {"nodejs"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptRun fresh = RunStartCommand(c.script, false);
    EXPECT_EQ(fresh.code, 0) << fresh.err;
    std::string build = "cmake --build " + fresh.root + "/build --target";
    for (const std::string& t : c.targets) build += " " + t;
    std::vector<std::string> calls = Lines(fresh.calls), said = Lines(fresh.err);
    std::string install;
    for (const std::string& call : calls)
      if (call.rfind("apt-get install", 0) == 0) install = call;
    for (const std::string& p : c.installs) EXPECT_TRUE(HasWord(install, p)) << p << " in: " << install;
    for (const std::string& p : c.leaves) EXPECT_FALSE(HasWord(install, p)) << p << " in: " << install;
    for (const std::string& p : tests_only) EXPECT_FALSE(HasWord(install, p)) << p << " in: " << install;
    size_t builds = 0;
    for (const std::string& call : calls) builds += call.rfind("cmake --build", 0) == 0;
    EXPECT_EQ(builds, 1u) << fresh.calls;
    EXPECT_NE(fresh.calls.find(build + " -j"), std::string::npos) << fresh.calls;
    ASSERT_EQ(said.size(), 2u) << fresh.err;
    EXPECT_EQ(said[0].rfind("dotwave: installing the ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(" Debian packages that "), std::string::npos) << said[0];
    EXPECT_EQ(said[1], "dotwave: configuring the build folder, build/, and building " + std::string(c.builds) + " in it");
    EXPECT_EQ(fresh.out, c.prints.empty() ? "" : fresh.root + c.prints);
    EXPECT_EQ(std::string(c.script) == "run-dos.sh", fresh.calls.find("dosbox -conf DOTWAVE.CONF") != std::string::npos)
        << fresh.calls;

    // Once everything is there: one line, and no install.
    ScriptRun again = RunStartCommand(c.script, true);
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.calls.find("apt-get"), std::string::npos) << again.calls;
    EXPECT_EQ(again.err, "dotwave: building " + std::string(c.builds) + " in build/\n");
    EXPECT_EQ(again.out, c.prints.empty() ? "" : again.root + c.prints);

    // A build that fails shows what it said, and the command goes no further.
    ScriptRun failed = RunStartCommand(c.script, true, true);
    EXPECT_NE(failed.code, 0);
    EXPECT_NE(failed.err.find(kBuildSays), std::string::npos) << failed.err;
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.calls.find("dosbox"), std::string::npos) << failed.calls;
  }
}
