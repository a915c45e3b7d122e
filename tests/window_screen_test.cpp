// The window's screen drawn by the player itself, into a window of any size: the
// picture always inside it, at its shape, and nothing outside the picture but black.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>

#include "player/picture/frame_images.h"
#include "player/text/text_screen.h"
#include "player/window/notice.h"
#include "player/window/window_screen.h"

namespace {

// A frame of which no pixel is black, so that the picture's place in the window is
// where the window is not black.
pc::Frame BrightFrame() {
  pc::Frame f;
  f.graphics = true;
  pc::Palette dac;
  for (size_t i = 0; i < dac.size(); ++i) dac[i] = uint8_t(1 + i % 63);
  f.palettes = {dac};
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    for (int x = 0; x < pc::Frame::kWidth; ++x) f.pixels[size_t(line) * pc::Frame::kWidth + x] = uint8_t(x ^ line);
  return f;
}

// A text screen of white blocks on blue: no pixel black either.
std::vector<uint8_t> BrightText() {
  constexpr uint8_t kBlock = 0xDB, kWhiteOnBlue = 0x1F;
  std::vector<uint8_t> cells(kTextScreenBytes);
  for (size_t i = 0; i < cells.size(); i += kCellBytes) {
    cells[i] = (i / kCellBytes) % 3 ? kBlock : ' ';
    cells[i + 1] = kWhiteOnBlue;
  }
  return TextScreenImage(cells.data());
}

struct Drawn {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // the window's pixels
};

Drawn SurfaceOf(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  Drawn d;
  if (!s) return d;
  d.width = s->w;
  d.height = s->h;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint32 pixel = 0;
      memcpy(&pixel, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
             s->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(pixel, s->format, &r, &g, &b);
      d.rgb.insert(d.rgb.end(), {r, g, b});
    }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return d;
}

// The rectangle that is not black, and whether all outside it is.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box PictureIn(const Drawn& d) {
  int x0 = d.width, y0 = d.height, x1 = -1, y1 = -1;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      const uint8_t* p = &d.rgb[(size_t(y) * d.width + x) * kRgbBytes];
      if (p[0] || p[1] || p[2]) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
  return x1 < 0 ? Box{} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

std::vector<uint8_t> Cut(const Drawn& d, const Box& b) {
  std::vector<uint8_t> out;
  for (int y = b.y; y < b.y + b.h; ++y)
    out.insert(out.end(), &d.rgb[(size_t(y) * d.width + b.x) * kRgbBytes],
               &d.rgb[(size_t(y) * d.width + b.x + b.w) * kRgbBytes]);
  return out;
}

class ScreenInMemory : public testing::Test {
 protected:
  void SetUp() override {
    // The window's surface in memory: the player's own drawing, with no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("dotwave", 0, 0, kPictureWidth, kPictureHeight, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
};

}  // namespace

// Integer scaling in a window smaller than the picture at scale 1 (which a
// window manager may allow, or none be there to stop) draws the picture smaller,
// at 16:10, inside the window; larger windows get whole multiples, and 4:3 fits
// any window. The intro's picture and the text screen alike.
TEST_F(ScreenInMemory, ThePictureFitsAWindowOfAnySizeInEitherMode) {
  WindowScreen screen(window_, false);
  if (!screen.software()) GTEST_SKIP() << "the screen draws through a graphics card here";
  const pc::Frame frame = BrightFrame();
  const std::vector<uint8_t> text = BrightText();
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{200, 150}, {319, 199}, {100, 80}, {320, 199}, {319, 200}, {2, 1},   {7, 300},
                        {320, 200}, {640, 400}, {700, 300}, {959, 601}, {400, 260}, {320, 240}, {50, 600}};
  for (bool integer : {true, false})
    for (bool as_text : {false, true})
      for (const Size& size : sizes) {
        const IntegerScale mode = integer ? IntegerScale::kSquare : IntegerScale::kOff;
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) +
                                 (integer ? " integer scale" : " 4:3") + (as_text ? ", text" : ", frame");
        SDL_SetWindowSize(window_, size.width, size.height);
        screen.SetIntegerScale(mode);
        if (as_text) screen.PresentText(text);
        else screen.Present(&frame);
        const Drawn d = SurfaceOf(window_);
        ASSERT_EQ(d.width, size.width) << what;
        ASSERT_EQ(d.height, size.height) << what;
        const Box b = PictureIn(d);
        ASSERT_GT(b.w, 0) << what << ": no picture";
        EXPECT_EQ(b.x, (d.width - b.w) / 2) << what << ": centred";
        EXPECT_EQ(b.y, (d.height - b.h) / 2) << what << ": centred";
        EXPECT_EQ(screen.PictureWidth(), b.w) << what;
        // Its shape, to the pixel that the smaller side rounds to.
        const int shape_w = integer ? int(kScreenWidth) : kPictureWidth, shape_h = integer ? int(kScreenHeight) : kPictureHeight;
        EXPECT_TRUE(b.w == d.width || b.h == d.height || (integer && b.w % shape_w == 0)) << what << ": as large as fits";
        EXPECT_LE(std::abs(b.w * shape_h - b.h * shape_w), std::max(shape_w, shape_h)) << what << ": " << b.w << "x" << b.h;
        if (integer && d.width >= shape_w && d.height >= shape_h) {
          EXPECT_EQ(b.w % shape_w, 0) << what << ": whole multiples";
          EXPECT_EQ(b.w / shape_w, std::min(d.width / shape_w, d.height / shape_h)) << what;
        }
        const std::vector<uint8_t> expected =
            as_text ? ScaleTextScreen(text, b.w, b.h) : ScaleFrame(frame, b.w, b.h);
        EXPECT_TRUE(Cut(d, b) == expected) << what << ": the picture, each pixel the one under its centre";
      }
}

