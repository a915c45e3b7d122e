// A recording of one frame as a PNG picture.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "player/files/output_file.h"
#include "player/record/recording.h"

bool IsPngFile(const std::string& name);
std::unique_ptr<Recording> MakePngFileRecording(const Options& options, int width, int height);

class PngFileWriter : public Recording {
 public:
  PngFileWriter(const std::string& path, int width, int height);
  std::string Open() override;
  // Ignores index and number, since one picture is the whole file; the pixels are encoded before
  // it returns, so nothing of the picture is kept.
  std::string Add(int index, int number, const Picture& picture) override;
  std::string Finish() override;
  std::string Abandon() override;

 private:
  PendingFile file_;
  // Add uses these both to scale the picture and to write it, so the two sizes agree.
  const int width_, height_;
};
