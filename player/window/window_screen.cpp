#include "player/window/window_screen.h"

#include <dirent.h>
#include <limits.h>
#include <unistd.h>
#include <string.h>

#include <math.h>

#include <algorithm>

#include "player/window/desktop.h"
#include "player/picture/frame_images.h"
#include "player/text/text_screen.h"

namespace {

constexpr int kAspectWidth = int(kScreenAspectWidth), kAspectHeight = int(kScreenAspectHeight);
// At integer scale each of mode 13h's pixels is square.
constexpr int kIntegerScaleWidth = int(kScreenWidth), kIntegerScaleHeight = int(kScreenHeight);
// The texture and the staging surface hold pixels as 0x00RRGGBB.
constexpr PixelLayout kXrgbLayout{};
constexpr int kBytesPerPixel = 4;

// glGetString's name for the renderer's description.
constexpr unsigned kGlRenderer = 0x1F01;

// An OpenGL renderer that the processor emulates (Mesa's llvmpipe, softpipe and
// swrast, and the like) costs far more processor time than the player drawing the
// picture itself.
bool EmulatedCard(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  if (!strstr(info.name, "opengl") || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
  return name && (strstr(name, "llvmpipe") || strstr(name, "softpipe") || strstr(name, "Software"));
}

// Whether the machine has a graphics card for OpenGL: Mesa and the card makers'
// drivers render through a DRI render node (or NVIDIA's own device); with none,
// OpenGL could only be a rasterizer that the processor runs, and making a renderer
// to find that out costs a tenth of a second at start.
bool HasGraphicsCard() {
  constexpr char kDri[] = "/dev/dri", kRenderNode[] = "renderD", kNvidiaDevice[] = "/dev/nvidiactl";
  if (access(kNvidiaDevice, F_OK) == 0) return true;
  DIR* dri = opendir(kDri);
  if (!dri) return false;
  bool found = false;
  while (const dirent* e = readdir(dri)) found = found || strncmp(e->d_name, kRenderNode, strlen(kRenderNode)) == 0;
  closedir(dri);
  return found;
}

// The layout of a surface's 32-bit pixels, when the player can write them directly.
bool DirectLayout(const SDL_PixelFormat* f, PixelLayout& layout) {
  if (f->BytesPerPixel != kBytesPerPixel || f->Rloss || f->Gloss || f->Bloss) return false;
  layout = PixelLayout{f->Rshift, f->Gshift, f->Bshift};
  return true;
}

// A rectangle of this size, centred in a w x h window.
SDL_Rect Centred(int w, int h, int width, int height) { return SDL_Rect{(w - width) / 2, (h - height) / 2, width, height}; }

// The largest rectangle of the given shape that fits a w x h window, centred in it.
SDL_Rect Fitted(int w, int h, int shape_w, int shape_h) {
  if (int64_t(w) * shape_h > int64_t(h) * shape_w) return Centred(w, h, int(int64_t(h) * shape_w / shape_h), h);
  return Centred(w, h, w, int(int64_t(w) * shape_h / shape_w));
}

// Makes a texture again when it is missing or not of the size asked for.
void FitTexture(SDL_Renderer* renderer, SDL_Texture*& texture, Uint32 format, SDL_TextureAccess access, int width,
                int height, SDL_ScaleMode scale_mode) {
  int w = 0, h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) return;
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, format, access, width, height);
  if (texture) SDL_SetTextureScaleMode(texture, scale_mode);
}

}  // namespace

WindowScreen::WindowScreen(SDL_Window* window, bool vsync) : window_(window) {
  // A renderer that the user names (SDL_RENDER_DRIVER) is kept, unless it is SDL's
  // own software one, which the player's drawing does better. Otherwise one is
  // made only where there is a graphics card to render on, and kept only if the
  // card is not emulated after all.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool named = chosen && *chosen && strcmp(chosen, "software") != 0;
  if (named || HasGraphicsCard()) renderer_ = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer_ && !named && EmulatedCard(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // The window's own surface, shared with the display server, not one more
    // texture behind an emulated card.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return;
  }
  vsync_ = vsync;
}

