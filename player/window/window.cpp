#include "player/window/window.h"

#include <SDL.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "assets/icon.h"
#include "machine/hardware.h"
#include "player/picture/frame_images.h"
#include "player/session/beam_view.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"
#include "player/text/text_screen.h"
#include "player/window/keys.h"
#include "player/window/screenshot.h"
#include "player/window/window_pacer.h"
#include "player/window/window_screen.h"

namespace {

constexpr int kSmoothLowestHz = 56, kSmoothHighestHz = 76;

// What the window shows, for a screenshot: the text screen when it is shown,
// otherwise the intro's last picture, if any.
struct Shown {
  const pc::Frame* picture = nullptr;
  const std::vector<uint8_t>* text = nullptr;
};

// Acts on one of the player's keys that stand on their own (fullscreen, screenshot,
// scaling); false for any other key.
bool HandlePlayerKey(const SDL_Keysym& key, WindowScreen& screen, const Shown& shown) {
  switch (PlayerActionFor(key.sym, key.mod)) {
    case PlayerAction::kFullscreen: screen.ToggleFullscreen(); return true;
    case PlayerAction::kScreenshot:
      if (shown.text) SaveTextScreenshot(*shown.text, screen.PictureWidth());
      else if (shown.picture) SaveScreenshot(FrameRgb(*shown.picture), screen.PictureWidth());
      return true;
    case PlayerAction::kIntegerScale: screen.SetIntegerScale(!screen.integer_scale()); return true;
    default: return false;
  }
}

// What the viewer does between two frames: keys go to the intro as they go down and
// up, closing the window ends the intro like a key, and the player's own keys
// stay with the player.
class WindowInput {
 public:
  // Pause and single step, on keys the player keeps: the pause key pauses and goes
  // on; a step key pauses, and then shows one frame or one scanline more (held
  // down, they repeat).
  enum class Step { kNone, kFrame, kLine };

  WindowInput(pc::Machine& machine, WindowScreen& screen) : machine_(machine), screen_(screen) {}
  bool paused() const { return paused_; }
  // Whether the viewer closed the window.
  bool closed() const { return closed_; }
  Step TakeStep() { return std::exchange(step_, Step::kNone); }
  // Handles every event waiting; shown is what a screenshot saves.
  void HandleEvents(const Shown& shown) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT && !closed_) {
        machine_.keyboard.Press(machine_.now(), kEscKey, false);
        closed_ = true;
        paused_ = false;
      } else if (e.type == SDL_KEYDOWN) {
        PlayerAction action = PlayerActionFor(e.key.keysym.sym, e.key.keysym.mod);
        bool step = action == PlayerAction::kStepFrame || action == PlayerAction::kStepLine;
        if (step && (!e.key.repeat || paused_)) {
          // While the intro runs, a step key only pauses it.
          if (paused_) step_ = action == PlayerAction::kStepFrame ? Step::kFrame : Step::kLine;
          paused_ = true;
        } else if (e.key.repeat) {
          continue;
        } else if (action == PlayerAction::kPause) {
          paused_ = !paused_;
        } else if (!HandlePlayerKey(e.key.keysym, screen_, shown) && !step) {
          if (auto code = BiosKeyFor(e.key.keysym.sym)) {
            machine_.keyboard.Press(machine_.now(), *code, true);
            paused_ = false;  // the intro has a key to see
          }
        }
      } else if (e.type == SDL_KEYUP) {
        machine_.keyboard.Release();
      }
    }
  }

 private:
  pc::Machine& machine_;
  WindowScreen& screen_;
  bool closed_ = false;
  bool paused_ = false;
  Step step_ = Step::kNone;
};

// How long a window that waits for the viewer (paused, or showing the text screen
// after the intro) sleeps between looks at its events. A sleep, not SDL's wait:
// SDL wakes its wait with an event sent to the window on a second connection to
// the X server, which can reach the server after the window is destroyed, an X
// error that ends the program.
constexpr int kViewerWaitMilliseconds = 50;

// The next event, looked for every kViewerWaitMilliseconds.
SDL_Event NextEvent() {
  SDL_Event e;
  while (!SDL_PollEvent(&e)) SDL_Delay(kViewerWaitMilliseconds);
  return e;
}

