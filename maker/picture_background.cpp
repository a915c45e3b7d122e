/*
 * Turns a picture into the background block. The decoder hands its pixels to FittingSink, which
 * adds their brightness up by covered area, and Screen then dithers the means to the gradient's
 * shades. FitOnScreen chooses the picture's place, keeping its shape as the monitor shows it.
 * Begin has to come before Pixels, as it sets the fit and clears the sums, and Screen after the
 * last pixels.
 */
#include "maker/picture_background.h"

#include <algorithm>

#include "assets/asset_format.h"
#include "assets/picture_file.h"
#include "machine/hardware.h"

namespace {

// A screen pixel's shape as the monitor shows it: this wide and this high.
constexpr uint64_t kPixelShownWidth = kScreenAspectWidth * kScreenHeight;
// Both are scaled by the screen's width times its height, which keeps the ratio in whole numbers.
constexpr uint64_t kPixelShownHeight = kScreenAspectHeight * kScreenWidth;

// Rec. 601 luma, in thousandths, of samples 0..65535.
constexpr uint64_t kLumaRed = 299, kLumaGreen = 587, kLumaBlue = 114, kLumaWeights = 1000;
constexpr uint64_t kSampleFull = 65535;
constexpr uint64_t kLumaFull = kSampleFull * kLumaWeights;

// The dither works in 1/256 of a brightness step.
constexpr int kStep = 256;
constexpr uint8_t kBrightest = GradientBrightness(kGradientFirstEntry);
constexpr uint8_t kDarkest = GradientBrightness(kGradientLastEntry);
// Floyd-Steinberg's shares of a pixel's error, in sixteenths: right, below left, below, below right.
constexpr int kShareRight = 7, kShareBelowLeft = 3, kShareBelow = 5, kShares = 16;

// Halves go up: 5 by 2 gives 3. b must not be zero.
uint64_t RoundedDivide(uint64_t a, uint64_t b) { return (a + b / 2) / b; }

// Adds the picture's pixels up into the screen pixels they cover, each by the
// area it covers: a picture column x covers [x * fit.width, (x + 1) * fit.width)
// and a screen column c covers [c * width, (c + 1) * width), in units that make
// both whole numbers (the same for rows).
class FittingSink : public PictureSink {
 public:
  std::string Begin(uint32_t width, uint32_t height) override {
    // A screen pixel's sum can reach kLumaFull * width * height, so this limit bounds the 64-bit
    // sums as well.
    if (uint64_t(width) * height > kMaxPicturePixels || width > kMaxPictureSide || height > kMaxPictureSide)
      return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
             std::to_string(kMaxPicturePixels) + " (and " + std::to_string(kMaxPictureSide) + " a side) that are taken";
    width_ = width;
    height_ = height;
    fit_ = FitOnScreen(width, height);
    sums_.assign(size_t(fit_.width) * fit_.height, 0);
    row_sums_.assign(fit_.width, 0);
    return "";
  }

  // Calls only add to the sums, so a row may come in several pieces, but each pixel must come just
  // once: Screen divides by the full area.
  void Pixels(uint32_t y, uint32_t first, uint32_t step, uint32_t count, const uint16_t* rgba) override {
    const uint64_t fw = fit_.width, fh = fit_.height;
    // The columns touched by this call, so that only these are added and cleared. With count 0,
    // low stays past high and nothing is added.
    unsigned low = fit_.width, high = 0;
    for (uint32_t k = 0; k < count; ++k, rgba += 4) {
      const uint64_t x = first + uint64_t(k) * step;
      const uint64_t luma = kLumaRed * rgba[0] + kLumaGreen * rgba[1] + kLumaBlue * rgba[2];
      const uint64_t brightness = luma * rgba[3] / kSampleFull;  // over black
      // The - 1 is there because a pixel's end is not part of it. With width_ 480 and fw 320, x =
      // 1 covers [320, 640) and columns are 480 wide: c0 is 0, c1 is 1, and each gets 160.
      const unsigned c0 = unsigned(x * fw / width_), c1 = unsigned(((x + 1) * fw - 1) / width_);
      for (unsigned c = c0; c <= c1; ++c)
        row_sums_[c] += brightness * (std::min((x + 1) * fw, (c + 1) * uint64_t(width_)) - std::max(x * fw, c * uint64_t(width_)));
      low = std::min(low, c0);
      high = std::max(high, c1);
    }
    const unsigned r0 = unsigned(y * fh / height_), r1 = unsigned(((y + 1) * fh - 1) / height_);
    for (unsigned r = r0; r <= r1; ++r) {
      const uint64_t share = std::min((y + 1) * fh, (r + 1) * uint64_t(height_)) - std::max(y * fh, r * uint64_t(height_));
      for (unsigned c = low; c <= high && c < fit_.width; ++c) sums_[r * fw + c] += row_sums_[c] * share;
    }
    for (unsigned c = low; c <= high && c < fit_.width; ++c) row_sums_[c] = 0;
  }

