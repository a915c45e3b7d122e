#include "player/window/window.h"

#include <SDL.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/icon.h"
#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/session/frame_timing.h"
#include "player/session/viewer.h"
#include "player/text/text_screen.h"
#include "player/window/desktop.h"
#include "player/window/keys.h"
#include "player/window/screenshot.h"
#include "player/window/window_pacer.h"
#include "player/window/window_screen.h"

void DropKeysPressedSoFar() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
}

namespace {

constexpr int kSmoothLowestHz = 56, kSmoothHighestHz = 76;

// What the window shows, for a screenshot: the text screen when it is shown,
// otherwise the intro's last picture, if any.
struct Shown {
  const pc::Frame* picture = nullptr;
  const std::vector<uint8_t>* text = nullptr;
};

// How long the window says what a key did before it says where the run stands again.
constexpr std::chrono::seconds kNoticeTime{4};

// What the window says: in its title where the run stands ("dotwave", "dotwave:
// paused at frame 146"), and for a moment instead what a key did (where F12 saved
// its picture, or why it could not), which its picture shows too, for where no
// title is seen (fullscreen, desktops that hide titles).
class WindowStatus {
 public:
  WindowStatus(SDL_Window* window, WindowScreen& screen) : window_(window), screen_(screen) {}
  void SetStanding(const std::string& standing) {
    standing_ = standing;
    ShowTitle();
  }
  void Say(const Notice& notice) {
    notice_ = notice;
    until_ = std::chrono::steady_clock::now() + kNoticeTime;
    screen_.SetNotice(notice);
    ShowTitle();
  }
  // Once the notice's moment is over, the window says where the run stands again;
  // true then: the picture is to be drawn again without it.
  bool Update() {
    if (!notice_ || std::chrono::steady_clock::now() < until_) return false;
    notice_.reset();
    screen_.SetNotice(std::nullopt);
    ShowTitle();
    return true;
  }

 private:
  void ShowTitle() { SDL_SetWindowTitle(window_, (notice_ ? "dotwave: " + notice_->line : standing_).c_str()); }

  SDL_Window* window_;
  WindowScreen& screen_;
  std::string standing_ = "dotwave";
  std::optional<Notice> notice_;
  std::chrono::steady_clock::time_point until_;
};

// What the player's own keys act on: the window's screen and what it says, and
// the folder for screenshots.
struct PlayerKeyTargets {
  WindowScreen& screen;
  WindowStatus& status;
  std::string screenshot_folder;
};

// Acts on one of the player's keys that stand on their own (fullscreen, screenshot,
// scaling); false for any other key.
bool HandlePlayerKey(const SDL_Keysym& key, PlayerKeyTargets& to, const Shown& shown) {
  WindowScreen& screen = to.screen;
  switch (PlayerActionFor(key.sym, key.mod)) {
    case PlayerAction::kFullscreen: screen.ToggleFullscreen(); return true;
    case PlayerAction::kScreenshot:
      if (shown.text) to.status.Say(SaveTextScreenshot(to.screenshot_folder, *shown.text, screen.PictureWidth()));
      else if (shown.picture)
        to.status.Say(SaveScreenshot(to.screenshot_folder, FrameRgb(*shown.picture), screen.PictureWidth()));
      return true;
    case PlayerAction::kIntegerScale: {
      const IntegerScale mode = NextIntegerScale(screen.integer_scale());
      screen.SetIntegerScale(mode);
      to.status.Say(IntegerScaleNotice(mode));
      return true;
    }
    default: return false;
  }
}

// How long a window that waits for the viewer (paused, or showing the text screen
// after the intro) sleeps between looks at its events. A sleep, not SDL's wait:
// SDL wakes its wait with an event sent to the window on a second connection to
// the X server, which can reach the server after the window is destroyed, an X
// error that ends the program.
constexpr int kViewerWaitMilliseconds = 50;

// The next event, looked for every kViewerWaitMilliseconds (what the window says
// updated meanwhile; none when a notice's moment has ended, for the picture to be
// drawn again); a signal that would end the program is a close of the window.
std::optional<SDL_Event> NextEvent(WindowStatus& status) {
  SDL_Event e;
  while (!SDL_PollEvent(&e)) {
    if (status.Update()) return std::nullopt;
    if (InterruptWatch::Signal()) {
      e.type = SDL_QUIT;
      return e;
    }
    SDL_Delay(kViewerWaitMilliseconds);
  }
  return e;
}

// The text screen stays in the window once the intro has ended, as on a PC, until
// a key that a PC would take or the window's close; the player's keys still work.
void ShowTextScreenUntilKey(PlayerKeyTargets& keys, const std::vector<uint8_t>& image) {
  WindowScreen& screen = keys.screen;
  DropKeysPressedSoFar();
  screen.PresentText(image);
  for (;;) {
    const std::optional<SDL_Event> next = NextEvent(keys.status);
    if (!next) {
      screen.PresentText(image);
      continue;
    }
    const SDL_Event& e = *next;
    if (e.type == SDL_QUIT) return;
    if (e.type == SDL_KEYDOWN && !e.key.repeat && !HandlePlayerKey(e.key.keysym, keys, Shown{nullptr, &image}) &&
        PlayerActionFor(e.key.keysym.sym, e.key.keysym.mod) == PlayerAction::kNone &&
        BiosKeyFor(e.key.keysym.sym))
      return;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) screen.Exposed();
    if (e.type == SDL_KEYDOWN || e.type == SDL_WINDOWEVENT) screen.PresentText(image);
  }
}