WindowScreen::~WindowScreen() {
  if (notice_staging_) SDL_FreeSurface(notice_staging_);
  if (notice_band_) SDL_DestroyTexture(notice_band_);
  if (picture_) SDL_DestroyTexture(picture_);
  if (staging_) SDL_FreeSurface(staging_);
  if (sharp_) SDL_DestroyTexture(sharp_);
  if (text_) SDL_DestroyTexture(text_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

IntegerScale NextIntegerScale(IntegerScale mode) {
  switch (mode) {
    case IntegerScale::kOff: return IntegerScale::kSquare;
    case IntegerScale::kSquare: return IntegerScale::kFourByThree;
    case IntegerScale::kFourByThree: break;
  }
  return IntegerScale::kOff;
}

Notice IntegerScaleNotice(IntegerScale mode) {
  if (mode == IntegerScale::kOff) return Notice{"integer scale off", ""};
  return Notice{"integer scale: " + std::string(IntegerScaleName(mode)), ""};
}

// Whole numbers for width and height apart, nearest to 4:3: the most lines a row
// that fit, and then the columns a pixel nearest to that times 4:3 of a row's
// shape (by their ratio), the wider of two as near.
IntegerFactors FourByThreeFactors(int width, int height) {
  IntegerFactors f{0, height / kIntegerScaleHeight};
  const int most_columns = width / kIntegerScaleWidth;
  if (f.rows < 1 || most_columns < 1) return IntegerFactors{0, 0};
  // Picture width over height, columns / rows x 320 / 200, against 4 / 3.
  auto off = [&](int columns) {
    return std::fabs(std::log(double(columns) * kIntegerScaleWidth * kAspectHeight /
                              (double(f.rows) * kIntegerScaleHeight * kAspectWidth)));
  };
  for (int columns = 1; columns <= most_columns; ++columns)
    if (!f.columns || off(columns) <= off(f.columns)) f.columns = columns;
  return f;
}

SDL_Rect WindowScreen::PictureRect(int w, int h) const {
  // A window smaller than the picture at integer scale 1 (a window manager may
  // allow it, and with none nothing stops it) shows it smaller, at 16:10, or at
  // 4:3 in the 4:3 mode.
  const int n = std::min(w / kIntegerScaleWidth, h / kIntegerScaleHeight);
  const IntegerFactors f = FourByThreeFactors(w, h);
  const bool square = integer_scale_ == IntegerScale::kSquare;
  if (square && n >= 1) return Centred(w, h, kIntegerScaleWidth * n, kIntegerScaleHeight * n);
  if (integer_scale_ == IntegerScale::kFourByThree && f.rows >= 1)
    return Centred(w, h, kIntegerScaleWidth * f.columns, kIntegerScaleHeight * f.rows);
  return square ? Fitted(w, h, kIntegerScaleWidth, kIntegerScaleHeight) : Fitted(w, h, kAspectWidth, kAspectHeight);
}

bool WindowScreen::ClearAroundPicture(SDL_Surface* s, const SDL_Rect& out, bool always) {
  const bool whole = always || exposed_ || s != surface_ || s->w != surface_w_ || s->h != surface_h_ ||
                     !SDL_RectEquals(&out, &surface_picture_) || notice_ != surface_notice_;
  if (whole) {
    exposed_ = false;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    surface_ = s;
    surface_w_ = s->w;
    surface_h_ = s->h;
    surface_picture_ = out;
    surface_notice_ = notice_;
  }
  return whole;
}

SDL_Rect WindowScreen::PictureInWindow() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else SDL_GetWindowSizeInPixels(window_, &w, &h);
  return PictureRect(w, h);
}

int WindowScreen::PictureWidth() const { return PictureInWindow().w; }

void WindowScreen::Present(const pc::Frame* frame) {
  Source source{pc::Frame::kWidth, pc::Frame::kHeight, nullptr};
  if (frame)
    source.draw = [frame](PixelLayout layout, uint32_t* pixels, int pitch, int width, int height) {
      DrawFrame(*frame, layout, pixels, pitch, width, height);
    };
  Show(source);
}

// The text screen is drawn by the player at the picture's size, through its own
// filter, which keeps letters whole in a small window; the card copies it straight.
void WindowScreen::PresentText(const std::vector<uint8_t>& image) {
  const SDL_Rect out = PictureInWindow();
  Show(Source{out.w, out.h,
              [&image](PixelLayout layout, uint32_t* pixels, int pitch, int width, int height) {
                DrawTextScreen(image, layout, pixels, pitch, width, height);
              },
              true});
}

void WindowScreen::Show(const Source& source) {
  if (renderer_) PresentWithCard(source);
  else PresentInSoftware(source);
}

// The card's texture for pictures of the source's size, made when first needed.
SDL_Texture* WindowScreen::StreamingTexture(const Source& source) {
  SDL_Texture*& texture = source.at_picture_size ? text_ : frame_;
  FitTexture(renderer_, texture, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, source.width, source.height,
             SDL_ScaleModeNearest);
  return texture;
}

// The picture is first scaled by whole numbers with no filtering, then filtered
// down to the window, so that pixels stay sharp at any size; at integer
// scale it is copied straight, with no filtering.
void WindowScreen::PresentWithCard(const Source& source) {
  SDL_Texture* texture = StreamingTexture(source);
  if (source.draw && texture) {
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      source.draw(kXrgbLayout, static_cast<uint32_t*>(pixels), pitch / kBytesPerPixel, source.width, source.height);
      SDL_UnlockTexture(texture);
    }
  }
  int w, h;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Rect out = PictureRect(w, h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  if (integer_scale_ != IntegerScale::kOff || source.at_picture_size) {
    SDL_RenderClear(renderer_);
    if (source.draw && texture) SDL_RenderCopy(renderer_, texture, nullptr, &out);
    PresentRendered(w, h);
    return;
  }
  int sx = std::max(1, (out.w + source.width - 1) / source.width);
  int sy = std::max(1, (out.h + source.height - 1) / source.height);
  int sharp_w = source.width * sx, sharp_h = source.height * sy;
  FitTexture(renderer_, sharp_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, sharp_w, sharp_h,
             SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer_, sharp_);
  if (source.draw && texture) SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  else SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, sharp_, nullptr, &out);
  PresentRendered(w, h);
}