// The text screen stays in the window once the intro has ended, as on a PC, until
// a key that a PC would take or the window's close; the player's keys still work.
void ShowTextScreenUntilKey(WindowScreen& screen, const std::vector<uint8_t>& image) {
  // Keys pressed before the text screen was shown were meant for the intro.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
  screen.PresentText(image);
  for (;;) {
    SDL_Event e = NextEvent();
    if (e.type == SDL_QUIT) return;
    if (e.type == SDL_KEYDOWN && !e.key.repeat && !HandlePlayerKey(e.key.keysym, screen, Shown{nullptr, &image}) &&
        PlayerActionFor(e.key.keysym.sym, e.key.keysym.mod) == PlayerAction::kNone &&
        BiosKeyFor(e.key.keysym.sym))
      return;
    if (e.type == SDL_KEYDOWN || e.type == SDL_WINDOWEVENT) screen.PresentText(image);
  }
}

// The program's icon on the window's title bar and in the task list.
void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(kIconPixels), kIconSize, kIconSize,
                                                         kRgbBytes * CHAR_BIT, kIconSize * kRgbBytes, SDL_PIXELFORMAT_RGB24);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// SDL falls back to a framebuffer or to drivers that draw nowhere: it is held to
// the desktop that the environment names (unless a driver is asked for), and one
// that shows nothing is no display.
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy"};

