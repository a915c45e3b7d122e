/*
 * Reads a source folder into a MadeIntro: the name first, then scroll text, credits and picture in
 * turn, stopping at the first error. Each file is read whole by ReadIfThere and handed to the
 * maker of its part. The parts gather in a local MadeIntro, moved to the caller's only at the very
 * end.
 */
#include "maker/load_made_intro.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "assets/scroll_text_block.h"
#include "maker/credits_text.h"
#include "maker/intro_name.h"
#include "maker/picture_background.h"

namespace {

namespace fs = std::filesystem;

// The file's bytes; false with error set when it is there and cannot be read,
// false with error empty when it is not there.
bool ReadIfThere(const fs::path& path, std::string& bytes, std::string& error) {
  std::error_code code;
  const fs::file_status status = fs::status(path, code);
  // Tested before code, since a missing file may set code as well and is no error here.
  if (status.type() == fs::file_type::not_found) return false;
  if (code) {
    error = path.string() + ": " + code.message();
    return false;
  }
  if (status.type() != fs::file_type::regular) {
    error = path.string() + ": not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg gives the size; -1 stands for a failed open.
  const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
  if (size >= 0) {
    bytes.resize(size_t(size));
    in.seekg(0);
    in.read(bytes.data(), size);
  }
  // A read that comes up short fails the stream, so a file that shrank in between is refused too.
  if (size < 0 || !in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  return true;
}

}  // namespace

std::string LoadMadeIntro(const std::string& folder, MadeIntro& intro) {
  std::error_code code;
  const fs::file_status status = fs::status(folder, code);
  if (status.type() == fs::file_type::not_found) return folder + ": no such folder";
  if (code) return folder + ": " + code.message();
  if (status.type() != fs::file_type::directory) return folder + ": not a folder";
  // Made absolute so that a folder given as "." still has a name to take.
  fs::path path = fs::absolute(folder, code).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();  // a folder named with a / at its end
  MadeIntro made;
  if (std::string error = MakeIntroName(path.filename().string(), made.name); !error.empty())
    return folder + ": " + error;
  std::string bytes, error;
  const fs::path at = folder;
  if (ReadIfThere(at / kScrollTextFile, bytes, error)) {
    made.scroll_text.emplace();
    error = MakeScrollTextBlock(bytes, (at / kScrollTextFile).string(), *made.scroll_text);
  }
  // error is empty for a missing file and for a good one, so one check covers both reading and
  // making.
  if (!error.empty()) return error;
  if (ReadIfThere(at / kCreditsFile, bytes, error)) {
    made.credits.emplace();
    error = MakeCreditsLines(bytes, (at / kCreditsFile).string(), *made.credits);
  }
  if (!error.empty()) return error;
  if (ReadIfThere(at / kPictureFile, bytes, error)) {
    made.background.emplace();
    error = MakeBackgroundFromPicture(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                      (at / kPictureFile).string(), *made.background);
  }
  if (!error.empty()) return error;
  intro = std::move(made);
  return "";
}