  // The screen: black bars, and the picture's place in shades.
  std::vector<uint8_t> Screen() const {
    std::vector<uint8_t> pixels(kScreenBytes, kBackgroundBlack);
    const uint64_t area = uint64_t(width_) * height_;
    // Column c's error is kept at c + 1, so the shares to the left and right need no check at the
    // edges.
    std::vector<int> error(fit_.width + 2, 0), below(fit_.width + 2, 0);
    for (unsigned r = 0; r < fit_.height; ++r) {
      for (unsigned c = 0; c < fit_.width; ++c) {
        const uint64_t mean = RoundedDivide(sums_[size_t(r) * fit_.width + c], area);
        const int wanted = int(RoundedDivide(mean * kBrightest * kStep, kLumaFull)) + error[c + 1];
        // Carried error can push past either end; what is cut off here is lost, since e is taken
        // from t.
        const int t = std::clamp(wanted, 0, kBrightest * kStep);
        int level = (t + kStep / 2) / kStep;
        // No shade lies between black and kDarkest, so a level there goes to the nearer one. Were
        // kDarkest 4, t below 512 would give 0, the rest 4.
        if (level > 0 && level < kDarkest) level = 2 * t < kDarkest * kStep ? 0 : kDarkest;
        const int e = t - level * kStep;
        const int right = e * kShareRight / kShares, below_left = e * kShareBelowLeft / kShares,
                  straight_below = e * kShareBelow / kShares;
        error[c + 2] += right;
        below[c] += below_left;
        below[c + 1] += straight_below;
        // Takes what the divisions cut off, so that the four shares add up to e: 20 is split into
        // 8, 3, 6 and 3.
        below[c + 2] += e - right - below_left - straight_below;
        pixels[(fit_.top + r) * kScreenWidth + fit_.left + c] = level ? GradientEntry(uint8_t(level)) : kBackgroundBlack;
      }
      // What was gathered for the row below becomes the next row's error, and the old row is
      // zeroed to gather anew.
      std::swap(error, below);
      std::fill(below.begin(), below.end(), 0);
    }
    return pixels;
  }

 private:
  uint32_t width_ = 0, height_ = 0;
  PictureFit fit_{};
  std::vector<uint64_t> sums_, row_sums_;
};

}  // namespace

PictureFit FitOnScreen(uint32_t width, uint32_t height) {
  uint64_t w = kScreenWidth, h = kScreenHeight;
  // A picture with the screen's own ratio of pixels fills it whole; any other is taken to have
  // square pixels.
  if (uint64_t(width) * kScreenHeight != uint64_t(height) * kScreenWidth) {
    // A picture shown wider than the screen keeps the full width and loses height; otherwise the
    // reverse. The clamp leaves a very thin one at least a single row or column.
    if (width * kPixelShownHeight * kScreenHeight >= height * kPixelShownWidth * kScreenWidth)
      h = std::clamp<uint64_t>(RoundedDivide(uint64_t(height) * kScreenWidth * kPixelShownWidth, width * kPixelShownHeight), 1, h);
    else
      w = std::clamp<uint64_t>(RoundedDivide(uint64_t(width) * kScreenHeight * kPixelShownHeight, height * kPixelShownWidth), 1, w);
  }
  // An odd leftover puts the extra row or column below or to the right: 5 spare rows give 2 above
  // and 3 below.
  return {unsigned(kScreenWidth - w) / 2, unsigned(kScreenHeight - h) / 2, unsigned(w), unsigned(h)};
}

std::string MakeBackgroundFromPicture(std::span<const uint8_t> picture, std::string_view file,
                                      std::vector<uint8_t>& block, PictureDecoder decode) {
  FittingSink sink;
  // Returning here leaves block as it was; it is written only after a whole decode.
  if (std::string error = decode(picture, sink); !error.empty()) return std::string(file) + ": " + error;
  block = MakeBackgroundBlock(sink.Screen());
  return "";
}