// Opens SDL's video on the desktop; otherwise says why not.
bool OpenDisplay(std::string& why) {
  if (!getenv("SDL_VIDEODRIVER")) {
    if (getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    else if (getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    else {
      why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* invisible : kInvisibleDrivers)
    if (!driver || strcmp(driver, invisible) == 0) {
      why = std::string("SDL's video driver ") + (driver ? driver : "(none)") + " shows nothing";
      SDL_Quit();
      return false;
    }
  return true;
}

}  // namespace

WindowSize FitWindow(int width, int height, int usable_width, int usable_height) {
  WindowSize size{width, height, false};
  if (size.width <= usable_width && size.height <= usable_height) return size;
  size.clamped = true;
  size.width = std::min(usable_width, usable_height * width / height);
  size.height = size.width * height / width;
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
  std::string why;
  if (!OpenDisplay(why)) {
    fprintf(stderr, "dotwave: no display to open a window on (%s); record the intro instead: dotwave --record dotwave.gif\n",
            why.c_str());
    return kPlayerFailure;
  }
  // The window opens centred on the first display, and must fit in what its panels
  // leave free.
  SDL_Rect usable{0, 0, kPictureWidth * o.scale, kPictureHeight * o.scale};
  SDL_GetDisplayUsableBounds(0, &usable);
  auto fit = [&](int width, int height) {
    return o.beam_view ? FitWindow(kBeamViewWidth, kBeamViewHeight, width, height)
                       : FitWindow(kPictureWidth * o.scale, kPictureHeight * o.scale, width, height);
  };
  WindowSize size = fit(usable.w, usable.h);
  SDL_Window* window = SDL_CreateWindow("dotwave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, SDL_WINDOW_RESIZABLE);
  // The window manager's frame must fit as well; its size is known once the
  // window is on the screen.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_PumpEvents();
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    WindowSize framed = fit(usable.w - left - right, usable.h - top - bottom);
    if (framed.clamped && framed.width < size.width) {
      // Made again at the size that fits: window managers differ in where they
      // put a window that moves once it is framed, and agree on a new one.
      size = framed;
      SDL_DestroyWindow(window);
      window = SDL_CreateWindow("dotwave", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_RESIZABLE);
    }
  }
  if (size.clamped && o.beam_view)
    fprintf(stderr, "dotwave: the beam view is larger than the display's usable %dx%d; the window opens at %dx%d\n",
            usable.w, usable.h, size.width, size.height);
  else if (size.clamped)
    fprintf(stderr, "dotwave: --scale %d is larger than the display's usable %dx%d; the window opens at %dx%d\n", o.scale,
            usable.w, usable.h, size.width, size.height);
  if (window) SetWindowIcon(window);
  // Smooth pacing shows one intro frame per refresh, which only looks like the
  // intro on a display near its 70 Hz (or the common 60); elsewhere it is exact.
  SDL_DisplayMode mode{};
  if (window) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  std::optional<WindowScreen> screen;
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
  screen->SetIntegerScale(o.integer_scale);
  int code = 0;
  std::vector<std::string> text_screen;
  {
    SessionConfig config = SessionFor(o);
    // The viewer ends it, unless the command line presses the key: then the run
    // also closes the window at the intro's end, as a close of the window does.
    const bool viewer_ends = !o.frames && !o.key_at;
    if (viewer_ends) config.frames.reset();
    config.machine.time_limit = kWindowRunLimit;
    Session session(config);
    WindowInput input(session.machine(), *screen);
    WindowPacer pacer(pacing, SteadyHostClock());
    // The intro's last picture, and the text screen while it is shown instead.
    std::optional<pc::Frame> picture;
    std::optional<std::vector<uint8_t>> text;
    auto shown_now = [&] { return Shown{picture ? &*picture : nullptr, text ? &*text : nullptr}; };
    std::optional<BeamWatch> beam;
    BeamFrame activity;
    if (o.beam_view) beam.emplace(session.machine());
    auto present = [&](const pc::Frame* frame, const BeamFrame& a) {
      if (beam && frame) screen->PresentPicture(BeamViewRgb(*frame, a), kBeamViewWidth, kBeamViewHeight);
      else screen->Present(frame);
    };
    session.on_display = [&](const pc::Frame& frame) {
      input.HandleEvents(shown_now());
      BeamFrame taken = beam ? beam->Take(frame) : BeamFrame{};
      if (frame.graphics) {
        picture = frame;
        activity = std::move(taken);
      }
      if (!pacer.WaitForFrame(frame.start + pc::kFrameTime)) return;
      if (frame.graphics) {
        text.reset();
        present(&*picture, activity);
      } else {
        text = TextScreenImage(session.TextCells());
        screen->PresentText(*text);
      }
    };
    // Paused, the window shows what show draws and waits for the viewer's keys; a
    // step lets the run go on to the next frame or scanline, and pauses again there.
    int shown = 0;
    std::function<void()> at_scanline;
    std::optional<pc::Time> beam_target;
    auto hold = [&](const std::string& where, const std::function<void()>& show) {
      if (!input.paused()) return;
      auto began = std::chrono::steady_clock::now();
      SDL_SetWindowTitle(window, ("dotwave: paused " + where).c_str());
      for (show(); input.paused(); show()) {
        SDL_Delay(kViewerWaitMilliseconds);
        input.HandleEvents(shown_now());
        WindowInput::Step step = input.TakeStep();
        if (step == WindowInput::Step::kFrame) break;
        if (step == WindowInput::Step::kLine) {
          beam_target = NextLineStart(session.machine(), beam_target);
          session.machine().SetAlarm(*beam_target, at_scanline);
          break;
        }
      }
      SDL_SetWindowTitle(window, "dotwave");
      pacer.Delay(std::chrono::steady_clock::now() - began);
    };
    session.on_frame = [&](int number, const pc::Frame&) {
      shown = number;
      beam_target.reset();
      hold("at frame " + std::to_string(number), [&] { present(picture ? &*picture : nullptr, activity); });
    };
    at_scanline = [&] {
      pc::Machine& m = session.machine();
      m.vga.CatchUp(m.now());
      const pc::Frame& so_far = m.vga.frame_so_far();
      hold(BeamPlace(m, shown + 1), [&] {
        if (beam) {
          screen->PresentPicture(BeamViewRgb(so_far, beam->Peek(so_far, m.now())), kBeamViewWidth, kBeamViewHeight);
        } else if (picture) {
          pc::Frame drawn = DrawnSoFar(*picture, so_far, m.vga.lines_drawn());
          screen->Present(&drawn);
        }
      });
    };
    code = session.Run();
    text_screen = session.TextScreen();
    if (viewer_ends && !input.closed())
      ShowTextScreenUntilKey(*screen, TextScreenImage(session.TextCells()));
  }
  screen.reset();
  SDL_DestroyWindow(window);
  SDL_Quit();
  PrintTextScreen(text_screen);
  return code;
}
