// An animated GIF of RGB frames. Each frame after the first is stored as the
// rectangle that changed, each with an exact colour table of its own (the intro's
// frames use fewer than 256 colours, colour 1's bars included); inside the
// rectangle, pixels that did not change are transparent where that makes the
// frame smaller. Every frame shows exactly the picture it was given.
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
  struct Rect {
    int x, y, width, height;
  };
  enum class Encoded { kDone, kTooManyColours, kFailed };
  // Encodes the rectangle of rgb into the bytes waiting for the file, unchanged
  // pixels transparent or not.
  Encoded Encode(const std::vector<uint8_t>& rgb, const Rect& rect, bool transparent, int delay_centiseconds);
  std::string Flush();
  static int Collect(GifFileType* gif, const uint8_t* bytes, int length);

  GifFileType* gif_ = nullptr;
  int fd_ = -1;
  int width_ = 0, height_ = 0;
  std::string path_;
  std::vector<uint8_t> pending_;   // encoded, not yet written
  std::vector<uint8_t> previous_;  // the picture the GIF shows so far
};
