#include "player/window/screenshot.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>

#include "player/picture/frame_images.h"
#include "player/files/output_file.h"
#include "player/text/text_screen.h"

namespace {
std::string NextScreenshotName() {
  for (int n = 1;; ++n) {
    char name[32];
    snprintf(name, sizeof name, "dotwave-%04d.png", n);
    struct stat st;
    if (lstat(name, &st) != 0) return name;
  }
}

// Saves the picture that scaled makes at the screenshot's size.
void Save(int picture_width, const std::function<std::vector<uint8_t>(int width, int height)>& scaled) {
  const int width = std::max(kScreenshotMinWidth, picture_width);
  const int height = width * kPictureHeight / kPictureWidth;
  const std::string name = NextScreenshotName();
  std::string error;
  try {
    error = WritePngFile(name, width, height, scaled(width, height));
  } catch (const Interrupted&) {
    error = name + ": interrupted";  // the window closes next
  }
  if (error.empty()) fprintf(stderr, "dotwave: screenshot %s (%dx%d)\n", name.c_str(), width, height);
  else fprintf(stderr, "dotwave: screenshot not saved: %s\n", error.c_str());
}

}  // namespace

void SaveScreenshot(const std::vector<uint8_t>& scanlines, int picture_width) {
  Save(picture_width, [&](int width, int height) { return ScaleScanlines(scanlines, width, height); });
}

void SaveTextScreenshot(const std::vector<uint8_t>& image, int picture_width) {
  Save(picture_width, [&](int width, int height) { return ScaleTextScreen(image, width, height); });
}
