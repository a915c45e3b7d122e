/*
 * Writes an animated GIF through giflib, one picture at a time, all at the size given to the
 * constructor. Open sends the header; Add then drops the frames between steps, scales the rest and
 * passes them to AddFrame, which compares each with previous_, the last picture stored, and
 * encodes the rectangle that differs. What giflib produces goes through Collect into pending_, and
 * Flush moves that to the file. Open must succeed before any frame is added, and Finish or Abandon
 * ends the work. Failures come back as a text starting with the path, success as an empty string.
 */
#include "player/gif_writer.h"

#include <errno.h>
#include <gif_lib.h>
#include <string.h>
#include <unistd.h>

#include <math.h>

#include <algorithm>
#include <unordered_map>

#include "player/frame_images.h"
#include "player/session.h"

namespace {
// The largest colour table a GIF image can have, so a colour's index fits in a uint8_t.
constexpr int kColours = 256;
constexpr int kColourBits = 8;
// Each frame is drawn over the one before, which stays where it is not covered.
constexpr int kKeepUnderneath = DISPOSE_DO_NOT;
// A frame that changes nothing still holds its delay: one transparent pixel.
constexpr int kEmptyFrameSide = 1;

bool SamePixel(const uint8_t* a, const uint8_t* b) { return memcmp(a, b, kRgbBytes) == 0; }
}  // namespace

// Takes the difference of two rounded start times instead of rounding each delay, so that rounding
// errors never add up over a long recording. If a step lasted 2.85 centiseconds, the starts would
// round to 0, 3, 6, 9 and 11, giving delays of 3, 3, 3 and 2.
int GifDelay(int j) {
  auto start = [](int k) { return lround(k * kGifFrameStep * 100.0 / kFramesPerSecond); };
  return int(start(j + 1) - start(j));
}

bool IsGifFile(const std::string& name) { return HasExtension(name, ".gif"); }

std::unique_ptr<Recording> MakeGifRecording(const Options& options, int width, int height) {
  return std::make_unique<GifWriter>(options.record, width, height);
}

GifWriter::GifWriter(const std::string& path, int width, int height)
    : file_(path), width_(width), height_(height), path_(path) {}

// Covers a writer dropped without Finish or Abandon; after either of them gif_ is null and Close
// does nothing. An error from Close is lost here.
GifWriter::~GifWriter() { Close(); }

// The output callback given to EGifOpen, whose user pointer is the writer itself. It reports every
// byte as taken, so disk errors show up in Flush and not as giflib errors. Holding the bytes in
// memory is what lets AddFrame encode a frame twice and throw one result away.
int GifWriter::Collect(GifFileType* gif, const uint8_t* bytes, int length) {
  auto* self = static_cast<GifWriter*>(gif->UserData);
  self->pending_.insert(self->pending_.end(), bytes, bytes + length);
  return length;
}

