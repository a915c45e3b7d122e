// An animated GIF of RGB frames, each with an exact colour table of its own (the
// intro's frames use fewer than 256 colours, colour 1's bars included).
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

struct GifFileType;

class GifWriter {
 public:
  GifWriter() = default;
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  // Returns an error text, or an empty string.
  std::string Open(const std::string& path, int width, int height);
  std::string AddFrame(const std::vector<uint8_t>& rgb, int delay_centiseconds);
  std::string Close();

 private:
  GifFileType* gif_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
};
