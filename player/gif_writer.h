// An animated GIF of the simulated PC's frames, scaled to a 4:3 picture. Each
// frame after the first is stored as the rectangle that changed, each with an
// exact colour table of its own (the intro's frames use fewer than 256 colours,
// colour 1's bars included), its unchanged pixels transparent. Every frame shows
// exactly the picture it was given. Frames are encoded side by side on worker
// threads and written in order.
#pragma once
#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "pc/vga.h"
#include "player/ordered_work.h"

class GifWriter {
 public:
  GifWriter() = default;
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  // Returns an error text, or an empty string.
  std::string Open(const std::string& path, int width, int height);
  // The frame as ScaleFrame shows it at the GIF's size. Returns the first error
  // met so far, or an empty string.
  std::string AddFrame(const pc::Frame& frame, int delay_centiseconds);
  // A picture of the GIF's size, 8-bit RGB, of at most 256 colours.
  std::string AddPicture(const std::vector<uint8_t>& rgb, int delay_centiseconds);
  std::string Close();

  // The bytes of one frame as the file stores them, or an error text.
  struct Encoded {
    std::vector<uint8_t> bytes;
    std::string error;
  };

 private:
  // Writes the frames that are encoded; with wait, waits for the oldest first.
  std::string WriteDone(bool wait);
  std::string Write(const std::vector<uint8_t>& bytes);
  // Hands the picture (made from frame, or from no frame) to the workers.
  void Encode(std::shared_ptr<const pc::Frame> frame, std::shared_ptr<const std::vector<uint32_t>> picture,
              int delay_centiseconds);

  int fd_ = -1;
  int width_ = 0, height_ = 0;
  std::string path_;
  std::string error_;
  // The picture the GIF shows so far, as 0x00RRGGBB pixels.
  std::shared_ptr<const std::vector<uint32_t>> previous_;
  std::unique_ptr<OrderedWork<Encoded>> work_;
};
