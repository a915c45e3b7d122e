// The window: the keys it passes to the intro, its message without a display, and
// the real window under Xvfb.
#include <gtest/gtest.h>
#include <signal.h>

#include <string.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>

#include "assets/icon.h"
#include "player/text/text_screen.h"
#include "player/window/desktop.h"
#include "player/window/notice.h"
#include "player/window/window.h"
#include "player/window/window_screen.h"
#include "png/png_file.h"
#include "tests/player_support.h"

// Xlib's names after everything else: it defines some as macros.
#include <SDL.h>
#include <SDL_syswm.h>

// It says why it found no display: nothing named, a display that does not answer
// (SDL's reason names the driver it tried), or a driver that shows nothing.
TEST(Window, WithNoDisplayItSaysWhyAndHowToRecord) {
  struct Case {
    const char *env, *why;
  };
  const Case cases[] = {
      {"", "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"DISPLAY=:987", "(x11"},
      {"SDL_VIDEODRIVER=dummy", "(SDL's video driver dummy shows nothing)"},
  };
  for (const Case& c : cases) {
    CommandResult r =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(c.env) + " " + DotwaveCommand(""));
    EXPECT_EQ(r.code, 1) << c.env;
    EXPECT_NE(r.output.find(std::string("no display to open a window on ") + c.why), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--record"), std::string::npos) << r.output;
  }
}

namespace {

constexpr int kXvfbWidth = 800, kXvfbHeight = 600;

// An X window dump of the root window, as 8-bit RGB.
bool ReadXwd(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), {});
  if (data.size() < 100) return false;
  auto field = [&](int i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
    return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
  };
  uint32_t header = field(0), pixel_bytes = field(11) / 8, bytes_per_line = field(12), colours = field(19);
  width = int(field(4));
  height = int(field(5));
  if (pixel_bytes < 3) return false;
  size_t pixels = header + colours * 12;
  if (data.size() < pixels + size_t(height) * bytes_per_line) return false;
  rgb.resize(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* p =
          reinterpret_cast<const unsigned char*>(data.data()) + pixels + y * bytes_per_line + pixel_bytes * x;
      uint8_t* o = &rgb[(size_t(y) * width + x) * 3];
      o[0] = p[2];  // blue first: the server's pixels are least significant byte first
      o[1] = p[1];
      o[2] = p[0];
    }
  return true;
}

// Runs dotwave with these arguments on a private 800x600 Xvfb (with a small window
// manager when asked), and the bash steps once its window shows; the steps may call
//   shot NAME      the screen into NAME.xwd
//   geometry NAME  the window's place and size into NAME.txt
//   cursor NAME    how many pixels of the pointer show, into NAME.cursor
//   stamp NAME     the milliseconds since dotwave started into NAME.ms (shot does it)
//   press KEY...   the keys, once the window has the keyboard (a window manager
//                  gives it some time after the pointer comes)
//   await STEP...  the step again and again until it succeeds (see below), with
//     geometry_is NAME X=0 WIDTH=800...  the window's geometry is that
//     pointer_is NAME -eq|-gt 0          so many pixels of the pointer show
//     said TEXT                          dotwave's output holds TEXT
//   look NAME      until the test has seen on the screen what it looks for there
//                  (SteppedRun, below)
// and use xdotool on $DISPLAY ($P is dotwave's process). A step that never
// succeeds stops the steps and the run, and the test fails with what the step saw
// last. A run still going when the steps end is ended with a key. Returns
// dotwave's exit code, -1 when the steps stopped; its output is in out.txt.
int RunOnXvfb(const std::string& dir, bool window_manager, const std::string& args, const std::string& steps,
              const std::string& env = "") {
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  std::ofstream script(dir + "/run.sh");
  // On a busy machine the server, the window manager and the window answer late,
  // but they answer: a step is waited for, for two minutes at most. Once dotwave
  // has ended, or the test has (it leaves a file "abandon"), nothing comes.
  script << "cd " << dir << "\n"
         << "P=\"\" M=\"\" X=\"\"\n"
         << "give_up() { echo \"$*\" > failed.txt; exit 1; }\n"
         << "trap 'kill $P $M $X 2>/dev/null; wait; touch ended' EXIT\n"
         << "await() { local i seen; for i in $(seq 1 1200); do seen=$(\"$@\" 2>&1) && return 0; "
            "[ ! -e abandon ] || exit 1; "
            // What dotwave left as it ended counts: the step is tried once more.
            "[ -z \"$P\" ] || kill -0 $P 2>/dev/null || { seen=$(\"$@\" 2>&1) && return 0; "
            "give_up \"dotwave ended while the steps waited for: $* ($seen)\"; }; "
            "sleep 0.1; done; give_up \"the steps waited two minutes for: $* ($seen)\"; }\n"
         // The test says why when it did not see it.
         << "look() { touch $1.ready; until [ -e $1.go ]; do [ ! -e $1.missed ] && [ ! -e abandon ] || exit 1; "
            "kill -0 $P 2>/dev/null || give_up \"dotwave ended while the test looked for $1\"; sleep 0.05; done; }\n"
         // An X server resets when its last client leaves, and closes any client that
         // connects meanwhile: without -noreset, dotwave connecting just as a probe of
         // the steps has left was hung up on (on a busy machine the reset takes long).
         << "Xvfb -noreset -displayfd 3 -screen 0 " << kXvfbWidth << "x" << kXvfbHeight
         << "x24 3>display >server.log 2>&1 & X=$!\n"
         << "await test -s display\n"
         << "export DISPLAY=:$(tr -dc 0-9 < display) SDL_VIDEODRIVER=x11\n"
         << "export XDG_CACHE_HOME=$PWD/cache\n"  // Mesa's shader cache, say: not in the user's home
         << "await eval 'xdotool getdisplaygeometry >/dev/null 2>&1'\n";
  if (window_manager)
    script << "evilwm -fn fixed >/dev/null 2>&1 & M=$!\n"
           << "await eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'\n";
  script << "start=$(date +%s%N); echo $start > start.ns\n"
         << env << " " << DotwaveCommand(args) << " > out.txt 2>&1 & P=$!\n"
         << "stamp() { echo $(( ($(date +%s%N) - start) / 1000000 )) > $1.ms; }\n"
         << "shot() { xwd -root -silent > $1.xwd && stamp $1; }\n"
         << "geometry() { xdotool search --name dotwave getwindowgeometry --shell > $1.txt; }\n"
         << "geometry_is() { local name=$1 kv; shift; geometry $name || { echo no window; return 1; }; "
            "for kv in \"$@\"; do grep -qx \"$kv\" $name.txt || { echo \"the window is at\" $(cat $name.txt); return 1; }; done; }\n"
         << "cursor() { " << X_CURSOR_PROBE << " > $1.cursor; }\n"
         << "pointer_is() { cursor $1 && [ \"$(cat $1.cursor)\" $2 $3 ] && return 0; "
            "echo \"$(cat $1.cursor) pixels of the pointer show\"; return 1; }\n"
         << "said() { grep -q \"$1\" out.txt && return 0; echo \"dotwave said:\" $(tail -3 out.txt); return 1; }\n"
         << "press() { timeout 120 xdotool windowfocus --sync $(xdotool search --onlyvisible --name dotwave | head -1) "
            "&& xdotool key \"$@\"; }\n"
         // A run that ends by itself may end before its window is seen.
         << "await eval 'xdotool search --onlyvisible --name dotwave >/dev/null 2>&1 || ! kill -0 $P 2>/dev/null'\n"
         << steps << "\n"
         << "kill -0 $P 2>/dev/null && press Escape\n"
         << "wait $P; echo $? > code.txt; P=\"\"\n"
         << "xdotool getdisplaygeometry >/dev/null 2>&1 || echo 'the X server stopped answering' > lost.txt\n"
         << "grep -q 'no display to open a window on' out.txt && echo 'dotwave could not reach the X server' >> lost.txt\n";
  script.close();
  RunCommand("bash " + dir + "/run.sh");
  // A run that lost its server says so, beside what failed because of it. (The
  // test of the no-display line runs with no server at all.)
  if (RunCommand("test -e " + dir + "/lost.txt").code == 0)
    ADD_FAILURE() << Slurp(dir + "/lost.txt") << Slurp(dir + "/out.txt") << Slurp(dir + "/server.log");
  std::string failed = Slurp(dir + "/failed.txt");
  if (!failed.empty()) ADD_FAILURE() << "the steps stopped: " << failed << "dotwave said:\n" << Slurp(dir + "/out.txt");
  std::string code = Slurp(dir + "/code.txt");
  return code.empty() ? -1 : atoi(code.c_str());
}

// A graphics card's filtering moves a component by a few steps at most where
// scanlines differ; red and blue swapped, say, would leave well under 96% of the
// pixels this close.
constexpr int kFilterTolerance = 8;
constexpr double kFilteredShare = 0.96;

// A run long enough for every wait of the steps, which end it with a key.
const std::string kUntilTheStepsEnd = " --key-at 120";

// What geometry_is checks for a size, and for the whole screen.
std::string Size(int width, int height) { return "WIDTH=" + std::to_string(width) + " HEIGHT=" + std::to_string(height); }
const std::string kWholeScreen = "X=0 Y=0 " + Size(kXvfbWidth, kXvfbHeight);

bool HaveXvfbTools() { return RunCommand("command -v Xvfb && command -v xwd && command -v xdotool").code == 0; }
bool HaveWindowManager() { return RunCommand("command -v evilwm && command -v xprop").code == 0; }

// What xdotool's --shell geometry says: X, Y, WIDTH, HEIGHT.
std::map<std::string, int> ParseGeometry(const std::string& text) {
  std::map<std::string, int> geometry;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find('=') != std::string::npos) geometry[line.substr(0, line.find('='))] = atoi(line.c_str() + line.find('=') + 1);
  return geometry;
}
std::map<std::string, int> Geometry(const std::string& path) { return ParseGeometry(Slurp(path)); }

