#include "player/record/gif_writer.h"

#include <errno.h>
#include <math.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "player/picture/colour_table.h"
#include "player/picture/frame_images.h"
#include "player/session/frame_timing.h"
#include "player/record/memory_budget.h"

namespace {
// The GIF89a blocks this writer uses.
constexpr char kSignature[] = "GIF89a";
constexpr uint8_t kExtensionIntroducer = 0x21, kGraphicControlLabel = 0xF9, kApplicationLabel = 0xFF;
constexpr uint8_t kImageSeparator = 0x2C, kTrailer = 0x3B, kBlockEnd = 0;
constexpr uint8_t kGraphicControlBytes = 4;
// The screen descriptor: 8 bits of colour resolution, no global colour table.
constexpr uint8_t kScreenFlags = (8 - 1) << 4;
// An image descriptor's flag for the local colour table that every frame has.
constexpr uint8_t kLocalColourTable = 0x80;
// Each frame is drawn over the one before, which stays where it is not covered.
constexpr uint8_t kKeepUnderneath = 1 << 2;
constexpr uint8_t kHasTransparency = 1;
// The graphic control's transparent index when there is none.
constexpr uint8_t kNoTransparentIndex = 0xFF;
// Loop for ever: the NETSCAPE2.0 application extension with a loop count of 0.
constexpr char kLoopApplication[] = "NETSCAPE2.0";
constexpr uint8_t kLoopBlock[] = {3, 1, 0, 0};
// Data sub-blocks hold at most this many bytes each.
constexpr size_t kSubBlockBytes = 255;

constexpr int kColours = 256;
constexpr int kByteBits = 8;
constexpr int kBytesPerColour = 3;
// A frame that changes nothing still holds its delay: one transparent pixel.
constexpr int kEmptyFrameSide = 1;

void PutBytes(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) out.push_back(b);
}

void Put16(std::vector<uint8_t>& out, int value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> kByteBits));
}

// GIF's LZW codes, least significant bit first, in sub-blocks.
class CodeOutput {
 public:
  explicit CodeOutput(std::vector<uint8_t>& out) : out_(out) {}
  void Put(int code, int bits) {
    bits_ |= uint64_t(code) << count_;
    count_ += bits;
    while (count_ >= kByteBits) {
      Byte(uint8_t(bits_));
      bits_ >>= kByteBits;
      count_ -= kByteBits;
    }
  }
  // The last bits, the last sub-block and the empty block that ends them.
  void Finish() {
    if (count_ > 0) Byte(uint8_t(bits_));
    if (filled_) EndBlock();
    out_.push_back(kBlockEnd);
  }

 private:
  void Byte(uint8_t b) {
    block_[filled_++] = b;
    if (filled_ == kSubBlockBytes) EndBlock();
  }
  void EndBlock() {
    out_.push_back(uint8_t(filled_));
    out_.insert(out_.end(), block_.begin(), block_.begin() + filled_);
    filled_ = 0;
  }
  std::vector<uint8_t>& out_;
  std::array<uint8_t, kSubBlockBytes> block_;
  size_t filled_ = 0;
  uint64_t bits_ = 0;
  int count_ = 0;
};

// The strings an LZW encoder knows, each a known string (its code) and one more
// pixel: open addressing over a table kept mostly empty.
class StringTable {
 public:
  static constexpr int kCodeBits = 12;
  StringTable() { Clear(); }
  void Clear() { entries_.fill(kEmpty); }
  // The code of prefix + pixel, or -1; where marks the place to add it.
  int Find(int prefix, int pixel, size_t& where) const {
    const uint32_t key = uint32_t(prefix) << kByteBits | uint32_t(pixel);
    for (where = (key * kHashFactor) >> (32 - kTableBits);; where = (where + 1) & (kSize - 1)) {
      uint32_t e = entries_[where];
      if (e == kEmpty) return -1;
      if (e >> kCodeBits == key) return int(e & ((1u << kCodeBits) - 1));
    }
  }
  void Add(size_t where, int prefix, int pixel, int code) {
    entries_[where] = (uint32_t(prefix) << kByteBits | uint32_t(pixel)) << kCodeBits | uint32_t(code);
  }

