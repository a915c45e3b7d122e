// An animated GIF of RGB frames. Each frame after the first is stored as the
// rectangle that changed, each with an exact colour table of its own (the intro's
// frames use fewer than 256 colours, colour 1's bars included); inside the
// rectangle, pixels that did not change are transparent where that makes the
// frame smaller. Every frame shows exactly the picture it was given.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "player/output_file.h"
#include "player/recording.h"

struct GifFileType;

// A GIF shows every second frame of a recording: browsers slow down delays below
// 2/100 s.
constexpr int kGifFrameStep = 2;
// GIF delays, in hundredths of a second, that keep a GIF showing every second
// frame at the intro's speed: frame j starts at j x 2 / 70.09 s, rounded.
int GifDelay(int j);

bool IsGifFile(const std::string& name);
std::unique_ptr<Recording> MakeGifRecording(const Options& options, int width, int height);

class GifWriter : public Recording {
 public:
  // A GIF of width x height pictures, to be written at path.
  GifWriter(const std::string& path, int width, int height);
  ~GifWriter() override;
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  std::string Open() override;
  std::string Add(int index, int number, std::vector<uint8_t> scanlines) override;
  std::string Finish() override;
  std::string Abandon() override;
  std::string AddFrame(const std::vector<uint8_t>& rgb, int delay_centiseconds);

 private:
  struct Rect {
    int x, y, width, height;
  };
  enum class Encoded { kDone, kTooManyColours, kFailed };
  // Encodes the rectangle of rgb into the bytes waiting for the file, unchanged
  // pixels transparent or not.
  Encoded Encode(const std::vector<uint8_t>& rgb, const Rect& rect, bool transparent, int delay_centiseconds);
  std::string Flush();
  std::string Close();
  static int Collect(GifFileType* gif, const uint8_t* bytes, int length);

  PendingFile file_;
  GifFileType* gif_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
  std::vector<uint8_t> pending_;   // encoded, not yet written
  std::vector<uint8_t> previous_;  // the picture the GIF shows so far
};
