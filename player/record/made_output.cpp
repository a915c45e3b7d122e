/*
 * Loads a made intro's source folder, either for the sessions of a run to play or to be written
 * out as a program, a zip, a page and a preview picture. MakeIntro loads the source, builds the
 * files' bytes and the preview in memory, and only then hands them to WriteFolder. Errors travel
 * as strings, empty for success, which MakeIntro turns into a printed line and an exit code. An
 * interruption travels as an exception instead, which WriteFolder catches and hands back as a
 * flag.
 */
#include "player/record/made_output.h"

#include <stdio.h>
#include <time.h>

#include <memory>

#include "maker/dotwave_page.h"
#include "maker/load_made_intro.h"
#include "maker/made_page.h"
#include "player/files/output_file.h"
#include "player/picture/frame_images.h"
#include "player/record/preview_frame.h"
#include "player/record/recording.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"

namespace {

// Now, as a zip dates its members: local time, at the earliest 1980.
ZipTime ZipNow() {
  time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  // A clock that reads 1970 gives midnight on 1 January of kZipFirstYear.
  if (local.tm_year + 1900 < kZipFirstYear) return ZipTime{kZipFirstYear, 1, 1, 0, 0, 0};
  // struct tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 2 become 2024 and
  // 3.
  return ZipTime{uint16_t(local.tm_year + 1900), uint8_t(local.tm_mon + 1), uint8_t(local.tm_mday),
                 uint8_t(local.tm_hour), uint8_t(local.tm_min), uint8_t(local.tm_sec)};
}

std::string WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteWholeFile(path, [&](FILE* stream) -> std::string {
    // A short count is an error; an empty file passes, as 0 bytes of 0 are written.
    if (fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size()) return path + ": cannot be written";
    return "";
  });
}

}  // namespace

std::string LoadIntroOption(Options& o) {
  if (o.intro.empty()) return "";
  MadeIntro intro;
  std::string error = LoadMadeIntro(o.intro, intro);
  if (!error.empty()) return error;
  // Set only once the load has succeeded: on an error the options keep what they had.
  o.intro_blocks = std::make_shared<const MadeBlocks>(BlocksOf(intro));
  return "";
}

Preview MadePreview(const MadeBlocks& blocks) {
  SessionConfig config;
  config.image = MadeProgramImage(blocks);
  return Preview{kPreviewSize.width, kPreviewSize.height, PictureInSize(ChoosePreviewFrame(config).frame, kPreviewSize)};
}

// Writes the folder whole, or leaves nothing of it: an error text, or an empty
// string; interrupted says that a signal stopped it.
std::string WriteFolder(const std::string& output, const std::vector<MadeFile>& files, const std::string& preview_name,
                        const Preview& preview, bool& interrupted) {
  PendingFolder folder(output);
  std::string error = folder.Open();
  try {
    // Each step runs only while error is empty, so the first failure skips the rest, Finish
    // included, and its text is the one reported.
    for (const MadeFile& file : files)
      if (error.empty()) error = WriteBytes(folder.Inside(file.name), file.bytes);
    if (error.empty()) error = WritePngFile(folder.Inside(preview_name), preview.width, preview.height, preview.rgb);
    if (error.empty()) error = folder.Finish();
  } catch (const Interrupted&) {
    // error may still be empty here, so only this flag tells an interrupted run from a finished
    // one; MakeIntro looks at it before error.
    interrupted = true;
  }
  return folder.Named(error);
}

int MakeIntro(const MakeRequest& request) {
  MadeIntro intro;
  std::string error = LoadMadeIntro(request.source, intro);
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  // Everything is made before the folder: a refusal leaves no trace.
  const std::string page = MakeMadePage(DotwavePage(), intro);
  const std::vector<MadeFile> files = {{MadeExeName(intro), MadeExe(intro)},
                                       {MadeZipName(intro), MadeDosZip(intro, ZipNow())},
                                       {MadePageName(intro), {page.begin(), page.end()}}};
  const Preview preview = MadePreview(BlocksOf(intro));
  InterruptWatch watch;
  bool interrupted = false;
  error = WriteFolder(request.output, files, MadePreviewName(intro), preview, interrupted);
  if (interrupted) {
    fprintf(stderr, "dotwave: interrupted; %s is not written\n", request.output.c_str());
    InterruptWatch::Reraise();
  }
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  fprintf(stderr, "dotwave: made %s in %s: %s, %s, %s and %s\n", intro.name.c_str(), request.output.c_str(),
          MadeExeName(intro).c_str(), MadeZipName(intro).c_str(), MadePageName(intro).c_str(),
          MadePreviewName(intro).c_str());
  // A signal that came after the folder took its name ends the program as it
  // would have: the folder is whole.
  if (InterruptWatch::Signal()) InterruptWatch::Reraise();
  return 0;
}
