// Reading a made intro's source folder: its name, and scroll.txt, credits.txt and
// picture.png, each optional, each checked by its own rules (maker/intro_name.h,
// assets/scroll_text_block.h, maker/credits_text.h, maker/picture_background.h).
#pragma once
#include <string>

#include "maker/made_intro.h"

// The files a source folder may hold; any other file in it is left alone.
constexpr const char* kScrollTextFile = "scroll.txt";
constexpr const char* kCreditsFile = "credits.txt";
constexpr const char* kPictureFile = "picture.png";

// Fills intro from the folder; a file left out leaves its part dotwave's own.
// On failure, one error line (the file, and its line and column where it has
// them) and intro untouched.
std::string LoadMadeIntro(const std::string& folder, MadeIntro& intro);
