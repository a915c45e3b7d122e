// F12's screenshot: the picture the window shows, at 4:3 and sharp, in the folder
// where desktop users look for pictures.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "player/window/notice.h"

// The smallest screenshot's width: at 640x480 every scanline pair keeps at least
// one row of its own.
constexpr int kScreenshotMinWidth = 640;

// Where screenshots go: the folder given (--screenshot-dir), else the pictures
// folder that the desktop names (XDG_PICTURES_DIR in user-dirs.dirs, in
// XDG_CONFIG_HOME or ~/.config), when it is a folder, else the home folder.
std::string ScreenshotFolder(const std::string& given);

// Saves the frame's 320x400 RGB scanlines as a 4:3 PNG of the window's picture
// width (no smaller than the minimum) in folder, under the next free
// dotwave-NNNN.png name, and prints one line that names it, or says why it was
// not saved; returns that line and the file's path, for the window to show.
Notice SaveScreenshot(const std::string& folder, const std::vector<uint8_t>& scanlines, int picture_width);
// The same for the text screen's pixels (TextScreenImage), as the window shows them.
Notice SaveTextScreenshot(const std::string& folder, const std::vector<uint8_t>& image, int picture_width);