 private:
  static constexpr int kTableBits = 14;
  static constexpr size_t kSize = size_t(1) << kTableBits;
  static constexpr uint32_t kHashFactor = 2654435761u;  // Knuth's multiplicative hash
  // No entry has every bit set: the largest code is never added.
  static constexpr uint32_t kEmpty = ~0u;
  std::array<uint32_t, kSize> entries_;
};

// GIF's LZW: codes widen as the table grows, and the table starts over (a clear
// code) when the next code would not fit in 12 bits.
void PutLzw(const std::vector<uint8_t>& pixels, int table_bits, std::vector<uint8_t>& out) {
  constexpr int kLargestCode = (1 << StringTable::kCodeBits) - 1;
  constexpr int kSmallestCodeSize = 2;
  const int code_size = std::max(kSmallestCodeSize, table_bits);
  out.push_back(uint8_t(code_size));
  const int clear = 1 << code_size, end = clear + 1;
  int next = end + 1, bits = code_size + 1;
  CodeOutput codes(out);
  // A code is written at the width that held before it; the width grows after the
  // code that finds every code of that width taken.
  auto put = [&](int code) {
    codes.Put(code, bits);
    if (next >= 1 << bits) ++bits;
  };
  static thread_local StringTable table;
  table.Clear();
  put(clear);
  int current = pixels[0];
  for (size_t i = 1; i < pixels.size(); ++i) {
    const int pixel = pixels[i];
    size_t where;
    int known = table.Find(current, pixel, where);
    if (known >= 0) {
      current = known;
      continue;
    }
    put(current);
    if (next >= kLargestCode) {
      put(clear);
      next = end + 1;
      bits = code_size + 1;
      table.Clear();
    } else {
      table.Add(where, current, pixel, next++);
    }
    current = pixel;
  }
  put(current);
  put(end);
  codes.Finish();
}

}  // namespace

