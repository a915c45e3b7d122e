#include "player/window.h"

#include <SDL.h>
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/hardware.h"
#include "pc/keyboard.h"
#include "player/frame_images.h"
#include "player/screenshot.h"
#include "player/session.h"

namespace {

constexpr int kAspectWidth = 4, kAspectHeight = 3;
constexpr int kSmoothLowestHz = 56, kSmoothHighestHz = 76;

// Draws the scanline picture at 4:3, as large as the window allows: first scaled
// by whole numbers with no filtering, then filtered down to the window, so that
// pixels stay sharp at any size.
class Screen {
 public:
  Screen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    SDL_RendererInfo info;
    // Filtering costs a software renderer more than the intro itself: there the
    // picture goes to the window unfiltered.
    two_pass_ = SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, pc::Frame::kWidth,
                               pc::Frame::kHeight);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  }
  ~Screen() {
    if (sharp_) SDL_DestroyTexture(sharp_);
    SDL_DestroyTexture(frame_);
  }
  void Update(const std::vector<uint8_t>& rgb) {
    pixels_.resize(rgb.size() / 3);
    for (size_t i = 0; i < pixels_.size(); ++i)
      pixels_[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    SDL_UpdateTexture(frame_, nullptr, pixels_.data(), pc::Frame::kWidth * 4);
  }
  // Where the 4:3 picture lies in the window, centred.
  SDL_Rect PictureRect() const {
    int w, h;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect out{0, 0, w, h};
    if (w * kAspectHeight > h * kAspectWidth) out.w = h * kAspectWidth / kAspectHeight;
    else out.h = w * kAspectHeight / kAspectWidth;
    out.x = (w - out.w) / 2;
    out.y = (h - out.h) / 2;
    return out;
  }
  void Present() {
    const SDL_Rect out = PictureRect();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!two_pass_) {
      SDL_RenderClear(renderer_);
      SDL_RenderCopy(renderer_, frame_, nullptr, &out);
      SDL_RenderPresent(renderer_);
      return;
    }
    int sx = std::max(1, (out.w + pc::Frame::kWidth - 1) / pc::Frame::kWidth);
    int sy = std::max(1, (out.h + pc::Frame::kHeight - 1) / pc::Frame::kHeight);
    if (!sharp_ || sx != sx_ || sy != sy_) {
      if (sharp_) SDL_DestroyTexture(sharp_);
      sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, pc::Frame::kWidth * sx,
                                 pc::Frame::kHeight * sy);
      SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
      sx_ = sx;
      sy_ = sy;
    }
    SDL_SetRenderTarget(renderer_, sharp_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, sharp_, nullptr, &out);
    SDL_RenderPresent(renderer_);
  }
  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* frame_;
  SDL_Texture* sharp_ = nullptr;
  std::vector<uint32_t> pixels_;
  int sx_ = 0, sy_ = 0;
  bool two_pass_ = true;
};

// What the viewer does between two frames: keys go to the intro as they go down and
// up, closing the window ends the intro like a key, and the player's own keys
// (fullscreen, screenshot) stay with the player.
class WindowInput {
 public:
  WindowInput(pc::Machine& machine, Screen& screen) : machine_(machine), screen_(screen) {}
  // Handles every event waiting; last_rgb is the picture a screenshot saves.
  void HandleEvents(const std::vector<uint8_t>& last_rgb) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT && !key_sent_) {
        machine_.keyboard.Press(machine_.now(), kEscKey, false);
        key_sent_ = true;
      } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        SDL_Keycode k = e.key.keysym.sym;
        bool alt = e.key.keysym.mod & KMOD_ALT;
        if ((alt && k == SDLK_RETURN) || k == SDLK_F11) {
          screen_.ToggleFullscreen();
        } else if (k == SDLK_F12) {
          if (!last_rgb.empty()) SaveScreenshot(last_rgb, screen_.PictureRect().w);
        } else if (!alt) {
          machine_.keyboard.Press(machine_.now(), BiosKeyFor(SDL_GetKeyName(k), e.key.keysym.scancode), true);
        }
      } else if (e.type == SDL_KEYUP) {
        machine_.keyboard.Release();
      }
    }
  }

 private:
  pc::Machine& machine_;
  Screen& screen_;
  bool key_sent_ = false;
};

