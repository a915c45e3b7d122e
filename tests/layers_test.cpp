// The folders stand in layers (docs/developers.md): each includes only the folders
// below it, and the player's rooms likewise. Read from the sources' own #include
// lines, so that a new include that runs up, across between the two machines, or
// round in a circle, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using Folders = std::set<std::string>;
const Folders kIntro = {"machine", "assets", "colour", "effects", "engine"};
const Folders kPlayerBase = {"machine", "assets", "colour", "effects", "engine", "pc", "png", "maker"};

Folders With(Folders folders, const Folders& more) {
  folders.insert(more.begin(), more.end());
  return folders;
}

// The project folders each folder's sources may include, besides its own. A room
// of the player is a folder of its own here.
const std::map<std::string, Folders> kMayInclude = {
    {"machine", {}},
    {"png", {}},
    {"assets", {"machine", "png"}},
    {"colour", {"machine", "assets"}},
    {"effects", {"machine", "assets"}},
    {"engine", {"machine", "assets", "colour", "effects"}},
    {"pc", {"machine"}},
    {"dos", kIntro},
    {"release", {"machine", "assets", "effects"}},
    {"maker", {"machine", "assets", "png", "dos", "release"}},
    {"player/files", {"png"}},
    {"player/picture", {"machine", "pc"}},
    {"player/text", {"machine", "assets", "pc", "player/picture"}},
    {"player/session", With(kPlayerBase, {"player/picture", "player/text"})},
    {"player/record", With(kPlayerBase, {"player/files", "player/picture", "player/text", "player/session"})},
    {"player/video",
     With(kPlayerBase, {"player/files", "player/picture", "player/text", "player/session", "player/record"})},
    {"player/window",
     With(kPlayerBase, {"player/files", "player/picture", "player/text", "player/session", "player/record"})},
    {"player/cli", With(kPlayerBase, {"player/files", "player/picture", "player/text", "player/session",
                                      "player/record", "player/window"})},
    {"player", With(kPlayerBase, {"player/files", "player/picture", "player/text", "player/session",
                                  "player/record", "player/window", "player/cli"})},
    {"web", With(kPlayerBase, {"player/picture", "player/text", "player/session"})},
};

// The folder of kMayInclude that a path stands in: the longest one it begins with.
std::string FolderOf(const std::string& path) {
  std::string best;
  for (const auto& entry : kMayInclude) {
    const std::string& folder = entry.first;
    if (path.compare(0, folder.size() + 1, folder + "/") == 0 && folder.size() > best.size()) best = folder;
  }
  return best;
}

TEST(Layers, EachFolderIncludesOnlyTheLayersBelowIt) {
  const std::regex include_line(R"(^\s*#\s*include\s*"([A-Za-z_/]+)/[A-Za-z_0-9.]+")");
  std::set<std::string> folders_read;
  for (const auto& [top, allowed] : kMayInclude) {
    if (top.find('/') != std::string::npos) continue;  // a room, read with its folder
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / top)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".S") continue;
      const std::string file = fs::relative(entry.path(), SOURCE_DIR).string();
      const std::string folder = FolderOf(file);
      ASSERT_FALSE(folder.empty()) << file << " stands in no folder of the layers";
      folders_read.insert(folder);
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string used = FolderOf(std::string(m[1]) + "/x");
        if (used == folder) continue;
        EXPECT_TRUE(kMayInclude.at(folder).count(used))
            << file << ":" << number << " includes " << m[1] << "/, which does not stand below " << folder << "/";
      }
    }
  }
  // Every folder of the table was read, the rooms of the player included.
  EXPECT_EQ(folders_read.size(), kMayInclude.size());
}

// The devices of the simulated PC, as pc::Machine declares them: its public
// members of a class of their own, its configuration apart.
std::set<std::string> MachineDevices() {
  std::ifstream in(fs::path(SOURCE_DIR) / "pc/machine.h");
  const std::regex member(R"(^  ([A-Z]\w*) ([a-z]\w*)(\{[^}]*\})?;$)");
  std::set<std::string> devices;
  bool in_machine = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "class Machine {") in_machine = true;
    else if (line == " private:") in_machine = false;
    std::smatch m;
    if (in_machine && std::regex_match(line, m, member) && m[2] != "config") devices.insert(m[2]);
  }
  return devices;
}

// The front ends (the window, recording, the command line, the page) reach the
// simulated PC only through the session's verbs: none names the machine, asks the
// session for it, or uses one of its devices.
TEST(Layers, FrontEndsReachTheSimulatedPcOnlyThroughTheSession) {
  const std::set<std::string> devices = MachineDevices();
  ASSERT_TRUE(devices.count("keyboard") && devices.count("vga") && devices.count("bios") && devices.count("memory"))
      << "pc::Machine's devices read from pc/machine.h";
  std::string names;
  for (const std::string& device : devices) names += (names.empty() ? "" : "|") + device;
  const std::regex past_the_session(R"(\bpc::Machine\b|\bmachine\(\)|(\.|->)()" + names + R"()\s*\.)");
  const std::set<std::string> front_ends = {"player", "player/window", "player/record", "player/cli", "player/files", "web"};
  int files = 0;
  for (const char* top : {"player", "web"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / top)) {
      const std::string ext = entry.path().extension().string();
      const std::string file = fs::relative(entry.path(), SOURCE_DIR).string();
      if ((ext != ".h" && ext != ".cpp") || !front_ends.count(FolderOf(file))) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        std::smatch m;
        EXPECT_FALSE(std::regex_search(code, m, past_the_session))
            << file << ":" << number << " reaches the simulated PC past the session: " << m[0];
      }
    }
  EXPECT_GT(files, 20) << "the front ends' sources read";
}

// The player's rooms share its code out: none holds more than a third of its lines,
// so that none grows into the pile that the rooms replaced.
TEST(Layers, NoRoomOfThePlayerHoldsMoreThanAThird) {
  std::map<std::string, size_t> lines;
  size_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / "player")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    size_t count = 0;
    for (std::string line; std::getline(in, line);) ++count;
    lines[FolderOf(fs::relative(entry.path(), SOURCE_DIR).string())] += count;
    total += count;
  }
  ASSERT_GT(total, 0u);
  for (const auto& [room, count] : lines)
    EXPECT_LE(3 * count, total) << room << "/ holds " << count << " of the player's " << total << " lines";
}

}  // namespace