namespace {

struct Rect {
  int x, y, width, height;
};

// The rectangle in which picture differs from previous.
Rect Changed(const std::vector<uint32_t>& picture, const std::vector<uint32_t>& previous, int width, int height) {
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const uint32_t* a = &picture[size_t(y) * width];
    const uint32_t* b = &previous[size_t(y) * width];
    if (memcmp(a, b, size_t(width) * sizeof *a) == 0) continue;
    int first = 0, last = width - 1;
    while (a[first] == b[first]) ++first;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  return right < 0 ? Rect{0, 0, kEmptyFrameSide, kEmptyFrameSide} : Rect{left, top, right - left + 1, bottom - top + 1};
}

// The smallest number of bits (at least 1) that counts n colours.
int TableBits(size_t n) {
  int bits = 1;
  while (size_t(1) << bits < n) ++bits;
  return bits;
}

// One frame: its graphic control, image descriptor, colour table and pixels. The
// rectangle's pixels are looked up by the frame's palette indices, each palette's
// index given its colour's place once; with transparent, pixels that previous
// already shows take the index after the frame's colours. Empty bytes when the
// colours do not fit.
std::vector<uint8_t> EncodeRect(const pc::Frame* frame, const std::vector<uint32_t>& picture,
                                const std::vector<uint32_t>* previous, int width, int height, const Rect& r,
                                int delay_centiseconds) {
  constexpr int16_t kNotSeen = -1;
  std::vector<std::array<int16_t, kColours>> place(frame ? frame->palettes.size() : 0);
  for (auto& p : place) p.fill(kNotSeen);
  std::vector<int> column(size_t(r.width));
  for (int x = 0; x < r.width; ++x) column[size_t(x)] = SourceUnder(r.x + x, width, pc::Frame::kWidth);
  ColourTable table;
  std::vector<uint8_t> pixels(size_t(r.width) * r.height);
  for (int y = 0; y < r.height; ++y) {
    const uint32_t* rgb = &picture[size_t(r.y + y) * width + r.x];
    const uint32_t* before = previous ? &(*previous)[size_t(r.y + y) * width + r.x] : nullptr;
    uint8_t* out = &pixels[size_t(y) * r.width];
    if (!frame) {
      // A picture of no frame: each pixel's colour looked up in the table.
      for (int x = 0; x < r.width; ++x) {
        if (before && rgb[x] == before[x]) continue;
        int p = table.IndexOf(rgb[x]);
        if (p == kNotSeen) return {};
        out[x] = uint8_t(p);
      }
      continue;
    }
    const int line = SourceUnder(r.y + y, height, pc::Frame::kHeight);
    std::array<int16_t, kColours>& places = place[frame->line_palette[line]];
    const uint8_t* index = &frame->pixels[size_t(line) * pc::Frame::kWidth];
    for (int x = 0; x < r.width; ++x) {
      if (before && rgb[x] == before[x]) continue;
      int16_t& p = places[index[column[size_t(x)]]];
      if (p == kNotSeen && (p = int16_t(table.IndexOf(rgb[x]))) == kNotSeen) return {};
      out[x] = uint8_t(p);
    }
  }
  uint8_t transparent_index = kNoTransparentIndex;
  size_t colours = table.size();
  if (previous) {
    if (colours == ColourTable::kLargest) return {};
    transparent_index = uint8_t(colours++);
    for (int y = 0; y < r.height; ++y) {
      const uint32_t* rgb = &picture[size_t(r.y + y) * width + r.x];
      const uint32_t* before = &(*previous)[size_t(r.y + y) * width + r.x];
      uint8_t* out = &pixels[size_t(y) * r.width];
      for (int x = 0; x < r.width; ++x)
        if (rgb[x] == before[x]) out[x] = transparent_index;
    }
  }
  const int bits = TableBits(colours);
  std::vector<uint8_t> out;
  out.reserve(pixels.size() / 2);
  PutBytes(out, {kExtensionIntroducer, kGraphicControlLabel, kGraphicControlBytes,
                         uint8_t(kKeepUnderneath | (previous ? kHasTransparency : 0))});
  Put16(out, delay_centiseconds);
  PutBytes(out, {transparent_index, kBlockEnd, kImageSeparator});
  for (int v : {r.x, r.y, r.width, r.height}) Put16(out, v);
  out.push_back(uint8_t(kLocalColourTable | (bits - 1)));
  for (uint32_t c : table.colours())
    PutBytes(out, {uint8_t(c >> 2 * kByteBits), uint8_t(c >> kByteBits), uint8_t(c)});
  out.resize(out.size() + (size_t(1 << bits) - table.size()) * kBytesPerColour, 0);
  PutLzw(pixels, bits, out);
  return out;
}

GifWriter::Encoded EncodeFrame(const pc::Frame* frame, const std::vector<uint32_t>& picture,
                               const std::vector<uint32_t>* previous, int width, int height, int delay_centiseconds) {
  Rect r = previous ? Changed(picture, *previous, width, height) : Rect{0, 0, width, height};
  // Unchanged pixels transparent, or, when that leaves no index free for them,
  // the rectangle as it is.
  std::vector<uint8_t> bytes;
  if (previous) bytes = EncodeRect(frame, picture, previous, width, height, r, delay_centiseconds);
  if (bytes.empty()) bytes = EncodeRect(frame, picture, nullptr, width, height, r, delay_centiseconds);
  if (bytes.empty()) return {{}, "a frame has more than 256 colours"};
  return {std::move(bytes), ""};
}

}  // namespace

int GifDelay(int j, double frames_per_second) {
  auto start = [&](int k) { return lround(k * 100.0 / frames_per_second); };
  return int(start(j + 1) - start(j));
}

bool IsGifFile(const std::string& name) { return HasExtension(name, ".gif"); }

std::unique_ptr<Recording> MakeGifRecording(const Options& options, int width, int height) {
  return std::make_unique<GifWriter>(options.record, width, height, options.fps);
}

GifWriter::GifWriter(const std::string& path, int width, int height, std::optional<int> fps)
    : file_(path), width_(width), height_(height), fps_(fps), path_(path) {}

GifWriter::~GifWriter() { Close(); }

std::string GifWriter::Write(const std::vector<uint8_t>& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(file_.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return path_ + ": " + strerror(n < 0 ? errno : ENOSPC);
    done += size_t(n);
  }
  return "";
}