// The frames a shot can show: from the first that shows the picture to the last
// that exact pacing can have shown by the time the shot was taken, ms after the
// start (it never shows a frame before its time; dotwave's clock starts after the
// stamps' own).
constexpr int kFirstPicture = 2;
int LastFrameAt(double ms) { return int(ms / 1000 * kFramesPerSecond) + 2; }
// The same for the stamp NAME.ms in dir.
int LastFrameBy(const std::string& dir, const std::string& name) {
  return LastFrameAt(atof(Slurp(dir + "/" + name + ".ms").c_str()));
}

// The share of pixels in which a rectangle of the screen agrees with the best of
// the simulated frames first..last of a run with --frames frames (the
// renderer may pick a neighbouring scanline where 400 lines become fewer), each
// component within the tolerance.
double BestMatch(const std::vector<uint8_t>& screen, int screen_width, int x0, int y0, int width, int height,
                 int first, int last, int frames, int tolerance = 0) {
  double best = 0;
  SessionConfig c;
  c.frames = frames;
  Session s(c);
  s.on_frame = [&](int n, const pc::Frame& f) {
    if (n < first || n > last) return;
    std::vector<uint8_t> rgb = ScaleFrame(f, width, height);
    int same = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint8_t* a = &screen[(size_t(y + y0) * screen_width + x + x0) * 3];
        const uint8_t* b = &rgb[(size_t(y) * width + x) * 3];
        same += std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
                std::abs(a[2] - b[2]) <= tolerance;
      }
    best = std::max(best, same / (double(width) * height));
  };
  s.Run();
  return best;
}

std::vector<uint8_t> Region(const std::vector<uint8_t>& screen, int screen_width, int x0, int y0, int width,
                            int height) {
  std::vector<uint8_t> region;
  for (int y = y0; y < y0 + height; ++y)
    region.insert(region.end(), &screen[(size_t(y) * screen_width + x0) * kRgbBytes],
                  &screen[(size_t(y) * screen_width + x0 + width) * kRgbBytes]);
  return region;
}

bool Black(const std::vector<uint8_t>& rgb) {
  return std::all_of(rgb.begin(), rgb.end(), [](uint8_t c) { return c == 0; });
}

