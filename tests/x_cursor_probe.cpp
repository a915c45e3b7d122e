// Prints how many pixels of the X pointer's current image can be seen: 0 when a
// program has hidden the pointer over its window. The display is $DISPLAY.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 1;
  constexpr unsigned long kAlpha = 0xFF000000;
  int seen = 0;
  for (int i = 0; i < image->width * image->height; ++i) seen += (image->pixels[i] & kAlpha) != 0;
  printf("%d\n", seen);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