// Integer scale 4:3: each of the intro's pixels a whole number of lines high, as
// many as fit, and a whole number of columns wide, those nearest to 4:3 of the
// picture (by their ratio, the wider of two as near); a window smaller than the
// picture at 320x200 gets the 4:3 picture that fits.
TEST_F(ScreenInMemory, IntegerScaleFourByThreeTakesWholeNumbersNearestToFourByThree) {
  WindowScreen screen(window_, false);
  if (!screen.software()) GTEST_SKIP() << "the screen draws through a graphics card here";
  const pc::Frame frame = BrightFrame();
  struct Case {
    int width, height;
    int columns, rows;  // of each intro pixel; 0: the 4:3 picture that fits
  } cases[] = {{1920, 1080, 4, 5}, {2560, 1440, 6, 7}, {1600, 1200, 5, 6}, {3840, 2160, 8, 10}, {1366, 768, 3, 3},
               {800, 600, 2, 3},   {640, 480, 2, 2},   {320, 240, 1, 1},   {319, 199, 0, 0},    {500, 199, 0, 0}};
  screen.SetIntegerScale(IntegerScale::kFourByThree);
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(FourByThreeFactors(c.width, c.height).columns, c.columns) << what;
    EXPECT_EQ(FourByThreeFactors(c.width, c.height).rows, c.rows) << what;
    SDL_SetWindowSize(window_, c.width, c.height);
    screen.Present(&frame);
    const Drawn d = SurfaceOf(window_);
    ASSERT_EQ(d.width, c.width) << what;
    const Box b = PictureIn(d);
    int w = int(kScreenWidth) * c.columns, h = int(kScreenHeight) * c.rows;
    if (!c.rows && c.width * kPictureHeight > c.height * kPictureWidth) {
      w = c.height * kPictureWidth / kPictureHeight, h = c.height;
    } else if (!c.rows) {
      w = c.width, h = c.width * kPictureHeight / kPictureWidth;
    }
    EXPECT_EQ(b.w, w) << what;
    EXPECT_EQ(b.h, h) << what;
    EXPECT_EQ(b.x, (c.width - b.w) / 2) << what;
    EXPECT_EQ(b.y, (c.height - b.h) / 2) << what;
    EXPECT_TRUE(Cut(d, b) == ScaleFrame(frame, b.w, b.h)) << what;
  }
}

// F10 goes through the modes in turn, each once, and says which it went to.
TEST(IntegerScaleKey, GoesFromOffToSixteenByTenToFourByThreeAndOff) {
  struct Step {
    IntegerScale from, to;
    std::string says;
  };
  const Step steps[] = {{IntegerScale::kOff, IntegerScale::kSquare, "integer scale: 16:10"},
                        {IntegerScale::kSquare, IntegerScale::kFourByThree, "integer scale: 4:3"},
                        {IntegerScale::kFourByThree, IntegerScale::kOff, "integer scale off"}};
  for (const Step& s : steps) {
    EXPECT_EQ(NextIntegerScale(s.from), s.to) << "from mode " << int(s.from);
    EXPECT_EQ(IntegerScaleNotice(NextIntegerScale(s.from)), (Notice{s.says, ""})) << "from mode " << int(s.from);
  }
}

