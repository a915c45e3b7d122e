// What a recording writes, whatever its kind (a GIF, a video, a folder of PNG
// frames, one PNG): the recorder hands each kind the same pictures through this
// one interface, and each kind writes them through output_file's safe writing, so
// that nothing is under the name asked for until the whole recording is.
#pragma once
#include <stdint.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "pc/vga.h"
#include "player/session/options.h"

// The picture a recorded frame becomes: the frame as the beam drew it, which each
// kind scales to the recording's size, or a picture already of that size.
struct Picture {
  const pc::Frame* frame = nullptr;
  std::vector<uint8_t> rgb;  // width x height 8-bit RGB, when there is no frame
  // The picture at the recording's size, 8-bit RGB.
  std::vector<uint8_t> Rgb(int width, int height) const;
};

class Recording {
 public:
  virtual ~Recording() = default;
  // Makes the temporary file, or claims the folder; an error text, or an empty
  // string.
  virtual std::string Open() = 0;
  // The index-th frame recorded (from 0), the intro's frame number, and the
  // picture it becomes; an error text, or an empty string.
  virtual std::string Add(int index, int number, const Picture& picture) = 0;
  // Completes the recording and gives it its name; throws Interrupted, the old file
  // untouched, when a signal came first. An error text, or an empty string.
  virtual std::string Finish() = 0;
  // Stops the recording unfinished, and says what is left of it.
  virtual std::string Abandon() = 0;
};

// A kind of recording: the names it is chosen by, and how it is made for a
// recording of these options at width x height.
struct RecordingKind {
  bool (*takes)(const std::string& name);
  std::unique_ptr<Recording> (*make)(const Options& options, int width, int height);
  bool one_frame;  // it holds one frame, the first recorded
};

// The kind a name is recorded as, or nullptr.
const RecordingKind* RecordingKindFor(const std::string& name);

// The 1.91:1 picture that link previews ask for (--size preview): the page's card
// picture and a made intro's preview.
constexpr NamedSize kPreviewSize = {"preview", 1200, 630};
// The sizes that --size names: the common 16:9 sizes of video sites, and
// kPreviewSize.
std::span<const NamedSize> NamedSizes();
// Where the 4:3 picture lies in a frame of a named size: each of the
// intro's 200 rows the same whole number of lines high, as many as fit, and the
// picture centred on black, bars at its sides (pillarboxed) and above and below.
struct PictureRect {
  int x, y, width, height;
};
PictureRect PictureRectIn(const NamedSize& size);
// The frame at that size, as 8-bit RGB.
std::vector<uint8_t> PictureInSize(const pc::Frame& frame, const NamedSize& size);
