#include "player/window.h"

#include <SDL.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "assets/icon.h"
#include "machine/hardware.h"
#include "player/frame_images.h"
#include "player/keys.h"
#include "player/screenshot.h"
#include "player/session.h"
#include "player/text_screen.h"
#include "player/window_screen.h"

namespace {

constexpr int kSmoothLowestHz = 56, kSmoothHighestHz = 76;

// Acts on one of the player's own keys; false for any other key.
bool HandlePlayerKey(const SDL_Keysym& key, Screen& screen, const pc::Frame* picture) {
  switch (PlayerActionFor(key.sym, key.mod)) {
    case PlayerAction::kFullscreen: screen.ToggleFullscreen(); return true;
    case PlayerAction::kScreenshot:
      if (picture) SaveScreenshot(FrameRgb(*picture), screen.PictureWidth());
      return true;
    case PlayerAction::kWholeScale: screen.SetWholeScale(!screen.whole_scale()); return true;
    case PlayerAction::kNone: return false;
  }
  return false;
}

// What the viewer does between two frames: keys go to the intro as they go down and
// up, closing the window ends the intro like a key, and the player's own keys
// (fullscreen, screenshot, scaling) stay with the player.
class WindowInput {
 public:
  WindowInput(pc::Machine& machine, Screen& screen) : machine_(machine), screen_(screen) {}
  // Handles every event waiting; picture is what a screenshot saves, if any.
  void HandleEvents(const pc::Frame* picture) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT && !closed_) {
        machine_.keyboard.Press(machine_.now(), kEscKey, false);
        closed_ = true;
      } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (HandlePlayerKey(e.key.keysym, screen_, picture)) continue;
        if (auto code = BiosKeyFor(e.key.keysym.sym)) machine_.keyboard.Press(machine_.now(), *code, true);
      } else if (e.type == SDL_KEYUP) {
        machine_.keyboard.Release();
      }
    }
  }
  // Whether the viewer closed the window.
  bool closed() const { return closed_; }

 private:
  pc::Machine& machine_;
  Screen& screen_;
  bool closed_ = false;
};

// The text screen stays in the window once the intro has ended, as on a PC, until
// a key that a PC would take or the window's close; the player's keys still work.
void ShowTextScreenUntilKey(Screen& screen, const std::vector<uint8_t>& image, const pc::Frame* picture) {
  // Keys pressed before the text screen was shown were meant for the intro.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
  screen.PresentText(image);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) return;
    if (e.type == SDL_KEYDOWN && !e.key.repeat && !HandlePlayerKey(e.key.keysym, screen, picture) &&
        BiosKeyFor(e.key.keysym.sym))
      return;
    if (e.type == SDL_KEYDOWN || e.type == SDL_WINDOWEVENT) screen.PresentText(image);
  }
}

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

// The program's icon on the window's title bar and in the task list.
void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kIconPixels), kIconSize, kIconSize,
                                                         kRgbBytes * CHAR_BIT, kIconSize * kRgbBytes, SDL_PIXELFORMAT_RGB24);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

WindowSize FitWindow(int scale, int usable_width, int usable_height) {
  WindowSize size{kPictureWidth * scale, kPictureHeight * scale, false};
  if (size.width <= usable_width && size.height <= usable_height) return size;
  size.clamped = true;
  size.width = std::min(usable_width, usable_height * kPictureWidth / kPictureHeight);
  size.height = size.width * kPictureHeight / kPictureWidth;
  return size;
}

std::string SmoothPacingRefusal(int refresh_rate, bool waits_for_refresh) {
  const char* exact = "; pacing exact instead of smooth";
  if (refresh_rate == 0) return std::string("the display reports no refresh rate") + exact;
  if (refresh_rate < kSmoothLowestHz || refresh_rate > kSmoothHighestHz)
    return "the display refreshes at " + std::to_string(refresh_rate) + " Hz, too far from the intro's " +
           std::to_string(int(kFramesPerSecond + 0.5)) + exact;
  if (!waits_for_refresh) return std::string("drawing without a graphics card, which cannot wait for the refresh") + exact;
  return "";
}

