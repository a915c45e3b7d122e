// The folders stand in layers (the README's Layout): each includes only the folders
// below it. Read from the sources' own #include lines, so that a new include that
// runs up, or across between the two machines, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The project folders each folder's sources may include, besides its own.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"machine", {}},
    {"assets", {"machine", "png"}},
    {"colour", {"machine", "assets"}},
    {"effects", {"machine", "assets"}},
    {"engine", {"machine", "assets", "colour", "effects"}},
    {"pc", {"machine"}},
    {"dos", {"machine", "assets", "colour", "effects", "engine"}},
    {"maker", {"machine", "assets", "png"}},
};

TEST(Layers, EachFolderIncludesOnlyTheLayersBelowIt) {
  const std::regex include_line(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
  int files_read = 0;
  for (const auto& [folder, allowed] : kMayInclude) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".S") continue;
      ++files_read;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string used = m[1];
        if (used == folder) continue;
        EXPECT_TRUE(allowed.count(used))
            << fs::relative(entry.path(), SOURCE_DIR).string() << ":" << number << " includes " << used
            << "/, which does not stand below " << folder << "/";
      }
    }
  }
  EXPECT_GT(files_read, 30);
}

}  // namespace
