// The files of a made intro, as bytes: NAME.EXE (dotwave's program segment with
// the made intro's blocks in front of it, laid out as make_exe lays out
// DOTWAVE.EXE) and NAME-dos.zip, its DOS release. Nothing here touches a file, so
// that the web page writes the same bytes; the player writes them out.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "maker/made_intro.h"
#include "maker/zip_file.h"

// Whether name can be a made intro's: what MakeIntroName makes of a folder's name
// (1 to kMadeNameMaxLength capitals and digits, no DOS device's name).
bool IsMadeName(const std::string& name);

// The blocks the made intro's program carries: its own, dotwave's where it has
// none, and always dotwave's font.
struct MadeBlocks {
  std::vector<uint8_t> scroll_text, background, font, credits;
};
// Throws std::invalid_argument for a name IsMadeName refuses, a block of another
// size than its format's, or credits past their limits.
MadeBlocks BlocksOf(const MadeIntro& intro);

// NAME.EXE's bytes; made of nothing, DOTWAVE.EXE's. Throws as BlocksOf.
std::vector<uint8_t> MadeExe(const MadeIntro& intro);

struct MadeFile {
  std::string name;
  std::vector<uint8_t> bytes;
};
// The DOS release's files, in the order the zip holds them: NAME.EXE, CP865.EXE,
// WAITKEY.EXE, FILE_ID.DIZ, README.TXT, DOTWAVE.CONF (which starts NAME) and
// LICENSE.TXT, the texts naming the made intro and saying that dotwave made it.
std::vector<MadeFile> MadeDosRelease(const MadeIntro& intro);
// Those files in a zip, each dated when.
std::vector<uint8_t> MadeDosZip(const MadeIntro& intro, ZipTime when);

// The names of what a made intro is written as, in its output folder.
std::string MadeExeName(const MadeIntro& intro);      // NAME.EXE
std::string MadeZipName(const MadeIntro& intro);      // NAME-dos.zip
std::string MadePreviewName(const MadeIntro& intro);  // NAME-preview.png
std::string MadePageName(const MadeIntro& intro);     // NAME.html
