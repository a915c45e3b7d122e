// An animated GIF of the simulated PC's frames, scaled to a 4:3 picture. Each
// frame after the first is stored as the rectangle that changed, each with an
// exact colour table of its own (the intro's frames use fewer than 256 colours,
// colour 1's bars included), its unchanged pixels transparent. Every frame shows
// exactly the picture it was given. Frames are encoded side by side on worker
// threads and written in order.
#pragma once
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/vga.h"
#include "player/record/ordered_work.h"
#include "player/files/output_file.h"
#include "player/record/recording.h"

// A GIF shows every second frame of a recording at the intro's own rate:
// browsers slow down delays below 2/100 s, the shortest a GIF at --fps may have.
constexpr int kGifFrameStep = 2;
constexpr int kGifFastestFps = 50;
// GIF delays, in hundredths of a second, that keep a GIF showing frames_per_second
// on time: frame j starts at j / frames_per_second s, rounded (at the intro's own
// rate, every second frame: j x 2 / 70.09 s).
int GifDelay(int j, double frames_per_second);

bool IsGifFile(const std::string& name);
std::unique_ptr<Recording> MakeGifRecording(const Options& options, int width, int height);

class GifWriter : public Recording {
 public:
  // A GIF of width x height pictures, to be written at path; every second frame
  // given, or with fps every one, fps a second.
  GifWriter(const std::string& path, int width, int height, std::optional<int> fps);
  ~GifWriter() override;
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  std::string Open() override;
  // Every second frame, as AddFrame takes it.
  std::string Add(int index, int number, const Picture& picture) override;
  std::string Finish() override;
  std::string Abandon() override;
  // The frame as ScaleFrame shows it at the GIF's size. Returns the first error
  // met so far, or an empty string.
  std::string AddFrame(const pc::Frame& frame, int delay_centiseconds);
  // A picture of the GIF's size, 8-bit RGB, of at most 256 colours.
  std::string AddPicture(const std::vector<uint8_t>& rgb, int delay_centiseconds);

  // The bytes of one frame as the file stores them, or an error text.
  struct Encoded {
    std::vector<uint8_t> bytes;
    std::string error;
  };

 private:
  // Writes the frames that are encoded; with wait, waits for the oldest first.
  std::string WriteDone(bool wait);
  std::string Write(const std::vector<uint8_t>& bytes);
  std::string Close();
  // Hands the picture (made from frame, or from no frame) to the workers.
  void Encode(std::shared_ptr<const pc::Frame> frame, std::shared_ptr<const std::vector<uint32_t>> picture,
              int delay_centiseconds);

  PendingFile file_;
  int width_ = 0, height_ = 0;
  std::optional<int> fps_;
  std::string path_;
  std::string error_;
  // The picture the GIF shows so far, as 0x00RRGGBB pixels.
  std::shared_ptr<const std::vector<uint32_t>> previous_;
  std::unique_ptr<OrderedWork<Encoded>> work_;
};