// A window run (RunOnXvfb) whose steps wait, where they say "look NAME", until
// the test has seen on the screen what it looks for (ScreenShows). They go on
// once it has; when it never has, or the test has ended first, the steps stop
// and the run with them.
class SteppedRun {
 public:
  SteppedRun(const std::string& dir, const std::string& args, const std::string& steps, bool window_manager = false,
             const std::string& env = "")
      : dir_(dir) {
    RunCommand("rm -rf " + dir + " && mkdir -p " + dir);  // no file of a run before
    run_ = std::thread([=, this] { code_ = RunOnXvfb(dir, window_manager, args, steps, env); });
  }
  ~SteppedRun() {
    if (!run_.joinable()) return;
    RunCommand("touch " + dir_ + "/abandon");
    run_.join();
  }
  // A shot of the whole screen, as 8-bit RGB, and the milliseconds since dotwave
  // started, at the end of the shot.
  struct Shot {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    double ms = 0;
  };
  // What a test looks for in a shot; when it is not there, what is there instead.
  using Sight = std::function<bool(const Shot& shot, std::ostream& seen)>;
  // Once the steps come to "look name", shots of the screen (the last in
  // NAME.xwd) until one shows what is asked; the steps then go on. Fails with
  // what the last shot showed when none does within two minutes, a bound that
  // only a run gone wrong meets, or with why the steps stopped first.
  testing::AssertionResult ScreenShows(const std::string& name, const Sight& sight) {
    if (!WaitFor(name + ".ready"))
      return testing::AssertionFailure() << "the steps did not come to look " << name << ": " << Slurp(dir_ + "/failed.txt");
    const long long start = atoll(Slurp(dir_ + "/start.ns").c_str());
    std::string seen = "no shot of the screen";
    for (auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         std::chrono::steady_clock::now() < give_up && !Exists("ended");) {
      Shot shot;
      if (Command("xwd -root -silent > " + name + ".xwd").code == 0 &&
          ReadXwd(dir_ + "/" + name + ".xwd", shot.width, shot.height, shot.rgb)) {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        shot.ms = (now.tv_sec * 1e9 + now.tv_nsec - start) / 1e6;
        std::ostringstream said;
        if (sight(shot, said)) {
          RunCommand("touch " + dir_ + "/" + name + ".go");
          return testing::AssertionSuccess();
        }
        seen = said.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    RunCommand("touch " + dir_ + "/" + name + ".missed");
    return testing::AssertionFailure() << "the screen did not show " << name << "; its last shot, " << dir_ << "/"
                                       << name << ".xwd, showed " << seen << " " << Slurp(dir_ + "/failed.txt");
  }
  // Where the window is now, when the shot holds it whole.
  struct Place {
    int x, y, width, height;
  };
  std::optional<Place> WindowIn(const Shot& shot, std::ostream& seen) {
    auto g = ParseGeometry(Command("xdotool search --name dotwave getwindowgeometry --shell").output);
    if (!g.count("X")) {
      seen << "no window";
      return std::nullopt;
    }
    if (g["X"] < 0 || g["Y"] < 0 || g["X"] + g["WIDTH"] > shot.width || g["Y"] + g["HEIGHT"] > shot.height) {
      seen << "a window at " << g["X"] << "," << g["Y"] << ", " << g["WIDTH"] << "x" << g["HEIGHT"]
           << ", not whole on the screen";
      return std::nullopt;
    }
    return Place{g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]};
  }
  // The intro's picture, width x height, at the window's top left: a frame that
  // the run can have shown by the time of the shot agrees with more than share of
  // its pixels, each component within the tolerance. A screen all but black, as
  // the set-up line's text screen and the mode change are, is not compared: more
  // than half of every frame's pixels are lit, and fewer than a twentieth of a
  // text screen's.
  Sight IntroPicture(int width, int height, double share, int tolerance = 0) {
    return [=, this](const Shot& shot, std::ostream& seen) {
      std::optional<Place> window = WindowIn(shot, seen);
      if (!window) return false;
      if (window->width < width || window->height < height) {
        seen << "a window of " << window->width << "x" << window->height;
        return false;
      }
      int lit = 0;
      for (int y = window->y; y < window->y + height; ++y)
        for (int x = window->x; x < window->x + width; ++x) {
          const uint8_t* p = &shot.rgb[(size_t(y) * shot.width + x) * kRgbBytes];
          lit += p[0] > tolerance || p[1] > tolerance || p[2] > tolerance;
        }
      if (lit * 4 < width * height) {
        seen << "a window all but black (" << lit << " of " << width * height << " pixels lit)";
        return false;
      }
      int last = LastFrameAt(shot.ms);
      double match =
          BestMatch(shot.rgb, shot.width, window->x, window->y, width, height, kFirstPicture, last, last + 1, tolerance);
      seen << "a picture of which at most " << match << " agrees with one of frames " << kFirstPicture << " to "
           << last << " (more than " << share << " needed)";
      return match > share;
    };
  }
  // The notice over the bottom of the window, as DrawNotice draws it on a window
  // of its size (notice() gives it when the test looks).
  Sight ShowsNotice(const std::function<Notice()>& notice) {
    return [=, this](const Shot& shot, std::ostream& seen) {
      std::optional<Place> window = WindowIn(shot, seen);
      if (!window) return false;
      if (NoticeIn(shot, *window, notice())) return true;
      seen << "no band of \"" << notice().line << "\" at the bottom of the window";
      return false;
    };
  }
  // The window's picture as it is with no notice: the intro's (as IntroPicture
  // sees it, at the window's size), and not the notice's band.
  Sight NoNotice(const Notice& notice, int width, int height, int tolerance = 0) {
    Sight intro = IntroPicture(width, height, 0.9, tolerance);
    return [=, this](const Shot& shot, std::ostream& seen) {
      std::optional<Place> window = WindowIn(shot, seen);
      if (!window) return false;
      if (!NoticeIn(shot, *window, notice)) return intro(shot, seen);
      seen << "the band of \"" << notice.line << "\" still";
      return false;
    };
  }
  static bool NoticeIn(const Shot& shot, const Place& window, const Notice& notice) {
    std::vector<uint32_t> pixels(size_t(window.width) * size_t(window.height));
    DrawNotice(PixelCanvas{pixels.data(), window.width, window.width, window.height, PixelLayout{}}, notice);
    const NoticeLayout layout = LayOutNotice(notice, window.width, window.height);
    std::vector<uint8_t> band;
    for (size_t i = size_t(layout.band_y) * size_t(window.width); i < pixels.size(); ++i)
      band.insert(band.end(), {uint8_t(pixels[i] >> 16), uint8_t(pixels[i] >> 8), uint8_t(pixels[i])});
    return layout.band_height > 0 &&
           Region(shot.rgb, shot.width, window.x, window.y + layout.band_y, window.width, layout.band_height) == band;
  }
  // The picture, width x height, centred on the screen as the window opens with
  // no window manager.
  static Sight Centred(const std::vector<uint8_t>& expected, int width, int height) {
    return [=](const Shot& shot, std::ostream& seen) {
      if (Region(shot.rgb, shot.width, (shot.width - width) / 2, (shot.height - height) / 2, width, height) == expected)
        return true;
      seen << "another picture in the middle of the screen";
      return false;
    };
  }
  int Code() {
    if (run_.joinable()) run_.join();
    return code_;
  }

 private:
  bool Exists(const std::string& name) { return RunCommand("test -e " + dir_ + "/" + name).code == 0; }
  // A command in the run's folder, on its display.
  CommandResult Command(const std::string& command) {
    return RunCommand("cd " + dir_ + " && DISPLAY=:$(tr -dc 0-9 < display) " + command);
  }
  // Until the steps leave the file name, or the run has ended: each step before
  // it is bounded, so that this bound only meets a hung step.
  bool WaitFor(const std::string& name) {
    for (auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(20);
         std::chrono::steady_clock::now() < give_up;) {
      if (Exists(name)) return true;
      if (Exists("ended")) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string dir_;
  std::thread run_;
  int code_ = -1;
};

// The text screen that a session leaves, as the window shows it at scale 2.
std::vector<uint8_t> ExpectedTextScreen(SessionConfig config) {
  Session session(config);
  session.Run();
  return ScaleTextScreen(TextScreenImage(session.TextCells()), 2 * kPictureWidth, 2 * kPictureHeight);
}

// Bash steps: title_is tells whether the window's title holds a text (the window
// tells its pauses there, and what F12 did), for await. They name the window ($W)
// where they come: with a graphics card's renderer, after the intro's picture
// shows in it (SDL closes the first window as it makes that renderer, and the
// next one comes a while later).
const std::string kTitleIs =
    "W=$(xdotool search --name dotwave | head -1)\n"
    "title_is() { local title; title=$(xdotool getwindowname $W) && grep -q \"$1\" <<< \"$title\" && return 0; "
    "echo \"the title is $title\"; return 1; }\n";
// Steps that pause the window; step_frame presses period and awaits the title of
// the next frame.
const std::string kPauseFirst = kTitleIs +
    "step_frame() { local n=$(xdotool getwindowname $W | sed 's/.*frame //');"
    " press period; await title_is \"at frame $((n + 1))$\"; }\n"
    "press period; await title_is 'paused at frame'\n";

// Where the paused runs' key comes: long after the frames they pause on.
constexpr int kPausedRunFrames = 400;

int TitleFrame(const std::string& path) {
  std::string title = Slurp(path);
  size_t at = title.find("at frame ");
  return at == std::string::npos ? -1 : atoi(title.c_str() + at + strlen("at frame "));
}

// A picture scaled to width x height as the window scales a picture of its own
// size: each pixel the one under its centre.
std::vector<uint8_t> Nearest(const std::vector<uint8_t>& rgb, int w, int h, int width, int height) {
  std::vector<uint8_t> out(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      memcpy(&out[(size_t(y) * width + x) * 3],
             &rgb[(size_t((2 * y + 1) * h / (2 * height)) * w + (2 * x + 1) * w / (2 * width)) * 3], 3);
  return out;
}

size_t Hash(const std::vector<uint8_t>& rgb) {
  return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(rgb.data()), rgb.size()));
}

// Frames 1 to last of a run, by the hashes of their scanlines: a picture on the
// screen, at any size no smaller than a frame's scanlines, is one of them scaled
// or none. The picture is read back to scanlines (every scanline pixel is under
// some pixel's centre at such a size) and has to be that frame's scaled exactly:
// a scaling per look, not one of every frame at every size the test looks at.
class IntroFrames {
 public:
  explicit IntroFrames(int last) {
    SessionConfig config;
    config.frames = last + 1;
    Session session(config);
    session.on_frame = [&](int, const pc::Frame& f) { hashes_.insert(Hash(FrameRgb(f))); };
    session.Run();
  }
  bool Holds(const std::vector<uint8_t>& picture, int width, int height) const {
    if (width < pc::Frame::kWidth || height < pc::Frame::kHeight) {
      ADD_FAILURE() << "a " << width << "x" << height << " picture cannot be read back to a frame's scanlines";
      return false;
    }
    std::vector<uint8_t> scanlines(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * kRgbBytes);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        memcpy(&scanlines[(size_t(SourceUnder(y, height, pc::Frame::kHeight)) * pc::Frame::kWidth +
                           SourceUnder(x, width, pc::Frame::kWidth)) * kRgbBytes],
               &picture[(size_t(y) * width + x) * kRgbBytes], kRgbBytes);
    return hashes_.count(Hash(scanlines)) && ScaleScanlines(scanlines, width, height) == picture;
  }

 private:
  std::set<size_t> hashes_;
};

}  // namespace

TEST(Window, ShowsTheIntroAt4By3) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window";
  SteppedRun run(dir, "--scale 1" + kUntilTheStepsEnd,
                 "await geometry_is geometry " + Size(kPictureWidth, kPictureHeight) + "; look shot; "
                 "await eval 'xprop -id $(xdotool search --name dotwave | head -1) -notype 32c _NET_WM_ICON "
                 "> icon.txt && grep -q = icon.txt'");
  ASSERT_TRUE(run.ScreenShows("shot", run.IntroPicture(kPictureWidth, kPictureHeight, 0.9)))
      << "the window shows a frame of the intro";
  ASSERT_EQ(run.Code(), 0);
  EXPECT_NE(Slurp(dir + "/out.txt").find("Parallax are:"), std::string::npos);
  // The icon as the window manager reads it: width, height, then 0xAARRGGBB pixels.
  std::string icon = Slurp(dir + "/icon.txt");
  ASSERT_NE(icon.find('='), std::string::npos) << icon;
  std::istringstream values(icon.substr(icon.find('=') + 1));
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  char comma;
  values >> width >> comma >> height;
  for (unsigned long argb; values >> comma >> argb;)
    for (int shift : {16, 8, 0}) rgb.push_back(uint8_t(argb >> shift));
  EXPECT_EQ(width, kIconSize);
  EXPECT_EQ(height, kIconSize);
  EXPECT_EQ(rgb, std::vector<uint8_t>(kIconPixels, kIconPixels + sizeof kIconPixels));
}

