// Starts a program and prints the milliseconds until its first picture is on the
// X screen ($DISPLAY), which is the window's size: the first moment at which every
// row of the screen has a lit pixel and the screen many colours, as the intro's
// picture has and a blank window, a text prompt or DOSBox's smaller splash has
// not, and which lasts: a window's contents before its program first draws it can
// be anything.
//   first_picture PROGRAM [ARGUMENTS...]
// The program is killed once its picture is seen. Exit status 1 when no picture
// came within the time allowed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

namespace {
constexpr size_t kPictureColours = 16;
// Every this many pixels is looked at, along rows and columns.
constexpr int kSampleStep = 4;
constexpr std::chrono::seconds kLongestWait{30};
constexpr std::chrono::milliseconds kSteady{200};
constexpr std::chrono::microseconds kPollEvery{500};

bool ShowsPicture(Display* display, Window root, int width, int height) {
  XImage* image = XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return false;
  std::set<unsigned long> colours;
  bool every_row_lit = true;
  for (int y = 0; y < height; y += kSampleStep) {
    bool lit = false;
    for (int x = 0; x < width; x += kSampleStep) {
      unsigned long pixel = XGetPixel(image, x, y);
      colours.insert(pixel);
      lit = lit || pixel != 0;
    }
    every_row_lit = every_row_lit && lit;
  }
  XDestroyImage(image);
  return every_row_lit && colours.size() >= kPictureColours;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_picture PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    fprintf(stderr, "first_picture: no X display\n");
    return 2;
  }
  Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  const auto started = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  std::optional<std::chrono::steady_clock::time_point> shown;
  for (auto now = started; now - started < kLongestWait; now = std::chrono::steady_clock::now()) {
    if (!ShowsPicture(display, root, width, height)) {
      shown.reset();
    } else if (!shown) {
      shown = now;
    } else if (now - *shown >= kSteady) {
      printf("%.1f\n", std::chrono::duration<double, std::milli>(*shown - started).count());
      status = 0;
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      child = 0;
      break;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  return status;
}