void WindowScreen::PresentRendered(int w, int h) {
  const NoticeLayout layout = notice_ ? LayOutNotice(*notice_, w, h) : NoticeLayout{};
  if (layout.band_height > 0 && w > 0) {
    FitTexture(renderer_, notice_band_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, w, layout.band_height,
               SDL_ScaleModeNearest);
    void* pixels;
    int pitch;
    if (notice_band_ && SDL_LockTexture(notice_band_, nullptr, &pixels, &pitch) == 0) {
      DrawNoticeBand(PixelCanvas{static_cast<uint32_t*>(pixels), pitch / kBytesPerPixel, w, layout.band_height,
                                 kXrgbLayout},
                     layout);
      SDL_UnlockTexture(notice_band_);
      const SDL_Rect band{0, layout.band_y, w, layout.band_height};
      SDL_RenderCopy(renderer_, notice_band_, nullptr, &band);
    }
  }
  SDL_RenderPresent(renderer_);
}

SDL_Rect WindowScreen::DrawNoticeInSoftware(SDL_Surface* s) {
  const NoticeLayout layout = notice_ ? LayOutNotice(*notice_, s->w, s->h) : NoticeLayout{};
  const SDL_Rect band{0, layout.band_y, s->w, layout.band_height};
  if (band.h <= 0 || band.w <= 0) return SDL_Rect{};
  PixelLayout direct;
  if (DirectLayout(s->format, direct)) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    DrawNotice(PixelCanvas{static_cast<uint32_t*>(s->pixels), s->pitch / kBytesPerPixel, s->w, s->h, direct}, *notice_);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return band;
  }
  if (!notice_staging_ || notice_staging_->w != band.w || notice_staging_->h != band.h) {
    if (notice_staging_) SDL_FreeSurface(notice_staging_);
    notice_staging_ = SDL_CreateRGBSurfaceWithFormat(0, band.w, band.h, kBytesPerPixel * CHAR_BIT, SDL_PIXELFORMAT_XRGB8888);
  }
  if (!notice_staging_) return SDL_Rect{};
  DrawNoticeBand(PixelCanvas{static_cast<uint32_t*>(notice_staging_->pixels), notice_staging_->pitch / kBytesPerPixel,
                             band.w, band.h, kXrgbLayout},
                 layout);
  SDL_Rect to = band;
  SDL_BlitSurface(notice_staging_, nullptr, s, &to);
  return band;
}

void WindowScreen::UpdateSurface(bool whole, const SDL_Rect& picture, const SDL_Rect& band) {
  const SDL_Rect rects[] = {picture, band};
  if (whole) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, rects, band.h > 0 ? 2 : 1);
}