std::string GifWriter::Flush() {
  // write may take only part of the data: if it takes 600 of 1000 bytes, the next call starts at
  // byte 600 with 400 left.
  for (size_t done = 0; done < pending_.size();) {
    ssize_t n = write(file_.fd(), pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 sets no errno, so it is reported as a full disk; otherwise the loop could spin
    // without progress.
    if (n <= 0) return path_ + ": " + strerror(n < 0 ? errno : ENOSPC);
    done += size_t(n);
  }
  pending_.clear();
  return "";
}

std::string GifWriter::Open() {
  std::string opened = file_.Open();
  if (!opened.empty()) return opened;
  const std::string& path = path_;
  int error = 0;
  gif_ = EGifOpen(this, Collect, &error);
  if (!gif_) return path + ": " + GifErrorString(error);
  // The graphics control and application extensions belong to GIF89a. The version has to be chosen
  // before the screen description, because the header goes out with it.
  EGifSetGifVersion(gif_, true);
  // No global colour table is given, since Encode attaches one to each image.
  if (EGifPutScreenDesc(gif_, width_, height_, kColourBits, 0, nullptr) == GIF_ERROR)
    return path + ": " + GifErrorString(gif_->Error);
  // Loop for ever (the NETSCAPE2.0 application extension).
  unsigned char loop[3] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR || EGifPutExtensionBlock(gif_, 3, loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return path + ": " + GifErrorString(gif_->Error);
  return Flush();
}

// Encodes rectangle r of a full-size picture into pending_. With transparent set, previous_ must
// hold a picture of the same size. The colours are counted before anything is handed to giflib, so
// kTooManyColours leaves pending_ untouched; after kFailed the reason is in gif_->Error.
GifWriter::Encoded GifWriter::Encode(const std::vector<uint8_t>& rgb, const Rect& r, bool transparent, int delay_centiseconds) {
  std::unordered_map<uint32_t, uint8_t> index;
  std::vector<GifColorType> colours;
  std::vector<GifPixelType> pixels(size_t(r.width) * r.height);
  // The transparent index is the slot after the frame's own colours, known at the
  // end: unchanged pixels are marked first and given it then.
  std::vector<bool> unchanged(transparent ? pixels.size() : 0);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      // i counts within the rectangle, p points into the whole picture. With width_ 320 and a
      // rectangle 5 wide at (10, 3), x = 2 and y = 1 give i = 7 and picture pixel 4 * 320 + 12 =
      // 1292.
      size_t i = size_t(y) * r.width + x;
      const uint8_t* p = &rgb[(size_t(r.y + y) * width_ + r.x + x) * kRgbBytes];
      if (transparent && SamePixel(p, &previous_[p - rgb.data()])) {
        unchanged[i] = true;
        continue;
      }
      uint32_t key = uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
      auto it = index.find(key);
      if (it == index.end()) {
        // Checked before the new index is made, so the highest index handed out is 255.
        if (colours.size() == kColours) return Encoded::kTooManyColours;
        it = index.emplace(key, uint8_t(colours.size())).first;
        colours.push_back(GifColorType{p[0], p[1], p[2]});
      }
      pixels[i] = it->second;
    }
  int transparent_index = NO_TRANSPARENT_COLOR;
  if (transparent) {
    // The changed pixels already use all 256 slots and leave none for transparency. AddFrame can
    // still use the opaque encoding.
    if (colours.size() == kColours) return Encoded::kTooManyColours;
    transparent_index = int(colours.size());
    colours.push_back(GifColorType{0, 0, 0});
    for (size_t i = 0; i < pixels.size(); ++i)
      if (unchanged[i]) pixels[i] = GifPixelType(transparent_index);
  }
  // giflib takes only tables whose size is a power of two, so the rest is padded with black: 5
  // colours need 3 bits and become 8 entries.
  const int table_size = 1 << GifBitSize(int(colours.size()));
  colours.resize(table_size, GifColorType{0, 0, 0});
  ColorMapObject* map = GifMakeMapObject(table_size, colours.data());
  GraphicsControlBlock control{};
  control.DisposalMode = kKeepUnderneath;
  control.DelayTime = delay_centiseconds;
  control.TransparentColor = transparent_index;
  GifByteType extension[4];
  size_t length = EGifGCBToExtension(&control, extension);
  bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
            EGifPutImageDesc(gif_, r.x, r.y, r.width, r.height, false, map) != GIF_ERROR;
  for (int y = 0; ok && y < r.height; ++y) ok = EGifPutLine(gif_, &pixels[size_t(y) * r.width], r.width) != GIF_ERROR;
  GifFreeMapObject(map);
  return ok ? Encoded::kDone : Encoded::kFailed;
}

std::string GifWriter::AddFrame(const std::vector<uint8_t>& rgb, int delay_centiseconds) {
  Rect changed{0, 0, width_, height_};
  if (!previous_.empty()) {
    // Starts as an inside-out box that the first differing pixel snaps into place; right stays -1
    // if there is none. Differences at (10, 3) and (14, 3) give the rectangle {10, 3, 5, 1}.
    int left = width_, right = -1, top = height_, bottom = -1;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        size_t at = (size_t(y) * width_ + x) * kRgbBytes;
        if (SamePixel(&rgb[at], &previous_[at])) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    changed = right < 0 ? Rect{0, 0, kEmptyFrameSide, kEmptyFrameSide}
                        : Rect{left, top, right - left + 1, bottom - top + 1};
  }
  // The rectangle as it is, and with its unchanged pixels transparent: the
  // smaller goes to the file.
  std::vector<uint8_t> smallest;
  for (bool transparent : {false, true}) {
    // The first picture has nothing beneath it to show through, so it is stored whole and opaque.
    if (transparent && previous_.empty()) break;
    pending_.clear();
    Encoded result = Encode(rgb, changed, transparent, delay_centiseconds);
    if (result == Encoded::kFailed) return path_ + ": " + GifErrorString(gif_->Error);
    // An empty smallest means no encoding has worked yet. On equal sizes the opaque one, tried
    // first, stays.
    if (result == Encoded::kDone && (smallest.empty() || pending_.size() < smallest.size())) smallest.swap(pending_);
  }
  if (smallest.empty()) return path_ + ": a frame has more than 256 colours";
  pending_.swap(smallest);
  // Must be the picture just encoded, as the next frame's rectangle and transparency are worked
  // out against what the viewer then sees.
  previous_ = rgb;
  return Flush();
}

std::string GifWriter::Add(int index, int, std::vector<uint8_t> scanlines) {
  // Skipped frames count as success; GifDelay gives each kept frame the time of the whole step.
  if (index % kGifFrameStep) return "";
  return AddFrame(ScaleScanlines(scanlines, width_, height_), GifDelay(index / kGifFrameStep));
}

// EGifCloseFile still emits the end of the GIF through Collect, so a flush has to follow it.
// Clearing gif_ makes a second call harmless, and the error code comes through a local because
// gif_ must not be read after closing.
std::string GifWriter::Close() {
  std::string error;
  if (gif_) {
    int code = 0;
    error = EGifCloseFile(gif_, &code) == GIF_ERROR ? path_ + ": " + GifErrorString(code) : Flush();
    gif_ = nullptr;
  }
  return error;
}

// The file itself is finished only if the closing bytes were written.
std::string GifWriter::Finish() {
  std::string error = Close();
  return error.empty() ? file_.Finish() : error;
}

// Ends the encoder but never calls file_.Finish(); the returned text is always an error, whatever
// Close reported.
std::string GifWriter::Abandon() {
  Close();
  return path_ + " not written";
}
