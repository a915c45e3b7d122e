/*
 * Saves one frame's scanlines as a numbered PNG in the current directory and reports the result on
 * stderr.
 */
#include "player/screenshot.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "player/frame_images.h"
#include "player/output_file.h"

namespace {
std::string NextScreenshotName() {
  // The first name that lstat fails on is taken; lstat does not follow links, so a dangling link
  // still counts as a used name.
  for (int n = 1;; ++n) {
    char name[32];
    snprintf(name, sizeof name, "dotwave-%04d.png", n);
    struct stat st;
    if (lstat(name, &st) != 0) return name;
  }
}
}  // namespace

void SaveScreenshot(const std::vector<uint8_t>& scanlines, int picture_width) {
  const int width = std::max(kScreenshotMinWidth, picture_width);
  const int height = width * kPictureHeight / kPictureWidth;
  const std::string name = NextScreenshotName();
  std::string error = WritePngFile(name, width, height, ScaleScanlines(scanlines, width, height));
  if (error.empty()) fprintf(stderr, "dotwave: screenshot %s (%dx%d)\n", name.c_str(), width, height);
  else fprintf(stderr, "dotwave: screenshot not saved: %s\n", error.c_str());
}