// Each output pixel is the source pixel under its centre, written straight into
// the window's surface; only the picture goes to the display, the black bars
// beside it only when the window's size or the picture's place changes.
void WindowScreen::PresentInSoftware(const Source& source) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  SDL_Rect out = PictureRect(s->w, s->h);
  const bool whole = ClearAroundPicture(s, out, !source.draw);
  if (source.draw) {
    PixelLayout layout;
    if (DirectLayout(s->format, layout)) {
      if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
      uint8_t* at = static_cast<uint8_t*>(s->pixels) + out.y * s->pitch + out.x * kBytesPerPixel;
      source.draw(layout, reinterpret_cast<uint32_t*>(at), s->pitch / kBytesPerPixel, out.w, out.h);
      if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    } else {
      if (!staging_ || staging_->w != out.w || staging_->h != out.h) {
        if (staging_) SDL_FreeSurface(staging_);
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, kBytesPerPixel * CHAR_BIT, SDL_PIXELFORMAT_XRGB8888);
      }
      if (!staging_) return;
      source.draw(kXrgbLayout, static_cast<uint32_t*>(staging_->pixels), staging_->pitch / kBytesPerPixel, out.w,
                  out.h);
      SDL_BlitSurface(staging_, nullptr, s, &out);
    }
  }
  UpdateSurface(whole, out, DrawNoticeInSoftware(s));
}

void WindowScreen::PresentPicture(int width, int height, const PictureDraw& draw) {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = renderer_ ? nullptr : SDL_GetWindowSurface(window_);
  if (s) {
    w = s->w;
    h = s->h;
  }
  if (w <= 0 || h <= 0 || (!renderer_ && !s)) return;
  // At integer scale, either mode, the picture's pixels are square, the same whole
  // number of the window's, when it fits.
  const int n = std::min(w / width, h / height);
  const SDL_Rect out = integer_scale_ != IntegerScale::kOff && n >= 1 ? Centred(w, h, width * n, height * n)
                                                                       : Fitted(w, h, width, height);
  if (renderer_) {
    FitTexture(renderer_, picture_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height,
               SDL_ScaleModeNearest);
    void* pixels;
    int pitch;
    if (!picture_ || SDL_LockTexture(picture_, nullptr, &pixels, &pitch) != 0) return;
    draw(kXrgbLayout, static_cast<uint32_t*>(pixels), pitch / kBytesPerPixel);
    SDL_UnlockTexture(picture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, picture_, nullptr, &out);
    PresentRendered(w, h);
    return;
  }
  // Drawn by the player: the window's black bars when the picture's place is new
  // (as the frame's path does, in the same surface), then the picture: straight
  // into the surface when it fits there as it is, otherwise drawn at its own size
  // and each pixel of the window taken from it.
  const bool whole = ClearAroundPicture(s, out, false);
  PixelLayout layout;
  const bool direct = DirectLayout(s->format, layout);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  uint8_t* at = static_cast<uint8_t*>(s->pixels) + out.y * s->pitch + out.x * s->format->BytesPerPixel;
  if (direct && out.w == width && out.h == height) {
    draw(layout, reinterpret_cast<uint32_t*>(at), s->pitch / kBytesPerPixel);
  } else {
    picture_pixels_.resize(size_t(width) * size_t(height));
    if (!direct) layout = kXrgbLayout;
    draw(layout, picture_pixels_.data(), width);
    std::vector<int> column(size_t(out.w));
    for (int x = 0; x < out.w; ++x) column[size_t(x)] = (2 * x + 1) * width / (2 * out.w);
    const int bytes = s->format->BytesPerPixel;
    for (int y = 0; y < out.h; ++y) {
      const uint32_t* in = &picture_pixels_[size_t((2 * y + 1) * height / (2 * out.h)) * size_t(width)];
      uint8_t* row = at + y * s->pitch;
      if (direct) {
        uint32_t* pixels = reinterpret_cast<uint32_t*>(row);
        for (int x = 0; x < out.w; ++x) pixels[x] = in[column[size_t(x)]];
        continue;
      }
      for (int x = 0; x < out.w; ++x, row += bytes) {
        const uint32_t p = in[column[size_t(x)]];
        uint32_t pixel = SDL_MapRGB(s->format, uint8_t(p >> kXrgbLayout.red_shift), uint8_t(p >> kXrgbLayout.green_shift),
                                    uint8_t(p >> kXrgbLayout.blue_shift));
        memcpy(row, &pixel, size_t(bytes));
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  UpdateSurface(whole, out, DrawNoticeInSoftware(s));
}

void WindowScreen::ToggleFullscreen() {
  if (!fullscreen_) {
    placed_ = !WindowManagerDoesFullscreen(window_);
    if (placed_) {
      // Over the whole display, as a window manager would place it.
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_Rect display;
      if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
      SDL_RaiseWindow(window_);
    } else {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowCursor(SDL_DISABLE);
  } else {
    if (placed_) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      SDL_SetWindowBordered(window_, SDL_TRUE);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
    }
    SDL_ShowCursor(SDL_ENABLE);
  }
  fullscreen_ = !fullscreen_;
}