// --intro: the window plays the made intro, to its own credits.
TEST(Window, PlaysAMadeIntroToItsOwnCredits) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_made";
  EXPECT_EQ(RunOnXvfb(dir, false, "--scale 1 --frames 70 --intro " + std::string(SOURCE_DIR) + "/docs/example-intro/INVITE",
                      "await said Fjellvik"),
            0);
  std::string out = RunCommand("cat " + dir + "/out.txt").output;
  EXPECT_NE(out.find("6899 Fjellvik"), std::string::npos) << out;
  EXPECT_EQ(out.find("Parallax are:"), std::string::npos) << out;
}

// With no graphics card the window starts with nothing it does not use: no
// OpenGL renderer made to learn that the processor would emulate it, and none of
// the video encoders' libraries.
TEST(Window, WithNoGraphicsCardLoadsNeitherOpenGlNorTheVideoEncoders) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  if (RunCommand("ls /dev/dri/renderD* /dev/nvidiactl").code == 0) GTEST_SKIP() << "this machine has a graphics card";
  std::string dir = testing::TempDir() + "/window_loaded";
  SteppedRun run(dir, "--scale 1" + kUntilTheStepsEnd, "look shot; cat /proc/$P/maps > maps.txt");
  ASSERT_TRUE(run.ScreenShows("shot", run.IntroPicture(kPictureWidth, kPictureHeight, 0.9)));
  ASSERT_EQ(run.Code(), 0);
  std::string maps = Slurp(dir + "/maps.txt");
  EXPECT_NE(maps.find("libSDL2"), std::string::npos) << maps;
  for (const char* library : {"libGL", "libEGL", "libLLVM", "dotwave-video", "libavcodec", "libx264"})
    EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

// Through a graphics card (here Mesa's, emulated, asked for by name) the picture
// is scaled up by whole numbers and then filtered down: neighbouring scanlines
// blend, so colours are compared within a tolerance.
TEST(Window, ThroughAGraphicsCardShowsTheIntroAt4By3) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_card";
  SteppedRun run(dir, "--scale 2" + kUntilTheStepsEnd,
                 "await geometry_is geometry " + Size(2 * kPictureWidth, 2 * kPictureHeight) + "; look shot", false,
                 "SDL_RENDER_DRIVER=opengl");
  ASSERT_TRUE(run.ScreenShows("shot", run.IntroPicture(2 * kPictureWidth, 2 * kPictureHeight, kFilteredShare,
                                                       kFilterTolerance)))
      << "the window shows a frame of the intro";
  EXPECT_EQ(run.Code(), 0);
}

// Runs each test with a small window manager (true) and with none (false); skips
// when the tools for either are missing.
class WithAndWithoutWindowManager : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
    if (GetParam() && !HaveWindowManager())
      GTEST_SKIP() << "evilwm or xprop is not installed (tools/setup.sh installs them)";
  }
};

// F11 covers the screen with the picture and hides the pointer; F11 again brings
// the window back at its size with the pointer; with a window manager that does
// it, and with none, where the player places the window itself.
class WindowFullscreen : public WithAndWithoutWindowManager {};

TEST_P(WindowFullscreen, AndBack) {
  const bool wm = GetParam();
  std::string dir = testing::TempDir() + "/window_fullscreen_" + (wm ? "wm" : "bare");
  std::string steps =
      "W=$(xdotool search --name dotwave | head -1); "
      "xdotool mousemove --window $W 100 100; await pointer_is windowed -gt 0; "
      "press F11; await geometry_is full " + kWholeScreen + "; look full; await pointer_is full -eq 0; "
      "press F11; await geometry_is back " + Size(kPictureWidth, kPictureHeight) +
      "; look back; await pointer_is back -gt 0";
  SteppedRun run(dir, "--scale 1" + kUntilTheStepsEnd, steps, wm);
  ASSERT_TRUE(run.ScreenShows("full", run.IntroPicture(kXvfbWidth, kXvfbHeight, 0.9)))
      << "the whole screen shows a frame of the intro";
  ASSERT_TRUE(run.ScreenShows("back", run.IntroPicture(kPictureWidth, kPictureHeight, 0.9)))
      << "the window shows a whole frame again";
  ASSERT_EQ(run.Code(), 0);
  auto full = Geometry(dir + "/full.txt"), back = Geometry(dir + "/back.txt");
  EXPECT_EQ(full["X"], 0);
  EXPECT_EQ(full["Y"], 0);
  EXPECT_EQ(full["WIDTH"], kXvfbWidth);
  EXPECT_EQ(full["HEIGHT"], kXvfbHeight);
  EXPECT_EQ(back["WIDTH"], kPictureWidth);
  EXPECT_EQ(back["HEIGHT"], kPictureHeight);
  auto cursor = [&](const std::string& name) { return atoi(Slurp(dir + "/" + name + ".cursor").c_str()); };
  EXPECT_GT(cursor("windowed"), 0) << "the pointer shows over the window";
  EXPECT_EQ(cursor("full"), 0) << "the pointer is hidden in fullscreen";
  EXPECT_GT(cursor("back"), 0) << "the pointer shows again";
}

TEST_P(WindowFullscreen, FromTheStart) {
  const bool wm = GetParam();
  std::string dir = testing::TempDir() + "/window_fullscreen_start_" + (wm ? "wm" : "bare");
  SteppedRun run(dir, "--scale 1 --fullscreen" + kUntilTheStepsEnd,
                 "await geometry_is full " + kWholeScreen + "; xdotool mousemove 400 300; "
                 "await pointer_is full -eq 0; look full",
                 wm);
  ASSERT_TRUE(run.ScreenShows("full", run.IntroPicture(kXvfbWidth, kXvfbHeight, 0.9)));
  ASSERT_EQ(run.Code(), 0);
  auto full = Geometry(dir + "/full.txt");
  EXPECT_EQ(full["X"], 0);
  EXPECT_EQ(full["Y"], 0);
  EXPECT_EQ(full["WIDTH"], kXvfbWidth);
  EXPECT_EQ(full["HEIGHT"], kXvfbHeight);
  EXPECT_EQ(atoi(Slurp(dir + "/full.cursor").c_str()), 0) << "the pointer is hidden";
}

INSTANTIATE_TEST_SUITE_P(Window, WindowFullscreen, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? "WithAWindowManager" : "WithNoWindowManager";
                         });

// The window and the window manager's frame around it fit on the screen, at 4:3
// to the pixel, and the terminal says what size the window got.
class WindowClamped : public WithAndWithoutWindowManager {};

TEST_P(WindowClamped, AScaleLargerThanTheDisplayIsClampedAt4By3AndSaidSo) {
  const bool wm = GetParam();
  std::string dir = testing::TempDir() + "/window_clamped_" + (wm ? "wm" : "bare");
  // The size the window says it opens at, then the window at that size (and framed).
  std::string steps =
      "await said 'the window opens at'; "
      "await geometry_is geometry $(sed -n 's/.*the window opens at \\([0-9]*\\)x\\([0-9]*\\)$/WIDTH=\\1 HEIGHT=\\2/p' out.txt)";
  if (wm)
    steps += "; await eval 'xprop -id $(xdotool search --name dotwave | head -1) _NET_FRAME_EXTENTS > frame.txt "
             "&& grep -q = frame.txt'; geometry geometry";
  ASSERT_EQ(RunOnXvfb(dir, wm, "--scale 3" + kUntilTheStepsEnd, steps), 0);
  auto g = Geometry(dir + "/geometry.txt");
  // left, right, top, bottom, where a window manager frames the window
  int frame[4] = {0, 0, 0, 0};
  std::string extents = RunCommand("cat " + dir + "/frame.txt").output;
  if (extents.find('=') != std::string::npos)
    sscanf(extents.c_str() + extents.find('=') + 1, "%d, %d, %d, %d", &frame[0], &frame[1], &frame[2], &frame[3]);
  EXPECT_GE(g["X"] - frame[0], 0);
  EXPECT_GE(g["Y"] - frame[2], 0);
  EXPECT_LE(g["X"] + g["WIDTH"] + frame[1], kXvfbWidth);
  EXPECT_LE(g["Y"] + g["HEIGHT"] + frame[3], kXvfbHeight);
  EXPECT_LE(std::abs(g["WIDTH"] * kPictureHeight - g["HEIGHT"] * kPictureWidth), kPictureWidth) << "4:3 to the pixel";
  EXPECT_GE(g["WIDTH"], kXvfbWidth - frame[0] - frame[1] - 1) << "as large as fits";
  std::string out = RunCommand("cat " + dir + "/out.txt").output;
  EXPECT_NE(out.find("--scale 3 is larger than the display's usable 800x600; the window opens at " +
                     std::to_string(g["WIDTH"]) + "x" + std::to_string(g["HEIGHT"]) + "\n"),
            std::string::npos)
      << out;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowClamped, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? "WithAWindowManager" : "WithNoWindowManager";
                         });