std::string GifWriter::Open() {
  std::string error = file_.Open();
  if (!error.empty()) return error;
  // Each worker holds its two waiting pictures of 32-bit pixels and the indices and
  // codes of the one it encodes; beside them are the picture being drawn, the
  // recorder's, and the one before the oldest waiting, which that one is held against.
  constexpr size_t kWorkerBytesPerPixel = 2 * sizeof(uint32_t) + 2;
  constexpr size_t kPicturesBeside = 2;
  const size_t pixels = size_t(width_) * size_t(height_);
  const size_t drawing = kPicturesBeside * pixels * sizeof(uint32_t);
  const size_t allowance = RecordingAllowance(width_, height_);
  work_ = std::make_unique<OrderedWork<Encoded>>(
      WorkersWithin(allowance > drawing ? allowance - drawing : 0, kWorkerBytesPerPixel * pixels));
  std::vector<uint8_t> head(kSignature, kSignature + strlen(kSignature));
  Put16(head, width_);
  Put16(head, height_);
  PutBytes(head, {kScreenFlags, 0, 0, kExtensionIntroducer, kApplicationLabel, uint8_t(strlen(kLoopApplication))});
  head.insert(head.end(), kLoopApplication, kLoopApplication + strlen(kLoopApplication));
  head.insert(head.end(), std::begin(kLoopBlock), std::end(kLoopBlock));
  head.push_back(kBlockEnd);
  return Write(head);
}

std::string GifWriter::WriteDone(bool wait) {
  for (std::optional<Encoded> done = work_->Take(wait); done; done = work_->Take(false)) {
    if (error_.empty()) error_ = done->error.empty() ? Write(done->bytes) : path_ + ": " + done->error;
  }
  return error_;
}

std::string GifWriter::AddFrame(const pc::Frame& frame, int delay_centiseconds) {
  if (!error_.empty()) return error_;
  auto picture = std::make_shared<std::vector<uint32_t>>(size_t(width_) * height_);
  DrawFrame(frame, PixelLayout{}, picture->data(), width_, width_, height_);
  while (work_->Full()) WriteDone(true);
  Encode(std::make_shared<const pc::Frame>(frame), std::move(picture), delay_centiseconds);
  return WriteDone(false);
}

std::string GifWriter::AddPicture(const std::vector<uint8_t>& rgb, int delay_centiseconds) {
  if (!error_.empty()) return error_;
  auto picture = std::make_shared<std::vector<uint32_t>>(size_t(width_) * height_);
  for (size_t i = 0; i < picture->size(); ++i)
    (*picture)[i] = uint32_t(rgb[kRgbBytes * i]) << 2 * kByteBits | uint32_t(rgb[kRgbBytes * i + 1]) << kByteBits |
                    rgb[kRgbBytes * i + 2];
  while (work_->Full()) WriteDone(true);
  Encode(nullptr, std::move(picture), delay_centiseconds);
  return WriteDone(false);
}

void GifWriter::Encode(std::shared_ptr<const pc::Frame> frame, std::shared_ptr<const std::vector<uint32_t>> picture,
                       int delay_centiseconds) {
  work_->Give([frame, picture, previous = previous_, w = width_, h = height_, delay_centiseconds](unsigned) {
    return EncodeFrame(frame.get(), *picture, previous.get(), w, h, delay_centiseconds);
  });
  previous_ = std::move(picture);
}

std::string GifWriter::Close() {
  std::string error;
  if (work_) {
    while (!work_->Empty()) error = WriteDone(true);
    work_.reset();
    if (error.empty()) error = Write({kTrailer});
  }
  return error;
}

std::string GifWriter::Add(int index, int, const Picture& picture) {
  // Every frame at --fps; at the intro's own rate, every second.
  if (!fps_ && index % kGifFrameStep) return "";
  const int delay =
      fps_ ? GifDelay(index, *fps_) : GifDelay(index / kGifFrameStep, kFramesPerSecond / kGifFrameStep);
  return picture.frame ? AddFrame(*picture.frame, delay) : AddPicture(picture.rgb, delay);
}

std::string GifWriter::Finish() {
  std::string error = Close();
  return error.empty() ? file_.Finish() : error;
}

std::string GifWriter::Abandon() {
  // The frames under way are dropped with the temporary file.
  error_ = path_ + " not written";
  Close();
  return error_;
}