int RunWindow(const Options& o) {
  // SDL would fall back to a framebuffer or an invisible window; without a desktop
  // (and no driver asked for) there is nobody to watch.
  bool desktop = getenv("DISPLAY") || getenv("WAYLAND_DISPLAY") || getenv("SDL_VIDEODRIVER");
  if (!desktop || SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "dotwave: no display to open a window on; record the intro instead: dotwave --record dotwave.gif\n");
    return kPlayerFailure;
  }
  // The window opens centred on the first display, and must fit in what its panels
  // leave free.
  SDL_Rect usable{0, 0, kPictureWidth * o.scale, kPictureHeight * o.scale};
  SDL_GetDisplayUsableBounds(0, &usable);
  WindowSize size = FitWindow(o.scale, usable.w, usable.h);
  SDL_Window* window = SDL_CreateWindow("dotwave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, SDL_WINDOW_RESIZABLE);
  // The window manager's frame must fit as well; its size is known once the
  // window is on the screen.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_PumpEvents();
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    WindowSize framed = FitWindow(o.scale, usable.w - left - right, usable.h - top - bottom);
    if (framed.clamped && framed.width < size.width) {
      size = framed;
      SDL_SetWindowSize(window, size.width, size.height);
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  if (size.clamped)
    fprintf(stderr, "dotwave: --scale %d is larger than the display's usable %dx%d; the window opens at %dx%d\n", o.scale,
            usable.w, usable.h, size.width, size.height);
  if (window) SetWindowIcon(window);
  // Smooth pacing shows one intro frame per refresh, which only looks like the
  // intro on a display near its 70 Hz (or the common 60); elsewhere it is exact.
  SDL_DisplayMode mode{};
  if (window) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  std::optional<Screen> screen;
  if (window) screen.emplace(window, o.pacing == Pacing::kSmooth && SmoothPacingRefusal(mode.refresh_rate, true).empty());
  if (!screen || !screen->usable()) {
    fprintf(stderr, "dotwave: cannot open a window (%s); record the intro instead: dotwave --record dotwave.gif\n",
            SDL_GetError());
    screen.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return kPlayerFailure;
  }
  Pacing pacing = o.pacing;
  if (pacing == Pacing::kSmooth) {
    std::string refusal = SmoothPacingRefusal(mode.refresh_rate, screen->waits_for_refresh());
    if (!refusal.empty()) {
      fprintf(stderr, "dotwave: %s\n", refusal.c_str());
      pacing = Pacing::kExact;
    }
  }
  // No smaller than the picture at scale 1, set once the renderer has made the
  // window it draws on; on X11 that moves the window by its frame, so it is
  // centred again.
  SDL_SetWindowMinimumSize(window, kPictureWidth, kPictureHeight);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (o.fullscreen) screen->ToggleFullscreen();
  screen->SetWholeScale(o.whole_scale);
  int code = 0;
  std::vector<std::string> text_screen;
  {
    SessionConfig config = SessionFor(o);
    // The viewer ends it, unless the command line presses the key: then the run
    // also closes the window at the intro's end, as a close of the window does.
    const bool viewer_ends = !o.key_frame && !o.key_at;
    if (viewer_ends) config.key_frame.reset();
    config.machine.time_limit = kWindowRunLimit;
    Session session(config);
    WindowInput input(session.machine(), *screen);
    FramePacer pacer(pacing);
    // The last picture of the intro is what a screenshot saves while text mode is shown.
    std::optional<pc::Frame> picture;
    session.on_display = [&](const pc::Frame& frame) {
      input.HandleEvents(picture ? &*picture : nullptr);
      if (frame.graphics) picture = frame;
      if (!pacer.WaitForFrame(frame)) return;
      if (frame.graphics) screen->Present(&frame);
      else screen->PresentText(TextScreenImage(session.TextCells()));
    };
    code = session.Run();
    text_screen = session.TextScreen();
    if (viewer_ends && !input.closed())
      ShowTextScreenUntilKey(*screen, TextScreenImage(session.TextCells()), picture ? &*picture : nullptr);
  }
  screen.reset();
  SDL_DestroyWindow(window);
  SDL_Quit();
  PrintTextScreen(text_screen);
  return code;
}