// The viewer's own keys among the player's.
std::optional<ViewerCommand> ViewerCommandFor(PlayerAction action) {
  switch (action) {
    case PlayerAction::kPause: return ViewerCommand::kPause;
    case PlayerAction::kStepFrame: return ViewerCommand::kStepFrame;
    case PlayerAction::kStepLine: return ViewerCommand::kStepLine;
    default: return std::nullopt;
  }
}

// The window as the viewer's front end: it paces the frames by the host's clock,
// hands on its events (keys go to the intro as they go down and up, closing the
// window ends the intro like a key, the player's own keys stay with the player),
// and says in its title where the run is paused.
class WindowFrontEnd final : public ViewerFrontEnd {
 public:
  WindowFrontEnd(PlayerKeyTargets& keys, WindowPacer& pacer, bool beam_view)
      : keys_(keys), screen_(keys.screen), pacer_(pacer), beam_view_(beam_view) {}

  bool BeamViewWanted() const override { return beam_view_; }
  // Until the intro's picture first shows, each frame shows as soon as the
  // simulated PC has made it: the set-up line and the black frames after it are
  // not waited out, and the intro's pace counts from its picture.
  bool WaitForFrame(Viewer& viewer, pc::Time end) override {
    HandleEvents(viewer);
    if (!picture_shown_) {
      const pc::Frame* last = viewer.last_picture();
      picture_shown_ = last && last->start + pc::kFrameTime == end && ShowsPicture(*last);
      if (picture_shown_) pacer_.DueNow(end);
      return true;
    }
    return pacer_.WaitForFrame(end);
  }
  // Paused, the window looks at its events every so often, and draws the paused
  // picture again meanwhile.
  void WaitWhilePaused(Viewer& viewer) override {
    SDL_Delay(kViewerWaitMilliseconds);
    HandleEvents(viewer);
    if (paused_picture_) Present(*paused_picture_);
  }
  void Show(ViewerPicture picture) override {
    Present(picture);
    if (paused_since_) paused_picture_ = std::move(picture);
  }
  void ShowPause(const std::string& where) override {
    if (!where.empty()) {
      paused_since_ = std::chrono::steady_clock::now();
      keys_.status.SetStanding("dotwave: paused " + where);
      return;
    }
    keys_.status.SetStanding("dotwave");
    pacer_.Delay(std::chrono::steady_clock::now() - *paused_since_);
    paused_since_.reset();
    paused_picture_.reset();
  }

 private:
  // A frame in text mode shows the text screen; any other the frame, or its beam
  // view.
  void Present(const ViewerPicture& picture) {
    if (picture.frame && !picture.frame->graphics) {
      text_ = TextScreenImage(picture.text_cells);
      screen_.PresentText(*text_);
      return;
    }
    text_.reset();
    if (picture.beam)
      screen_.PresentPicture(kBeamViewWidth, kBeamViewHeight, [&picture](PixelLayout layout, uint32_t* pixels, int pitch) {
        DrawBeamView(*picture.frame, *picture.beam, layout, pixels, pitch);
      });
    else screen_.Present(picture.frame);
  }

