// What the window spares SDL's start: no compose table, no session bus started for
// it; a table or a bus that the environment names kept as it is.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "player/window/desktop.h"

namespace {

// An environment variable as it was, put back when the test is done with it.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = getenv(name)) value_ = value;
  }
  ~SavedVariable() {
    if (value_) setenv(name_, value_->c_str(), 1);
    else unsetenv(name_);
  }
  void Set(const std::optional<std::string>& value) {
    if (value) setenv(name_, value->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

std::optional<std::string> Variable(const char* name) {
  const char* value = getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A folder holding a listening socket named "bus", as a user's runtime folder holds
// the session bus's.
std::string RuntimeFolderWithBus() {
  const std::string folder = testing::TempDir() + "/runtime_with_bus";
  mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/bus";
  unlink(path.c_str());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  close(fd);
  return folder;
}

std::string RuntimeFolderWithoutBus() {
  const std::string folder = testing::TempDir() + "/runtime_without_bus";
  mkdir(folder.c_str(), 0700);
  return folder;
}

}  // namespace

TEST(Desktop, SparesSdlTheComposeTableAndAStartedBusUnlessTheEnvironmentNamesThem) {
  struct Case {
    const char* what;
    std::optional<std::string> compose, bus, runtime;
    std::optional<std::string> compose_after, bus_after;
  };
  const std::string with_bus = RuntimeFolderWithBus(), without_bus = RuntimeFolderWithoutBus();
  const Case cases[] = {
      {"nothing named", std::nullopt, std::nullopt, std::nullopt, "/dev/null", "disabled:"},
      {"a runtime folder with no bus", std::nullopt, std::nullopt, without_bus, "/dev/null", "disabled:"},
      {"the runtime folder's bus", std::nullopt, std::nullopt, with_bus, "/dev/null", std::nullopt},
      {"a bus address", std::nullopt, "unix:path=/run/user/1000/bus", std::nullopt, "/dev/null",
       "unix:path=/run/user/1000/bus"},
      {"a compose table", "/home/someone/.XCompose", std::nullopt, with_bus, "/home/someone/.XCompose", std::nullopt},
  };
  SavedVariable compose("XCOMPOSEFILE"), bus("DBUS_SESSION_BUS_ADDRESS"), runtime("XDG_RUNTIME_DIR");
  for (const Case& c : cases) {
    compose.Set(c.compose);
    bus.Set(c.bus);
    runtime.Set(c.runtime);
    SpareUnusedDesktopServices();
    EXPECT_EQ(Variable("XCOMPOSEFILE"), c.compose_after) << c.what;
    EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), c.bus_after) << c.what;
  }
}