// The beam view at integer scale, either mode: each of its pixels the same whole
// number of the window's, square, when it fits (fullscreen on 2400x1000, twice);
// otherwise, and with integer scale off, as large as its shape fits.
TEST_F(ScreenInMemory, TheBeamViewAtIntegerScaleIsAWholeMultipleOfItself) {
  WindowScreen screen(window_, false);
  if (!screen.software()) GTEST_SKIP() << "the screen draws through a graphics card here";
  constexpr int kWidth = 1128, kHeight = 464;  // the beam view's size
  std::vector<uint8_t> view(size_t(kWidth) * kHeight * kRgbBytes);
  for (size_t i = 0; i < view.size(); ++i) view[i] = uint8_t(1 + (i * 7 + i / (kWidth * kRgbBytes)) % 250);
  struct Case {
    IntegerScale mode;
    int width, height;
    int picture_width, picture_height;
  } cases[] = {{IntegerScale::kSquare, 2400, 1000, 2 * kWidth, 2 * kHeight},
               {IntegerScale::kFourByThree, 2400, 1000, 2 * kWidth, 2 * kHeight},
               {IntegerScale::kSquare, kWidth, kHeight, kWidth, kHeight},
               {IntegerScale::kOff, 2400, 1000, 2400, 2400 * kHeight / kWidth},
               {IntegerScale::kSquare, 1000, 600, 1000, 1000 * kHeight / kWidth}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " + std::to_string(int(c.mode));
    screen.SetIntegerScale(c.mode);
    SDL_SetWindowSize(window_, c.width, c.height);
    screen.PresentPicture(kWidth, kHeight, [&](PixelLayout layout, uint32_t* pixels, int pitch) {
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const uint8_t* p = &view[(size_t(y) * kWidth + x) * kRgbBytes];
          pixels[size_t(y) * size_t(pitch) + size_t(x)] = PackPixel(layout, p[0], p[1], p[2]);
        }
    });
    const Drawn d = SurfaceOf(window_);
    const Box b = PictureIn(d);
    EXPECT_EQ(b.w, c.picture_width) << what;
    EXPECT_EQ(b.h, c.picture_height) << what;
    EXPECT_EQ(b.x, (c.width - b.w) / 2) << what;
    EXPECT_EQ(b.y, (c.height - b.h) / 2) << what;
    if (b.w % kWidth || b.h % kHeight) continue;
    const int n = b.w / kWidth;
    bool blocks = true;
    const std::vector<uint8_t> shown = Cut(d, b);
    for (int y = 0; y < b.h && blocks; ++y)
      for (int x = 0; x < b.w && blocks; ++x)
        blocks = memcmp(&shown[(size_t(y) * b.w + x) * kRgbBytes], &view[(size_t(y / n) * kWidth + x / n) * kRgbBytes],
                        kRgbBytes) == 0;
    EXPECT_TRUE(blocks) << what << ": each pixel of the view a block of " << n << "x" << n;
  }
}

// A notice shows over the bottom of the window, the bars beside the picture too,
// over the intro's picture, the text screen and a picture of its own size (the
// beam view) alike, as DrawNotice draws it over what the window showed; taken
// away, the next picture is as it was before, black around it again.
TEST_F(ScreenInMemory, ANoticeShowsOverEveryPictureAndGoesWithIt) {
  WindowScreen screen(window_, false);
  if (!screen.software()) GTEST_SKIP() << "the screen draws through a graphics card here";
  const pc::Frame frame = BrightFrame();
  const std::vector<uint8_t> text = BrightText();
  static constexpr int kViewWidth = 1128, kViewHeight = 464;  // the beam view's size
  const std::string path = "/home/ana/Bilder/dotwave-0001.png";
  const Notice notice{"screenshot " + path + " (640x480)", path};
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{900, 500}, Size{640, 480}, Size{320, 200}})
    for (const char* kind : {"frame", "text", "view"}) {
      const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + kind;
      SDL_SetWindowSize(window_, size.width, size.height);
      auto present = [&] {
        if (std::string(kind) == "frame") screen.Present(&frame);
        else if (std::string(kind) == "text") screen.PresentText(text);
        else
          screen.PresentPicture(kViewWidth, kViewHeight, [](PixelLayout layout, uint32_t* pixels, int pitch) {
            for (int y = 0; y < kViewHeight; ++y)
              for (int x = 0; x < kViewWidth; ++x)
                pixels[size_t(y) * size_t(pitch) + size_t(x)] = PackPixel(layout, uint8_t(1 + x % 200), 90, uint8_t(1 + y % 200));
          });
        return SurfaceOf(window_);
      };
      const Drawn plain = present();
      ASSERT_EQ(plain.width, size.width) << what;
      std::vector<uint32_t> pixels;
      for (size_t i = 0; i < plain.rgb.size(); i += kRgbBytes)
        pixels.push_back(PackPixel(PixelLayout{}, plain.rgb[i], plain.rgb[i + 1], plain.rgb[i + 2]));
      DrawNotice(PixelCanvas{pixels.data(), plain.width, plain.width, plain.height, PixelLayout{}}, notice);
      std::vector<uint8_t> expected;
      for (uint32_t p : pixels) expected.insert(expected.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
      screen.SetNotice(notice);
      EXPECT_TRUE(present().rgb == expected) << what << ": the notice over the window";
      screen.SetNotice(std::nullopt);
      EXPECT_TRUE(present().rgb == plain.rgb) << what << ": the notice gone";
    }
}