  void HandleEvents(Viewer& viewer) {
    // A signal that would end the program closes the window; the program then
    // ends as the signal would have.
    if (InterruptWatch::Signal()) viewer.Close();
    keys_.status.Update();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        viewer.Close();
      } else if (e.type == SDL_KEYDOWN) {
        const PlayerAction action = PlayerActionFor(e.key.keysym.sym, e.key.keysym.mod);
        if (std::optional<ViewerCommand> command = ViewerCommandFor(action)) {
          viewer.Take(*command, e.key.repeat);
        } else if (!e.key.repeat &&
                   !HandlePlayerKey(e.key.keysym, keys_, Shown{viewer.last_picture(), text_ ? &*text_ : nullptr})) {
          if (std::optional<uint16_t> code = BiosKeyFor(e.key.keysym.sym)) viewer.PressKey(*code, true);
        }
      } else if (e.type == SDL_KEYUP) {
        viewer.ReleaseKey();
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        screen_.Exposed();
      }
    }
  }

  PlayerKeyTargets& keys_;
  WindowScreen& screen_;
  WindowPacer& pacer_;
  const bool beam_view_;
  bool picture_shown_ = false;
  // The text screen while it is shown, for a screenshot.
  std::optional<std::vector<uint8_t>> text_;
  std::optional<std::chrono::steady_clock::time_point> paused_since_;
  std::optional<ViewerPicture> paused_picture_;
};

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
  SpareUnusedDesktopServices();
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

// Opens the window centred on the first display, at the size of the picture
// asked for or the largest that fits in what the display's panels leave free, and
// says so when that is smaller; nullptr with SDL's error when it cannot.
SDL_Window* OpenFittingWindow(const Options& o) {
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
  return window;
}

// The pacing the window runs at: smooth pacing shows one intro frame per refresh,
// which only looks like the intro on a display near its 70 Hz (or the common 60)
// and a screen that waits for the refresh; elsewhere it is exact, and says why.
Pacing PacingFor(Pacing asked, int refresh_rate, const WindowScreen& screen) {
  if (asked != Pacing::kSmooth) return asked;
  const std::string refusal = SmoothPacingRefusal(refresh_rate, screen.waits_for_refresh());
  if (refusal.empty()) return asked;
  fprintf(stderr, "dotwave: %s\n", refusal.c_str());
  return Pacing::kExact;
}

// The intro in the window: the viewer runs it, with the window as its front end.
// Returns the intro's exit code, and its text screen at the end.
int RunIntro(const Options& o, SDL_Window* window, WindowScreen& screen, Pacing pacing,
             std::vector<std::string>& text_screen) {
  SessionConfig config = SessionFor(o);
  // The viewer ends it, unless the command line presses the key: then the run
  // also closes the window at the intro's end, as a close of the window does.
  const bool viewer_ends = !o.frames && !o.key_at;
  if (viewer_ends) config.frames.reset();
  config.machine.time_limit = kWindowRunLimit;
  WindowPacer pacer(pacing, SteadyHostClock());
  WindowStatus status(window, screen);
  PlayerKeyTargets keys{screen, status, ScreenshotFolder(o.screenshot_dir)};
  WindowFrontEnd front_end(keys, pacer, o.beam_view);
  Viewer viewer(config, front_end);
  const int code = viewer.Run();
  text_screen = viewer.session().TextScreen();
  if (viewer_ends && !viewer.closed()) ShowTextScreenUntilKey(keys, TextScreenImage(viewer.session().TextCells()));
  return code;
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

namespace {
int RunWindowWatched(const Options& o) {
  std::string why;
  if (!OpenDisplay(why)) {
    fprintf(stderr, "dotwave: no display to open a window on (%s); record the intro instead: dotwave --record dotwave.gif\n",
            why.c_str());
    return kPlayerFailure;
  }
  SDL_Window* window = OpenFittingWindow(o);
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
  const Pacing pacing = PacingFor(o.pacing, mode.refresh_rate, *screen);
  // No smaller than the picture at scale 1, set once the renderer has made the
  // window it draws on; on X11 that moves the window by its frame, so it is
  // centred again.
  SDL_SetWindowMinimumSize(window, kPictureWidth, kPictureHeight);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (o.fullscreen) screen->ToggleFullscreen();
  screen->SetIntegerScale(o.integer_scale);
  std::vector<std::string> text_screen;
  const int code = RunIntro(o, window, *screen, pacing, text_screen);
  screen.reset();
  SDL_DestroyWindow(window);
  SDL_Quit();
  PrintTextScreen(text_screen);
  return code;
}
}  // namespace

int RunWindow(const Options& o) {
  // Before SDL starts: SDL leaves a signal that has a handler to it, and would
  // otherwise make SIGINT and SIGTERM a close of the window, the program ending
  // with the intro's code.
  InterruptWatch watch;
  const int code = RunWindowWatched(o);
  if (InterruptWatch::Signal()) InterruptWatch::Reraise();
  return code;
}
