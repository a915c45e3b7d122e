// What the window shows: the intro's picture at 4:3, as large as the window
// allows, drawn by the graphics card where there is one and by the player itself
// where there is none; fullscreen and back, with or without a window manager.
#pragma once
#include <SDL.h>
#include <stdint.h>

#include <vector>

#include "pc/vga.h"

class Screen {
 public:
  // vsync: each present waits for the display's refresh, where the card can.
  Screen(SDL_Window* window, bool vsync);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // False when the window can be drawn neither way.
  bool usable() const { return renderer_ || SDL_GetWindowSurface(window_); }
  // Drawn by the player itself: no graphics card, or one emulated in software.
  bool software() const { return !renderer_; }
  bool waits_for_refresh() const { return vsync_; }

  // Shows the frame (or black, with none yet).
  void Present(const pc::Frame* frame);
  // Shows a picture of its own size (8-bit RGB, such as the beam view), as large
  // as the window allows at its own shape, each pixel the picture's under its centre.
  void PresentPicture(const std::vector<uint8_t>& rgb, int width, int height);
  void ToggleFullscreen();
  // How wide the picture is drawn in the window now.
  int PictureWidth() const;

 private:
  SDL_Rect PictureRect(int width, int height) const;
  void PresentWithCard(const pc::Frame* frame);
  void PresentInSoftware(const pc::Frame* frame);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* sharp_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // PresentPicture's, at the picture's size
  int picture_w_ = 0, picture_h_ = 0;
  int sx_ = 0, sy_ = 0;
  bool vsync_ = false;
  // The software path: the surface last drawn on, and a 32-bit picture for
  // surfaces of other pixel formats.
  SDL_Surface* surface_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0;
  SDL_Surface* staging_ = nullptr;
  // Fullscreen placed by the player: where the window was before.
  bool fullscreen_ = false;
  bool placed_ = false;
  SDL_Rect windowed_{};
};