TEST(Window, SmoothPacingOnADisplayWithNoRefreshRateSaysItIsExact) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_smooth";
  ASSERT_EQ(RunOnXvfb(dir, false, "--pacing smooth --key-at 1", ""), 0);
  std::vector<std::string> said;
  for (const std::string& line : Lines(RunCommand("cat " + dir + "/out.txt").output))
    if (line.rfind("dotwave:", 0) == 0) said.push_back(line);
  EXPECT_EQ(said, std::vector<std::string>{"dotwave: " + SmoothPacingRefusal(0, true)});
  EXPECT_NE(said.front().find("no refresh rate"), std::string::npos);
}

TEST(Window, FitsTheDisplayKeepingThePicturesShape) {
  struct Case {
    int picture_width, picture_height, usable_width, usable_height, width, height;
    bool clamped;
  };
  const Case cases[] = {
      {640, 480, 1920, 1050, 640, 480, false},     // --scale 2 fits
      {1280, 960, 1280, 960, 1280, 960, false},    // --scale 4 fits exactly
      {1600, 1200, 1920, 1050, 1400, 1050, true},  // --scale 5 on a 1080p screen less its panel: the height decides
      {1280, 960, 1000, 2000, 1000, 750, true},    // a tall screen: the width decides
      {5120, 3840, 800, 600, 800, 600, true},
      {1128, 464, 1920, 1050, 1128, 464, false},   // the beam view fits
      {1128, 464, 800, 600, 800, 329, true},       // the beam view, narrowed
      {1128, 464, 1920, 400, 972, 399, true},      // the beam view, lowered
  };
  for (const Case& c : cases) {
    WindowSize size = FitWindow(c.picture_width, c.picture_height, c.usable_width, c.usable_height);
    const std::string which = std::to_string(c.picture_width) + "x" + std::to_string(c.picture_height) + " on " +
                              std::to_string(c.usable_width) + "x" + std::to_string(c.usable_height);
    EXPECT_EQ(size.width, c.width) << which;
    EXPECT_EQ(size.height, c.height) << which;
    EXPECT_EQ(size.clamped, c.clamped) << which;
  }
}

TEST(Window, SmoothPacingNeedsARefreshNearTheIntrosAndAScreenThatWaits) {
  EXPECT_EQ(SmoothPacingRefusal(70, true), "");
  EXPECT_EQ(SmoothPacingRefusal(60, true), "");
  EXPECT_NE(SmoothPacingRefusal(0, true).find("no refresh rate"), std::string::npos);
  EXPECT_NE(SmoothPacingRefusal(144, true).find("144 Hz"), std::string::npos);
  EXPECT_NE(SmoothPacingRefusal(30, true).find("30 Hz"), std::string::npos);
  EXPECT_NE(SmoothPacingRefusal(70, false).find("without a graphics card"), std::string::npos);
}

// F12 saves the picture as the window shows it, 4:3 and sharp: at least 640x480
// in a small window, the screen's picture in fullscreen; each a frame of the
// intro exactly, each named in one line, in the pictures folder that the
// desktop's user-dirs.dirs names, and the window's title and a band over the
// bottom of its picture say for a moment where, in fullscreen too; a screenshot
// taken while the band shows has none of it. (Before the intro draws its
// picture, F12 has nothing to save.)
TEST(Window, F12SavesThePictureTheWindowShows) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_screenshot";
  const std::string home = dir + "_home", pictures = home + "/Bilder";
  RunCommand("rm -rf " + home + " && mkdir -p " + pictures + " " + home + "/.config");
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  std::string steps =
      "look start; " + kTitleIs + "press F12; await said 'screenshot " + pictures + "/dotwave-0001.png'; "
      "await title_is '^dotwave: screenshot " + pictures + "/dotwave-0001.png (640x480)$'; look notice; "
      "await title_is '^dotwave$'; look gone; "
      "press F11; await geometry_is full " + kWholeScreen + "; "
      "press F12; await said 'screenshot " + pictures + "/dotwave-0002.png'; look full_notice; "
      "press F12; await said 'screenshot " + pictures + "/dotwave-0003.png'; stamp shots";
  SteppedRun run(dir, "--scale 1" + kUntilTheStepsEnd, steps, false, "HOME=" + home + " XDG_CONFIG_HOME=");
  auto saved = [&](const std::string& name, const std::string& size) {
    return Notice{"screenshot " + pictures + "/" + name + " (" + size + ")", pictures + "/" + name};
  };
  ASSERT_TRUE(run.ScreenShows("start", run.IntroPicture(kPictureWidth, kPictureHeight, 0.9)));
  ASSERT_TRUE(run.ScreenShows("notice", run.ShowsNotice([&] { return saved("dotwave-0001.png", "640x480"); })));
  ASSERT_TRUE(run.ScreenShows("gone", run.NoNotice(saved("dotwave-0001.png", "640x480"), kPictureWidth, kPictureHeight)));
  ASSERT_TRUE(run.ScreenShows("full_notice", run.ShowsNotice([&] { return saved("dotwave-0002.png", "800x600"); })));
  ASSERT_EQ(run.Code(), 0);
  const int last = LastFrameBy(dir, "shots");
  std::string said = Slurp(dir + "/out.txt");
  struct Shot {
    const char* name;
    int width, height;
  };
  for (const Shot& shot : {Shot{"dotwave-0001.png", 640, 480}, Shot{"dotwave-0002.png", kXvfbWidth, kXvfbHeight},
                           Shot{"dotwave-0003.png", kXvfbWidth, kXvfbHeight}}) {
    EXPECT_NE(said.find("screenshot " + pictures + "/" + shot.name), std::string::npos) << said;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_EQ(ReadPng(pictures + "/" + shot.name, w, h, rgb), "") << said;
    EXPECT_EQ(w, shot.width);
    EXPECT_EQ(h, shot.height);
    EXPECT_EQ(BestMatch(rgb, w, 0, 0, w, h, 1, last, last + 1), 1.0) << shot.name << ": a frame, exactly";
  }
}

// A screenshot that cannot be saved says why in the window's title and over its
// picture, for a moment; drawn by the player and through a graphics card alike.
TEST(Window, F12SaysInTheTitleWhyAScreenshotWasNotSaved) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  for (const char* env : {"", "SDL_RENDER_DRIVER=opengl"}) {
    SCOPED_TRACE(env);
    std::string dir = testing::TempDir() + "/window_screenshot_not" + (*env ? "_card" : "");
    std::string steps =
        "look start; " + kTitleIs + "press F12; await title_is '^dotwave: screenshot not saved: .*nowhere/dotwave-0001.png'; "
        "xdotool getwindowname $W > title.txt; look notice; await title_is '^dotwave$'; look gone";
    SteppedRun run(dir, "--scale 1 --screenshot-dir nowhere" + kUntilTheStepsEnd, steps, false, env);
    // What the title says, as the band says it.
    auto said = [&] { return Notice{Lines(Slurp(dir + "/title.txt")).at(0).substr(9), "nowhere/dotwave-0001.png"}; };
    const int tolerance = *env ? kFilterTolerance : 0;
    ASSERT_TRUE(run.ScreenShows("start", run.IntroPicture(kPictureWidth, kPictureHeight, 0.9, tolerance)));
    ASSERT_TRUE(run.ScreenShows("notice", run.ShowsNotice(said)));
    ASSERT_TRUE(run.ScreenShows("gone", run.NoNotice(said(), kPictureWidth, kPictureHeight, tolerance)));
    ASSERT_EQ(run.Code(), 0);
    EXPECT_NE(Slurp(dir + "/out.txt").find("dotwave: " + said().line), std::string::npos)
        << "the title says what the line says";
  }
}