// The simulated clock sets the pace: a frame is due when the beam ends it, counted
// from the start of the run. Exact pacing waits for that moment and drops a frame
// that comes too late; smooth pacing leaves the wait to the display's refresh.
class FramePacer {
 public:
  explicit FramePacer(Pacing pacing) : pacing_(pacing), started_(std::chrono::steady_clock::now()) {}
  // Waits until the frame is due; false when it is too late to be shown.
  bool WaitForFrame(const pc::Frame& frame) const {
    if (pacing_ != Pacing::kExact) return true;
    auto due = started_ + std::chrono::nanoseconds(int64_t(pc::ToSeconds(frame.start + pc::kFrameTime) * 1e9));
    auto now = std::chrono::steady_clock::now();
    if (now < due) std::this_thread::sleep_until(due);
    else if (now - due > kLateness) return false;
    return true;
  }

 private:
  static constexpr std::chrono::milliseconds kLateness{15};
  Pacing pacing_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace

uint16_t BiosKeyFor(const char* sdl_key_name, int sdl_scancode) {
  std::string name;
  for (const char* p = sdl_key_name; *p; ++p) name += char(tolower(*p));
  if (name == "escape") name = "esc";
  if (name == "return") name = "enter";
  if (name == "page up") name = "pgup";
  if (name == "page down") name = "pgdn";
  if (auto code = pc::KeyCodeByName(name)) return *code;
  // Any other key still ends the intro: its scan code, no character.
  return uint16_t((sdl_scancode & 0x7F) << 8);
}

int RunWindow(const Options& o) {
  // SDL would fall back to a framebuffer or an invisible window; without a desktop
  // (and no driver asked for) there is nobody to watch.
  bool desktop = getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("SDL_VIDEODRIVER");
  if (!desktop || SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "dotwave: no display to open a window on; record the intro instead: dotwave --record dotwave.gif\n");
    return kPlayerFailure;
  }
  SDL_Window* window = SDL_CreateWindow("dotwave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth * o.scale,
                                        kPictureHeight * o.scale,
                                        SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // Smooth pacing shows one intro frame per refresh, which only looks like the
  // intro on a display near its 70 Hz (or the common 60); elsewhere it is exact.
  SDL_DisplayMode mode{};
  bool near_intro_rate = window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
                         mode.refresh_rate >= kSmoothLowestHz && mode.refresh_rate <= kSmoothHighestHz;
  const Pacing pacing = o.pacing == Pacing::kSmooth && near_intro_rate ? Pacing::kSmooth : Pacing::kExact;
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, pacing == Pacing::kSmooth ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
  if (!renderer) {
    fprintf(stderr, "dotwave: cannot open a window (%s); record the intro instead: dotwave --record dotwave.gif\n",
            SDL_GetError());
    SDL_Quit();
    return kPlayerFailure;
  }
  int code = 0;
  std::vector<std::string> text_screen;
  {
    Screen screen(window, renderer);
    SessionConfig config = SessionFor(o);
    if (!o.key_frame && !o.key_at) config.key_frame.reset();  // the viewer ends it
    config.machine.time_limit = kWindowRunLimit;
    Session session(config);
    WindowInput input(session.machine(), screen);
    FramePacer pacer(pacing);
    std::vector<uint8_t> last_rgb;
    session.on_display = [&](const pc::Frame& frame) {
      input.HandleEvents(last_rgb);
      if (frame.graphics) {
        last_rgb = FrameRgb(frame);
        screen.Update(last_rgb);
      }
      if (pacer.WaitForFrame(frame)) screen.Present();
    };
    code = session.Run();
    text_screen = session.TextScreen();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  PrintTextScreen(text_screen);
  return code;
}
