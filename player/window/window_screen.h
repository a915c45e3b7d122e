// What the window shows: the intro's picture at 4:3, as large as the window
// allows, drawn by the graphics card where there is one and by the player itself
// where there is none; fullscreen and back, with or without a window manager.
#pragma once
#include <SDL.h>
#include <stdint.h>

#include <functional>
#include <optional>
#include <vector>

#include "pc/vga.h"
#include "player/session/options.h"
#include "player/picture/frame_images.h"
#include "player/window/notice.h"

// How many screen pixels wide and high each of the intro's pixels is at integer
// scale 4:3 in a window of this size (0 when its picture at 320x200 does not fit).
struct IntegerFactors {
  int columns, rows;
};
IntegerFactors FourByThreeFactors(int width, int height);

// F10 goes from off to square pixels, to 4:3 and off again.
IntegerScale NextIntegerScale(IntegerScale mode);
// What the window says when F10 has gone to mode ("integer scale: 4:3",
// "integer scale off").
Notice IntegerScaleNotice(IntegerScale mode);

class WindowScreen {
 public:
  // vsync: each present waits for the display's refresh, where the card can.
  WindowScreen(SDL_Window* window, bool vsync);
  ~WindowScreen();
  WindowScreen(const WindowScreen&) = delete;
  WindowScreen& operator=(const WindowScreen&) = delete;

  // False when the window can be drawn neither way.
  bool usable() const { return renderer_ || SDL_GetWindowSurface(window_); }
  // Drawn by the player itself: no graphics card, or one emulated in software.
  bool software() const { return !renderer_; }
  bool waits_for_refresh() const { return vsync_; }

  // Shows the frame (or black, with none yet).
  void Present(const pc::Frame* frame);
  // Shows the text screen's pixels (TextScreenImage) in the picture's place.
  void PresentText(const std::vector<uint8_t>& image);
  // Shows a picture of its own size (such as the beam view), which draw draws at
  // that size into 32-bit pixels of a layout (pitch counts pixels from one row to
  // the next), as large as the window allows at its own shape, each pixel the
  // picture's under its centre.
  using PictureDraw = std::function<void(PixelLayout layout, uint32_t* pixels, int pitch)>;
  void PresentPicture(int width, int height, const PictureDraw& draw);
  void ToggleFullscreen();
  // Integer scaling, as large as fits: each pixel of the intro the same whole
  // number of screen pixels wide and high, square (the picture at 16:10), or wide
  // and high by whole numbers of their own nearest to 4:3; a picture of its own
  // size (the beam view) square in either mode.
  void SetIntegerScale(IntegerScale mode) { integer_scale_ = mode; }
  IntegerScale integer_scale() const { return integer_scale_; }
  // How wide the picture is drawn in the window now.
  int PictureWidth() const;
  // A notice over the bottom of the window (none: nothing) in what is shown
  // from now on.
  void SetNotice(std::optional<Notice> notice) { notice_ = std::move(notice); }
  // The window lost what it showed (a window lay over it): the next picture goes
  // to the whole window, the bars beside it too.
  void Exposed() { exposed_ = true; }

 private:
  // A picture to show: its size, and how to draw it scaled into 32-bit pixels
  // (none: black); one drawn at the picture's size is shown as it is drawn.
  struct Source {
    int width, height;
    std::function<void(PixelLayout layout, uint32_t* pixels, int pitch, int width, int height)> draw;
    bool at_picture_size = false;
  };
  SDL_Rect PictureRect(int width, int height) const;
  // The software path: blacks the whole surface (the bars beside the picture)
  // when asked, or when the surface, its size, the picture's place or the notice
  // is new (a band gone from the bars), or the window was exposed; true then.
  bool ClearAroundPicture(SDL_Surface* s, const SDL_Rect& out, bool always);
  // The picture's place in the window as it is now.
  SDL_Rect PictureInWindow() const;
  void Show(const Source& source);
  void PresentWithCard(const Source& source);
  void PresentInSoftware(const Source& source);
  // The notice drawn over the surface, and the band's place (empty: none).
  SDL_Rect DrawNoticeInSoftware(SDL_Surface* s);
  // Shows what the renderer has drawn, the notice over it.
  void PresentRendered(int w, int h);
  // Updates the window from its surface: whole, or the picture and the notice's band.
  void UpdateSurface(bool whole, const SDL_Rect& picture, const SDL_Rect& band);
  SDL_Texture* StreamingTexture(const Source& source);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // the frame's scanlines
  SDL_Texture* text_ = nullptr;   // the text screen
  SDL_Texture* sharp_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // PresentPicture's, at the picture's size
  SDL_Texture* notice_band_ = nullptr;
  bool vsync_ = false;
  IntegerScale integer_scale_ = IntegerScale::kOff;
  // The software path: the surface last drawn on, and a 32-bit picture for
  // surfaces of other pixel formats.
  SDL_Surface* surface_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0;
  SDL_Rect surface_picture_{};
  std::optional<Notice> surface_notice_;  // the notice last drawn on the surface
  bool exposed_ = false;                  // the window lost what it showed since
  SDL_Surface* staging_ = nullptr;
  SDL_Surface* notice_staging_ = nullptr;  // the band, for surfaces of other pixel formats
  std::vector<uint32_t> picture_pixels_;  // PresentPicture's at its own size, when the window's differs
  std::optional<Notice> notice_;
  // Fullscreen placed by the player: where the window was before.
  bool fullscreen_ = false;
  bool placed_ = false;
  SDL_Rect windowed_{};
};