// A lone Shift, Ctrl or Super is no key to the intro: frames of it go on after
// them; a letter ends it, the credits stay in the window (F12 saves them, and
// says so over them for a moment, after which they are drawn again whole), and
// the next key closes it with the intro's exit code.
TEST(WindowTextScreen, TheCreditsStayUntilTheNextKey) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  constexpr int kWidth = 2 * kPictureWidth, kHeight = 2 * kPictureHeight, kLastFrame = 3000, kFramesAfter = 5;
  std::string dir = testing::TempDir() + "/window_credits";
  // The frames are known before the run starts, so that its first 40 seconds are among them.
  const IntroFrames frames(kLastFrame);
  // F12 after the lone keys (again until there is a picture to save, for a minute
  // at most): its line in the output shows that they were handled. At the credits
  // too, lone keys are no key to close them.
  SteppedRun run(dir, "--scale 2 --screenshot-dir .",
                 kTitleIs + "shots() { for i in $(seq 1 300); do grep -q $1 out.txt && return; "
                 "kill -0 $P 2>/dev/null || give_up \"dotwave ended before F12 saved $1\"; "
                 "xdotool key F12; sleep 0.2; done; give_up \"F12 saved no $1\"; }; "
                 "for k in shift ctrl super; do xdotool key $k; done; shots dotwave-0001; "
                 "look running; xdotool key a; look credits; "
                 "for k in shift ctrl alt super; do xdotool key $k; done; shots dotwave-0002; "
                 "look credits_notice; await title_is '^dotwave$'; look credits_again; xdotool key b");
  std::set<size_t> after;
  std::vector<uint8_t> saved;
  int saved_width = 0, saved_height = 0;
  ASSERT_TRUE(run.ScreenShows("running", [&](const SteppedRun::Shot& shot, std::ostream& seen) {
    if (saved.empty()) ReadPng(dir + "/dotwave-0001.png", saved_width, saved_height, saved);
    const std::vector<uint8_t> now =
        Region(shot.rgb, shot.width, (shot.width - kWidth) / 2, (shot.height - kHeight) / 2, kWidth, kHeight);
    if (!saved.empty() && now != saved && frames.Holds(now, kWidth, kHeight)) after.insert(Hash(now));
    seen << after.size() << " frames of the intro after the one F12 saved";
    return after.size() >= size_t(kFramesAfter);
  })) << "the intro runs on after the lone keys";
  EXPECT_TRUE(saved_width == kWidth && saved_height == kHeight && frames.Holds(saved, kWidth, kHeight))
      << "F12 saved a frame of the intro";
  SessionConfig config;
  config.frames = 1;
  ASSERT_TRUE(run.ScreenShows("credits", SteppedRun::Centred(ExpectedTextScreen(config), kWidth, kHeight)))
      << "the window shows the credits";
  ASSERT_TRUE(run.ScreenShows("credits_notice", run.ShowsNotice([] {
    return Notice{"screenshot ./dotwave-0002.png (640x480)", "./dotwave-0002.png"};
  })));
  ASSERT_TRUE(run.ScreenShows("credits_again", SteppedRun::Centred(ExpectedTextScreen(config), kWidth, kHeight)))
      << "the credits without the notice";
  EXPECT_EQ(run.Code(), 0);
  EXPECT_NE(Slurp(dir + "/out.txt").find("Parallax are:"), std::string::npos)
      << "the terminal still gets the text screen";
  int w = 0, h = 0;
  std::vector<uint8_t> shot;
  ASSERT_EQ(ReadPng(dir + "/dotwave-0002.png", w, h, shot), "");
  EXPECT_TRUE(w == kWidth && h == kHeight && shot == ExpectedTextScreen(config)) << "F12 saves the credits as shown";
}

// Drawn by the player (no graphics card), the window sends the display only the
// picture each frame; the black bars beside it go again when a window that lay
// over them has gone, during the intro and at the credits. They kept what that
// window showed before.
TEST(Window, TheBarsAreDrawnAgainWhereAnotherWindowLay) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  if (RunCommand("command -v xlogo").code != 0) GTEST_SKIP() << "xlogo is not installed (tools/setup.sh installs it)";
  constexpr int kBar = kPictureHeight / 2, kCover = kBar - 20;
  std::string dir = testing::TempDir() + "/window_exposed";
  // A white window over the top bar until the test has seen it there, then gone.
  const std::string cover = "xlogo -geometry " + std::to_string(kPictureWidth) + "x" + std::to_string(kCover) +
                            "+0+0 -bg white -fg white & L=$!; look $1; kill $L; wait $L; ";
  SteppedRun run(dir, "--scale 1",
                 "cover() { " + cover + "}; W=$(xdotool search --onlyvisible --name dotwave | head -1); "
                 "await eval 'xdotool windowmove $W 0 0 windowsize $W " + std::to_string(kPictureWidth) + " " +
                     std::to_string(kPictureHeight + 2 * kBar) + " && geometry_is g X=0 Y=0 " +
                     Size(kPictureWidth, kPictureHeight + 2 * kBar) + "'; "
                 "cover covered; look intro; press a; look credits; cover covered_credits; look credits_bars");
  // What the top bar holds: white where the other window is, black once it has gone.
  auto top_bar = [](bool white) {
    return [white](const SteppedRun::Shot& shot, std::ostream& seen) {
      const std::vector<uint8_t> bar = Region(shot.rgb, shot.width, 0, 0, kPictureWidth, kBar);
      const bool covered = std::count(bar.begin(), bar.end(), 0xFF) > std::ptrdiff_t(bar.size() / 2);
      if (white ? covered : Black(bar)) return true;
      seen << (covered ? "the other window over the bar" : white ? "no window over the bar" : "a bar not black");
      return false;
    };
  };
  ASSERT_TRUE(run.ScreenShows("covered", top_bar(true)));
  ASSERT_TRUE(run.ScreenShows("intro", top_bar(false))) << "during the intro";
  ASSERT_TRUE(run.ScreenShows("credits", [](const SteppedRun::Shot& shot, std::ostream& seen) {
    // The credits' letters are grey, the intro's picture colours.
    const std::vector<uint8_t> picture = Region(shot.rgb, shot.width, 0, kBar, kPictureWidth, kPictureHeight);
    for (size_t i = 0; i < picture.size(); i += kRgbBytes)
      if (picture[i] != picture[i + 1] || picture[i] != picture[i + 2]) {
        seen << "colours: no text screen";
        return false;
      }
    return !Black(picture);
  }));
  ASSERT_TRUE(run.ScreenShows("covered_credits", top_bar(true)));
  ASSERT_TRUE(run.ScreenShows("credits_bars", top_bar(false))) << "at the credits";
  EXPECT_EQ(run.Code(), 0);
}

// The keys pressed while the intro shuts down, before the credits show, were
// meant for the intro: dropped as the credits come, even one still waiting at the
// display, not yet taken in by SDL. Here in a window of this process's own on a
// private X server: a key and then the window's close wait in Xlib's queue; the
// key goes, the close stays.
TEST(WindowTextScreen, KeysPressedBeforeItShowsAreDroppedThoseAtTheDisplayToo) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  const std::string dir = testing::TempDir() + "/window_keys_before_credits";
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  RunCommand("cd " + dir + " && { Xvfb -noreset -displayfd 3 -screen 0 " + std::to_string(kXvfbWidth) + "x" +
             std::to_string(kXvfbHeight) + "x24 3>display >server.log 2>&1 & echo $! > server.pid; }");
  struct StopServer {
    std::string dir;
    ~StopServer() { RunCommand("kill $(cat " + dir + "/server.pid)"); }
  } stop_server{dir};
  for (auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
       Slurp(dir + "/display").empty() && std::chrono::steady_clock::now() < give_up;)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string display = Slurp(dir + "/display");
  ASSERT_FALSE(display.empty()) << "Xvfb did not start: " << Slurp(dir + "/server.log");
  setenv("DISPLAY", (":" + display.substr(0, display.find_first_not_of("0123456789"))).c_str(), 1);
  SpareUnusedDesktopServices();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("dotwave", 0, 0, kPictureWidth, kPictureHeight, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info)) << SDL_GetError();
  Display* x = info.info.x11.display;
  const ::Window id = info.info.x11.window;
  const CommandResult key = RunCommand("xdotool windowfocus --sync " + std::to_string(id) + " key b");
  ASSERT_EQ(key.code, 0) << key.output;
  // The window manager's close, after the key; the round trip takes both in from
  // the server, to wait in Xlib's queue where SDL has not looked yet.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = id;
  close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, id, False, NoEventMask, &close);
  XSync(x, False);
  // Both are there, in that order (looked at and put back as they were).
  std::vector<XEvent> queued(XEventsQueued(x, QueuedAlready));
  for (XEvent& e : queued) XNextEvent(x, &e);
  for (auto e = queued.rbegin(); e != queued.rend(); ++e) XPutBackEvent(x, &*e);
  auto first = [&](int type) {
    return std::find_if(queued.begin(), queued.end(), [=](const XEvent& e) { return e.type == type; }) - queued.begin();
  };
  ASSERT_LT(first(KeyPress), first(ClientMessage)) << "the key and then the close do not wait at the display";
  ASSERT_LT(first(ClientMessage), std::ptrdiff_t(queued.size())) << "the close does not wait at the display";

  DropKeysPressedSoFar();
  SDL_PumpEvents();
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0) << "the key is still there";
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1) << "the close went too";
  SDL_DestroyWindow(window);
  SDL_Quit();
}

