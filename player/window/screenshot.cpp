/*
 * Picks the folder for screenshots and writes the shown picture there as a PNG. Both save
 * functions hand one shared routine a callback that scales their pixels, so size, file name and
 * message come about the same way for a frame and for the text screen. The outcome, good or bad,
 * goes to stderr and back to the caller.
 */
#include "player/window/screenshot.h"

#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/text/text_screen.h"

namespace {

// The desktop's names for its folders, as xdg-user-dirs writes them: lines of
// NAME="$HOME/path" or NAME="/path".
constexpr char kUserDirsFile[] = "user-dirs.dirs";
constexpr char kConfigFolder[] = ".config";
constexpr char kPicturesName[] = "XDG_PICTURES_DIR";
constexpr char kHomeWord[] = "$HOME";

// An empty HOME counts as unset; the account's own entry comes next, the current folder last.
std::string HomeFolder() {
  if (const char* home = getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The pictures folder that user-dirs.dirs names, or an empty string.
std::string PicturesFolder(const std::string& home) {
  const char* config = getenv("XDG_CONFIG_HOME");
  // A file that cannot be opened yields no lines, so the result is then empty.
  std::ifstream dirs((config && *config ? std::string(config) : home + "/" + kConfigFolder) + "/" + kUserDirsFile);
  const std::string start = std::string(kPicturesName) + "=\"";
  for (std::string line; std::getline(dirs, line);) {
    // The size test keeps a line that stops right after NAME=" from passing its opening quote off
    // as the closing one.
    if (line.rfind(start, 0) != 0 || line.size() < start.size() + 1 || line.back() != '"') continue;
    std::string path = line.substr(start.size(), line.size() - start.size() - 1);
    if (path.rfind(kHomeWord, 0) == 0) path = home + path.substr(strlen(kHomeWord));
    return path;
  }
  return "";
}

std::string NextScreenshotPath(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Counts from 1 each time, so gaps are filled: with 0001 and 0003 present, 0002 is next. lstat
  // makes a dangling link count as taken; any failure of it counts as free, which leaves a missing
  // folder for the write to meet.
  for (int n = 1;; ++n) {
    char name[32];
    snprintf(name, sizeof name, "/dotwave-%04d.png", n);
    struct stat st;
    if (lstat((folder + name).c_str(), &st) != 0) return folder + name;
  }
}

// Saves the picture that scaled makes at the screenshot's size.
Notice Save(const std::string& folder, int picture_width,
                 const std::function<std::vector<uint8_t>(int width, int height)>& scaled) {
  const int width = std::max(kScreenshotMinWidth, picture_width);
  // Multiplied before dividing, to keep whole numbers exact: 640 gives 480.
  const int height = width * kPictureHeight / kPictureWidth;
  const std::string path = NextScreenshotPath(folder);
  std::string error;
  try {
    error = WritePngFile(path, width, height, scaled(width, height));
  } catch (const Interrupted&) {
    error = path + ": interrupted";  // the window closes next
  }
  const std::string said = error.empty() ? "screenshot " + path + " (" + std::to_string(width) + "x" +
                                               std::to_string(height) + ")"
                                         : "screenshot not saved: " + error;
  fprintf(stderr, "dotwave: %s\n", said.c_str());
  return Notice{said, path};
}

}  // namespace

std::string ScreenshotFolder(const std::string& given) {
  if (!given.empty()) return given;
  const std::string home = HomeFolder();
  const std::string pictures = PicturesFolder(home);
  // A pictures folder that is named but absent gives way to home; a given folder is returned
  // unchecked.
  return !pictures.empty() && IsFolder(pictures) ? pictures : home;
}

Notice SaveScreenshot(const std::string& folder, const std::vector<uint8_t>& scanlines, int picture_width) {
  return Save(folder, picture_width, [&](int width, int height) { return ScaleScanlines(scanlines, width, height); });
}

Notice SaveTextScreenshot(const std::string& folder, const std::vector<uint8_t>& image, int picture_width) {
  return Save(folder, picture_width, [&](int width, int height) { return ScaleTextScreen(image, width, height); });
}
