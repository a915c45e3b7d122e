// dotwave.html, the web page as the build made it, which the player carries:
// dotwave make writes a made intro's NAME.html from it (MakeMadePage).
#pragma once
#include <string_view>

std::string_view DotwavePage();