TEST(WindowTextScreen, AMachineTooSmallIsSaidInTheWindow) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_machine";
  SteppedRun run(dir, "--scale 2 --cpu 286-12", "look machine; xdotool key space");
  SessionConfig config;
  config.machine.cpu = &pc::kAt286;
  ASSERT_TRUE(run.ScreenShows("machine", SteppedRun::Centred(ExpectedTextScreen(config), 2 * kPictureWidth,
                                                              2 * kPictureHeight)))
      << "the window shows the machine line";
  EXPECT_EQ(run.Code(), MachineUnfitExitCode);
}

// Whole-number scaling: at scale 2 the picture is 640x400, each of the intro's
// pixels 2x2 screen pixels, with black above and below; F10 goes on to the 4:3
// mode (in a 640x480 window the same 2x2), and F10 again brings 4:3 back, each
// time saying so in the title and over the bottom of the window for a moment. The
// window is no smaller than the picture at scale 1.
TEST(WindowTextScreen, WholeNumberScalingAndBack) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  constexpr int kWidth = 2 * kPictureWidth, kHeight = 2 * kPictureHeight, kWholeHeight = 2 * int(kScreenHeight);
  constexpr int kLastFrame = 3000;
  std::string dir = testing::TempDir() + "/window_whole";
  // Every frame of a run as long as the test can take, at both sizes, known before
  // the run starts so that its first 40 seconds are among them.
  const IntroFrames frames(kLastFrame);
  SteppedRun run(dir, "--scale 2 --integer-scale",
                 "look whole; xprop -id $(xdotool search --name dotwave | head -1) WM_NORMAL_HINTS > hints.txt; " +
                     kTitleIs +
                     "xdotool key F10; await title_is '^dotwave: integer scale: 4:3$'; look four_said; "
                     "await title_is '^dotwave$'; look four; "
                     "xdotool key F10; await title_is '^dotwave: integer scale off$'; look off_said; "
                     "await title_is '^dotwave$'; look scaled; xdotool key a; look credits; xdotool key b");
  auto shows_a_frame = [&frames](int height, int black_rows) -> SteppedRun::Sight {
    return [&frames, height, black_rows](const SteppedRun::Shot& shot, std::ostream& seen) {
      const int x = (shot.width - kWidth) / 2, y = (shot.height - height) / 2;
      for (int band : {y - black_rows, y + height})
        if (!Black(Region(shot.rgb, shot.width, x, band, kWidth, black_rows))) {
          seen << "a picture with no black bands above and below";
          return false;
        }
      if (frames.Holds(Region(shot.rgb, shot.width, x, y, kWidth, height), kWidth, height)) return true;
      seen << "a picture that is no frame of the intro at " << kWidth << "x" << height;
      return false;
    };
  };
  ASSERT_TRUE(run.ScreenShows("whole", shows_a_frame(kWholeHeight, (kHeight - kWholeHeight) / 2)))
      << "a frame at integer scale";
  ASSERT_TRUE(run.ScreenShows("four_said", run.ShowsNotice([] { return IntegerScaleNotice(IntegerScale::kFourByThree); })));
  ASSERT_TRUE(run.ScreenShows("four", shows_a_frame(kWholeHeight, (kHeight - kWholeHeight) / 2)))
      << "a frame at integer scale 4:3";
  ASSERT_TRUE(run.ScreenShows("off_said", run.ShowsNotice([] { return IntegerScaleNotice(IntegerScale::kOff); })));
  ASSERT_TRUE(run.ScreenShows("scaled", shows_a_frame(kHeight, 0))) << "a frame at 4:3 again";
  SessionConfig credits;
  credits.frames = 1;
  ASSERT_TRUE(run.ScreenShows("credits", SteppedRun::Centred(ExpectedTextScreen(credits), kWidth, kHeight)));
  EXPECT_EQ(run.Code(), 0);
  std::string hints = Slurp(dir + "/hints.txt");
  EXPECT_NE(hints.find("minimum size: " + std::to_string(kPictureWidth) + " by " + std::to_string(kPictureHeight)),
            std::string::npos)
      << hints;
}

// Integer scale 4:3 fullscreen on an 800x600 display: each of the intro's pixels
// 2 columns wide and 3 lines high, the picture 640x600 (the nearest to 4:3 that
// whole numbers give there), black at its sides; F10 turns it off (the 4:3
// picture over the whole display), and on again at 16:10 (640x400), each once
// its notice has gone.
TEST(Window, IntegerScaleFourByThreeFullscreenAndF10GoesOn) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  constexpr int kLastFrame = 3000;
  struct Look {
    const char* name;
    int width, height;
  };
  const Look looks[] = {{"four", 640, 600}, {"off", kXvfbWidth, kXvfbHeight}, {"square", 640, 400}};
  const IntroFrames frames(kLastFrame);
  SteppedRun run(testing::TempDir() + "/window_four", "--integer-scale 4:3 --fullscreen" + kUntilTheStepsEnd,
                 "look four; " + kTitleIs +
                     "xdotool key F10; await title_is '^dotwave: integer scale off$'; await title_is '^dotwave$'; "
                     "look off; xdotool key F10; await title_is '^dotwave: integer scale: 16:10$'; "
                     "await title_is '^dotwave$'; look square");
  for (const Look& l : looks) {
    ASSERT_TRUE(run.ScreenShows(l.name, [&](const SteppedRun::Shot& shot, std::ostream& seen) {
      const int x = (shot.width - l.width) / 2, y = (shot.height - l.height) / 2;
      if (x > 0 && !Black(Region(shot.rgb, shot.width, 0, 0, x, shot.height))) {
        seen << "a picture with no black at its left";
        return false;
      }
      if (frames.Holds(Region(shot.rgb, shot.width, x, y, l.width, l.height), l.width, l.height)) return true;
      seen << "a picture that is no frame of the intro at " << l.width << "x" << l.height;
      return false;
    })) << l.name;
  }
  EXPECT_EQ(run.Code(), 0);
}

// The credits in a small window, down to the smallest it may be: each text pixel
// averaged into the pixels it covers (an area filter), so that every stroke of
// every letter still shows, as the text screen's own drawing makes them; drawn by
// the player and through a graphics card alike.
TEST(WindowTextScreen, TheCreditsStayWholeInASmallWindow) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  for (const char* env : {"", "SDL_RENDER_DRIVER=opengl"}) {
  SCOPED_TRACE(env);
  std::string dir = testing::TempDir() + "/window_small_credits" + (*env ? "_card" : "");
  // The session's machine is let go before the run's looks simulate the intro.
  const std::vector<uint8_t> image = [] {
    SessionConfig config;
    config.frames = 1;
    Session session(config);
    session.Run();
    return TextScreenImage(session.TextCells());
  }();
  struct Case {
    int window_width, window_height;  // the picture is 4:3 in it, centred
    int width, height;
  };
  // The credits at the window's own size first: the window is made, and made again
  // for a graphics card's renderer, before it shows them, and only then sized.
  // The key that ends the intro waits for its picture: a key sent to the first
  // window, or while none has the keyboard, is lost (SDL closes that window
  // when it makes the card's renderer, and the next comes some time later).
  const Case cases[] = {{2 * kPictureWidth, 2 * kPictureHeight, 2 * kPictureWidth, 2 * kPictureHeight},
                        {400, 500, 400, 300},
                        {kPictureWidth, kPictureHeight, kPictureWidth, kPictureHeight}};
  // Every window of that name sized, again until the window has the size.
  std::string steps = "look intro; xdotool key a";
  for (const Case& c : cases) {
    const std::string w = std::to_string(c.window_width), h = std::to_string(c.window_height);
    steps += "; await eval 'for w in $(xdotool search --name dotwave); do xdotool windowsize $w " + w + " " + h +
             "; done; geometry_is g WIDTH=" + w + " HEIGHT=" + h + "'; look small" + w;
  }
  SteppedRun run(dir, "--scale 2", steps + "; xdotool key b", false, env);
  ASSERT_TRUE(run.ScreenShows("intro", run.IntroPicture(2 * kPictureWidth, 2 * kPictureHeight, kFilteredShare,
                                                        kFilterTolerance)))
      << "the intro runs in the window";
  for (const Case& c : cases) {
    const std::vector<uint8_t> expected = ScaleTextScreen(image, c.width, c.height);
    ASSERT_TRUE(run.ScreenShows("small" + std::to_string(c.window_width),
                                [&](const SteppedRun::Shot& shot, std::ostream& seen) {
                                  std::optional<SteppedRun::Place> w = run.WindowIn(shot, seen);
                                  if (!w) return false;
                                  if (w->width != c.window_width || w->height != c.window_height) {
                                    seen << "a window of " << w->width << "x" << w->height;
                                    return false;
                                  }
                                  if (Region(shot.rgb, shot.width, w->x + (w->width - c.width) / 2,
                                             w->y + (w->height - c.height) / 2, c.width, c.height) == expected)
                                    return true;
                                  seen << "other credits than the text screen's at " << c.width << "x" << c.height;
                                  return false;
                                }));
  }
  EXPECT_EQ(run.Code(), 0);
  }
}

