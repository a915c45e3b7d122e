// Where F12's screenshots go: the folder given, else the pictures folder that the
// desktop's user-dirs.dirs names when it is there, else the home folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "player/window/screenshot.h"
#include "tests/test_support.h"

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* was = getenv(name)) was_ = was;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (was_) setenv(name_, was_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

}  // namespace

TEST(Screenshots, GoWhereTheDesktopKeepsPictures) {
  const std::string dir = testing::TempDir() + "/screenshot_folders";
  struct Case {
    const char* what;
    std::string dirs;         // user-dirs.dirs in ~/.config, or none when empty
    std::string other_dirs;   // user-dirs.dirs in XDG_CONFIG_HOME, which is set when this is not empty
    std::string made;         // a folder made under the home first, or none
    std::string given;        // --screenshot-dir
    std::string expected;     // under the home folder, $HOME standing for it
  } cases[] = {
      {"the pictures folder", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "",
       "Pictures", "", "$HOME/Pictures"},
      {"a pictures folder that is not there", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "", "", "", "$HOME"},
      {"no user-dirs.dirs", "", "", "Pictures", "", "$HOME"},
      {"a comment and a path of its own", "# XDG_PICTURES_DIR=\"$HOME/Nope\"\nXDG_PICTURES_DIR=\"$HOME/elsewhere/pics\"\n",
       "", "elsewhere/pics", "", "$HOME/elsewhere/pics"},
      {"XDG_CONFIG_HOME's own", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "Bilder", "", "$HOME/Bilder"},
      {"a folder given", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "", "Pictures", "/somewhere/given", "/somewhere/given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string home = dir + "/home";
    RunCommand("rm -rf " + dir + " && mkdir -p " + home + "/.config " + dir + "/config");
    if (!c.made.empty()) RunCommand("mkdir -p " + home + "/" + c.made);
    if (!c.dirs.empty()) std::ofstream(home + "/.config/user-dirs.dirs") << c.dirs;
    if (!c.other_dirs.empty()) std::ofstream(dir + "/config/user-dirs.dirs") << c.other_dirs;
    EnvironmentVariable home_variable("HOME", home);
    EnvironmentVariable config("XDG_CONFIG_HOME",
                               c.other_dirs.empty() ? std::nullopt : std::optional<std::string>(dir + "/config"));
    std::string expected = c.expected;
    if (expected.rfind("$HOME", 0) == 0) expected = home + expected.substr(5);
    EXPECT_EQ(ScreenshotFolder(c.given), expected);
  }
}
