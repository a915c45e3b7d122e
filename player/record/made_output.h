// A made intro as the player writes it and plays it: dotwave make's output folder,
// and the made intro that --intro gives every session of a run.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "maker/made_files.h"
#include "player/session/options.h"

// Loads --intro's source folder into options.intro_blocks; one error line, or an
// empty string (and nothing to do without --intro).
std::string LoadIntroOption(Options& options);

// NAME-preview.png's picture, width x height RGB: the preview's frame
// (ChoosePreviewFrame) at the size link previews ask for, as the page's card
// picture is.
struct Preview {
  int width, height;
  std::vector<uint8_t> rgb;
};
Preview MadePreview(const MadeBlocks& blocks);

// dotwave make SOURCE OUTPUT: the made intro in SOURCE written into the folder
// OUTPUT (new, or empty) whole or not at all: NAME.EXE, NAME-dos.zip, NAME.html
// (the web page the player carries, playing the made intro) and
// NAME-preview.png. One line on failure; returns the exit code.
int MakeIntro(const MakeRequest& request);
