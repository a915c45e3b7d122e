// Starts a program and prints the milliseconds until its first picture is on the
// X screen ($DISPLAY), which is the window's size: the first moment at which every
// row of the screen has a lit pixel and the screen many colours, as the intro's
// picture has and a blank window, a text prompt or DOSBox's smaller splash has
// not, and which lasts: a window's contents before its program first draws it can
// be anything.
//   first_picture PROGRAM [ARGUMENTS...]
// The program is killed once its picture is seen. Exit status 1 when no picture
// came within the time allowed. The screen is read through shared memory where the
// server has it (MIT-SHM): a read through the connection keeps the server busy for
// milliseconds, and the program under test waits behind it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

namespace {
constexpr size_t kPictureColours = 16;
// Every this many pixels is looked at, along rows and columns.
constexpr int kSampleStep = 4;
constexpr std::chrono::seconds kLongestWait{30};
constexpr std::chrono::milliseconds kSteady{200};
constexpr std::chrono::microseconds kPollEvery{500};

// The screen's image, read again at each look: in shared memory, or else through
// the connection.
class Screen {
 public:
  Screen(Display* display, Window root, int width, int height)
      : display_(display), root_(root), width_(width), height_(height) {
    if (!XShmQueryExtension(display)) return;
    const int screen = DefaultScreen(display);
    shared_ = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)), ZPixmap,
                              nullptr, &segment_, unsigned(width), unsigned(height));
    if (!shared_) return;
    segment_.shmid = shmget(IPC_PRIVATE, size_t(shared_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    segment_.shmaddr = shared_->data = segment_.shmid < 0 ? nullptr : static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    if (segment_.shmaddr && XShmAttach(display, &segment_)) {
      XSync(display, False);
      // Gone once both sides let go of it, however the probe ends.
      shmctl(segment_.shmid, IPC_RMID, nullptr);
      return;
    }
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);
    XDestroyImage(shared_);
    shared_ = nullptr;
  }
  ~Screen() {
    if (!shared_) return;
    XShmDetach(display_, &segment_);
    XDestroyImage(shared_);
    shmdt(segment_.shmaddr);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  // The screen now, or nullptr; a read through the connection is the caller's to free.
  XImage* Read() {
    if (shared_) return XShmGetImage(display_, root_, shared_, 0, 0, AllPlanes) ? shared_ : nullptr;
    return XGetImage(display_, root_, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
  }
  void Release(XImage* image) {
    if (image != shared_) XDestroyImage(image);
  }

 private:
  Display* display_;
  Window root_;
  int width_, height_;
  XShmSegmentInfo segment_{};
  XImage* shared_ = nullptr;
};

bool ShowsPicture(Screen& screen, int width, int height) {
  XImage* image = screen.Read();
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
  screen.Release(image);
  return every_row_lit && colours.size() >= kPictureColours;
}
// Runs the program and watches the screen for its picture; the exit status.
int Probe(Display* display, char** program) {
  Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  Screen screen(display, root, width, height);
  const auto started = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execvp(program[0], program);
    _exit(127);
  }
  int status = 1;
  // Since when the picture has been seen without a break, if it has.
  bool seen = false;
  auto shown = started;
  for (auto now = started; now - started < kLongestWait; now = std::chrono::steady_clock::now()) {
    if (!ShowsPicture(screen, width, height)) {
      seen = false;
    } else if (!seen) {
      seen = true;
      shown = now;
    } else if (now - shown >= kSteady) {
      printf("%.1f\n", std::chrono::duration<double, std::milli>(shown - started).count());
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
  return status;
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
  const int status = Probe(display, argv + 1);
  XCloseDisplay(display);
  return status;
}