// The window's picture, paused, is the picture of the frame that its title names
// (in the file the steps wrote it to), as picture() draws a frame's picture at
// the size of the rectangle that place() gives in the window.
SteppedRun::Sight PausedOn(SteppedRun& run, const std::string& title_file,
                           std::function<std::vector<uint8_t>(int frame, int width, int height)> picture,
                           std::function<SteppedRun::Place(const SteppedRun::Place& window)> place) {
  return [&run, title_file, picture, place](const SteppedRun::Shot& shot, std::ostream& seen) {
    std::optional<SteppedRun::Place> window = run.WindowIn(shot, seen);
    if (!window) return false;
    const int frame = TitleFrame(title_file);
    SteppedRun::Place where = place(*window);
    if (Region(shot.rgb, shot.width, where.x, where.y, where.width, where.height) ==
        picture(frame, where.width, where.height))
      return true;
    seen << "a picture other than that of frame " << frame;
    return false;
  };
}

// Period pauses, P goes on and pauses again, on a frame that stays; period shows
// the next one, comma steps the beam a line at a time; none of them reaches the
// intro, which ends at its key with the credits.
TEST(Window, PauseHoldsAFrameAndStepsGoAFrameOrAScanlineOn) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_pause";
  std::string steps = std::string(kPauseFirst) +
                      "press p; await title_is '^dotwave$'; press p; await title_is 'paused at frame'\n"
                      "for i in 1 2 3; do step_frame; done\n"
                      "xdotool getwindowname $W > held.txt; look held; sleep 0.5; shot still\n"
                      "step_frame; xdotool getwindowname $W > next.txt; look next\n"
                      "for i in 1 2 3; do press comma; await title_is \"at line $i,\"; done\n"
                      "xdotool getwindowname $W > line.txt\n"
                      "press p";
  // The key at a frame, not the viewer's: the run then ends with no text screen to wait on.
  SteppedRun run(dir, "--scale 1 --frames " + std::to_string(kPausedRunFrames), steps);
  auto frame = [](int number, int width, int height) {
    return SimulatedFrames({number}, width, height, number + 1)[number];
  };
  auto whole_window = [](const SteppedRun::Place& window) { return window; };
  ASSERT_TRUE(run.ScreenShows("held", PausedOn(run, dir + "/held.txt", frame, whole_window)));
  ASSERT_TRUE(run.ScreenShows("next", PausedOn(run, dir + "/next.txt", frame, whole_window)));
  ASSERT_EQ(run.Code(), 0);
  EXPECT_NE(Slurp(dir + "/out.txt").find("Parallax are:"), std::string::npos);
  int held = TitleFrame(dir + "/held.txt"), next = TitleFrame(dir + "/next.txt");
  ASSERT_GT(held, 3);
  ASSERT_EQ(next, held + 1);
  int w = 0, h = 0;
  std::vector<uint8_t> shot_held, shot_still;
  ASSERT_TRUE(ReadXwd(dir + "/held.xwd", w, h, shot_held));
  ASSERT_TRUE(ReadXwd(dir + "/still.xwd", w, h, shot_still));
  EXPECT_TRUE(shot_held == shot_still) << "a paused window stays as it is";
  std::string line = Slurp(dir + "/line.txt");
  EXPECT_NE(line.find("in frame " + std::to_string(next + 1) + " at line 3, dot 0"), std::string::npos) << line;
}

// Paused in the beam view, ten commas in a hurry (10 ms apart) step ten lines,
// each to a line's start, and the title says so.
TEST(Window, StepKeysInAHurryStepOnceAPress) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_hurry";
  std::string steps = std::string(kPauseFirst) +
                      "press --delay 10 comma comma comma comma comma comma comma comma comma comma\n"
                      "await title_is 'at line 10, dot 0$'; xdotool getwindowname $W > line.txt\n"
                      "press p";
  SteppedRun run(dir, "--beam-view --frames " + std::to_string(kPausedRunFrames), steps);
  ASSERT_EQ(run.Code(), 0);
  EXPECT_NE(Slurp(dir + "/line.txt").find("at line 10, dot 0"), std::string::npos) << Slurp(dir + "/line.txt");
}

// Paused, the beam view's window shows the view of that frame, as large as the
// display allows at its own shape.
TEST(Window, TheBeamViewPausedIsTheViewOfTheFrame) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  std::string dir = testing::TempDir() + "/window_beam";
  std::string steps = std::string(kPauseFirst) +
                      "for i in 1 2; do step_frame; done\n"
                      "xdotool getwindowname $W > held.txt; geometry geometry; look held\n"
                      "press p";
  SteppedRun run(dir, "--beam-view --frames " + std::to_string(kPausedRunFrames), steps);
  auto view = [](int number, int width, int height) {
    return Nearest(SimulatedBeamViews({number}, number + 1)[number], kBeamViewWidth, kBeamViewHeight, width, height);
  };
  // The largest rectangle of the view's shape in the window, centred.
  auto fitted = [](const SteppedRun::Place& window) {
    int width = window.width, height = window.height;
    if (width * kBeamViewHeight > height * kBeamViewWidth) width = height * kBeamViewWidth / kBeamViewHeight;
    else height = width * kBeamViewHeight / kBeamViewWidth;
    return SteppedRun::Place{window.x + (window.width - width) / 2, window.y + (window.height - height) / 2, width, height};
  };
  ASSERT_TRUE(run.ScreenShows("held", PausedOn(run, dir + "/held.txt", view, fitted)));
  ASSERT_EQ(run.Code(), 0);
  ASSERT_GT(TitleFrame(dir + "/held.txt"), 2);
  auto geometry = Geometry(dir + "/geometry.txt");
  EXPECT_EQ(geometry["WIDTH"], kXvfbWidth);
  EXPECT_EQ(geometry["HEIGHT"], kXvfbWidth * kBeamViewHeight / kBeamViewWidth);
}

// A signal that would end the program closes the window, and the program ends as
// the signal would have (128 + its number), as a recording does: while the intro
// runs, while it is paused, and on the credits, which are printed.
TEST(Window, ASignalEndsTheWindowWithTheSignalsStatus) {
  if (!HaveXvfbTools()) GTEST_SKIP() << "Xvfb, xwd or xdotool is not installed (tools/setup.sh installs them)";
  const std::string dir = testing::TempDir() + "/window_signal";
  EXPECT_EQ(RunOnXvfb(dir, false, kUntilTheStepsEnd, "kill -TERM $P"), 128 + SIGTERM);
  EXPECT_EQ(RunOnXvfb(dir, false, kUntilTheStepsEnd, std::string(kPauseFirst) + "kill -USR1 $P"), 128 + SIGUSR1);
  SessionConfig credits;
  credits.frames = 1;
  SteppedRun run(dir, "--scale 2", "xdotool key a; look credits; kill -HUP $P");
  EXPECT_TRUE(run.ScreenShows("credits", SteppedRun::Centred(ExpectedTextScreen(credits), 2 * kPictureWidth,
                                                             2 * kPictureHeight)));
  EXPECT_EQ(run.Code(), 128 + SIGHUP);
  const std::string printed = RunCommand("cat " + dir + "/out.txt").output;
  Session session(credits);
  session.Run();
  ASSERT_FALSE(session.TextScreen().empty());
  EXPECT_NE(printed.find(session.TextScreen().front()), std::string::npos) << printed;
}
