#include "player/window/desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// Properties of atoms and windows are lists of 32-bit items; none of those read
// here is longer than this.
constexpr int kItemBits = 32;
constexpr long kMostItems = 1024;

// The atoms of a property on a window (none when it is missing).
std::vector<Atom> AtomsOf(Display* display, Window window, Atom property, Atom type) {
  Atom actual_type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(display, window, property, 0, kMostItems, False, type, &actual_type, &format, &count, &after,
                         &data) == Success &&
      data && actual_type == type && format == kItemBits) {
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    atoms.assign(values, values + count);
  }
  if (data) XFree(data);
  return atoms;
}

}  // namespace

bool WindowManagerDoesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Elsewhere (Wayland, Windows, macOS) the desktop itself places fullscreen windows.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  Window root = DefaultRootWindow(display);
  // A running window manager names its own window on the root window, and lists
  // the states it supports.
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  std::vector<Atom> manager = AtomsOf(display, root, check, XA_WINDOW);
  if (manager.empty() || AtomsOf(display, manager[0], check, XA_WINDOW) != manager) return false;
  Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  for (Atom a : AtomsOf(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM))
    if (a == fullscreen) return true;
  return false;
}

void SpareUnusedDesktopServices() {
  // libX11 reads its compose table from the file this names, when it is set.
  constexpr char kComposeFile[] = "XCOMPOSEFILE", kNoComposeTable[] = "/dev/null";
  setenv(kComposeFile, kNoComposeTable, 0);
  // libdbus finds the session bus by this address, or at the socket "bus" in the
  // user's runtime folder; failing both it would run dbus-launch. An address that
  // connects nowhere stands for the missing bus.
  constexpr char kBusAddress[] = "DBUS_SESSION_BUS_ADDRESS", kNoBus[] = "disabled:";
  constexpr char kRuntimeFolder[] = "XDG_RUNTIME_DIR", kBusSocket[] = "/bus";
  if (getenv(kBusAddress)) return;
  struct stat bus;
  const char* runtime = getenv(kRuntimeFolder);
  if (runtime && stat((std::string(runtime) + kBusSocket).c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  setenv(kBusAddress, kNoBus, 1);
}
