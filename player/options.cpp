/*
 * Turns the command line into an Options value and builds the help text. ParseOptions walks the
 * arguments once from left to right, using the small parsers above it to check each value's form
 * and range, and stops at the first bad one with an error text. An empty string means success.
 * After an error the options may be partly filled and should not be used.
 */
#include "player/options.h"

#include <stdlib.h>

#include "pc/keyboard.h"
#include "player/frame_images.h"

namespace {

// Accepts digits only, so signs, spaces and an empty text are refused. The limit of 19 digits
// keeps strtoull from overflowing, as even nineteen nines fit in 64 bits. value is also written
// when it exceeds max, so it counts only if the result is true.
bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = strtoull(text.c_str(), nullptr, 10);
  return value <= max;
}

// The whole text must be used up: "2.5" passes, "2.5s" does not. Empty text needs its own test,
// because strtod then stops at the terminator just as after a full match. The range test also
// turns away infinity, and NaN, which fails every comparison.
bool ParseSeconds(const std::string& text, double& value) {
  char* end = nullptr;
  value = strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && value >= 0 && value < 1e6;
}

// Splits at the first colon, so the path may contain more of them: "12:a:b.png" is frame 12 and
// path "a:b.png". The frame limit keeps the number within an int, and a bare ".png" is refused
// because a name must come before the extension.
bool ParseFrameFile(const std::string& text, FrameFile& out) {
  size_t colon = text.find(':');
  uint64_t frame;
  if (colon == std::string::npos || !ParseUnsigned(text.substr(0, colon), 1000000000, frame)) return false;
  out = FrameFile{int(frame), text.substr(colon + 1)};
  return out.frame >= 1 && out.path.size() > 4 && out.path.substr(out.path.size() - 4) == ".png";
}

}  // namespace

// The processor and card lists come from the same tables of models the simulated PC offers, so a
// new entry appears in the help by itself. The option lines are written by hand and must be kept
// in step with ParseOptions.
std::string UsageText() {
  std::string cpus, cards;
  for (const pc::CpuModel* m : pc::CpuModels())
    cpus += "                        " + std::string(m->name) + ": " + std::string(m->description) + "\n";
  for (const pc::VideoCard* c : pc::VideoCards())
    cards += "                        " + std::string(c->name) + ": " + std::string(c->description) + "\n";
  return "Usage: dotwave [options]\n"
         "Runs the dotwave intro on a simulated PC, in a window; any key ends it.\n"
         "Alt+Enter or F11: fullscreen; F12: screenshot to dotwave-NNNN.png.\n"
         "\n"
         "  --scale N             window of " + std::to_string(kPictureWidth) + "N x " + std::to_string(kPictureHeight) +
         "N (default 2)\n"
         "  --fullscreen          start fullscreen\n"
         "  --pacing exact|smooth exact: the intro's own 70.09 frames a second (default);\n"
         "                        smooth: one intro frame per display refresh\n"
         "  --record FILE         render to FILE.gif, FILE.png (one frame) or FOLDER/ of PNGs,\n"
         "                        faster than real time, " + std::to_string(kPictureWidth) + "N x " +
         std::to_string(kPictureHeight) + "N\n"
         "  --from S, --to S      the stretch to record, in seconds (default 0 and --seconds later)\n"
         "  --seconds S           how much to record (default 10)\n"
         "  --key-at S            press the key S seconds after the start\n"
         "  --headless            run with no window and print the text screen at the end\n"
         "  --frames N            press the key at the start of frame N (0: before start;\n"
         "                        headless default 350)\n"
         "  --key NAME            the key: a letter or digit, esc, space, enter, f1..f12, left, ...\n"
         "  --hold                hold the key down, so that it repeats\n"
         "  --shot N:FILE.png     save frame N as the beam drew it (320x400)\n"
         "  --raw N:FILE.png      save the 320x200 video memory that frame N showed\n"
         "  --free-memory BYTES   conventional memory left beyond the program\n"
         "  --cpu MODEL           the simulated processor (default 486dx2-66):\n" +
         cpus +
         "  --video-card CARD     the display adapter the BIOS reports; the intro needs a VGA:\n" +
         cards +
         "  --trace-passes N      print the wave motion of N passes and exit\n"
         "  --help, --version\n";
}

// For an option given twice the last value wins, except that --shot and --raw add to their lists.
std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value, so the loop does not read it as an option next. The following
    // argument is taken as it is, even if it starts with dashes; false means that the arguments
    // have run out.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    uint64_t n;
    if (a == "--help") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--hold") {
      o.hold = true;
    } else if (a == "--frames") {
      // 0 is allowed here and means a key pressed before the start, while --shot and --raw count
      // frames from 1.
      if (!value(v) || !ParseUnsigned(v, 100000000, n)) return "--frames takes a frame number";
      o.key_frame = int(n);
    } else if (a == "--key") {
      if (!value(v)) return "--key takes a key name";
      // The name is looked up now, so a wrong one fails before anything runs; both the name and
      // its code are kept.
      auto code = pc::KeyCodeByName(v);
      if (!code) return "--key: unknown key '" + v + "'";
      o.key_name = v;
      o.key_code = *code;
    } else if (a == "--shot" || a == "--raw") {
      FrameFile f;
      if (!value(v) || !ParseFrameFile(v, f)) return a + " takes FRAME:FILE.png, frames from 1";
      (a == "--shot" ? o.shots : o.raws).push_back(f);
    } else if (a == "--free-memory") {
      if (!value(v) || !ParseUnsigned(v, 640 * 1024, n)) return "--free-memory takes a byte count up to 655360";
      o.free_memory = uint32_t(n);
    } else if (a == "--cpu") {
      // Assigns and tests in one step: a null pointer means the name is unknown. o.cpu is then
      // null, but the error returned stops the run before it is used.
      if (!value(v) || !(o.cpu = pc::FindCpuModel(v))) return "--cpu: unknown model '" + v + "'";
    } else if (a == "--video-card") {
      if (!value(v) || !(o.video_card = pc::FindVideoCard(v))) return "--video-card: unknown card '" + v + "'";
    } else if (a == "--scale") {
      if (!value(v) || !ParseUnsigned(v, 16, n) || n < 1) return "--scale takes a whole number from 1 to 16";
      o.scale = int(n);
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--pacing") {
      if (!value(v) || (v != "exact" && v != "smooth")) return "--pacing takes exact or smooth";
      o.pacing = v == "exact" ? Pacing::kExact : Pacing::kSmooth;
    } else if (a == "--record") {
      // The empty test has to come first, since v.back() below needs at least one character.
      if (!value(v) || v.empty()) return "--record takes a file";
      bool folder = v.back() == '/';
      // Requires something before the extension, so ".gif" alone is refused while "a.gif" passes.
      // The substr calls rely on the length test before them.
      bool known = v.size() > 4 && (v.substr(v.size() - 4) == ".gif" || v.substr(v.size() - 4) == ".png");
      if (!folder && !known) return "--record takes a .gif, a .png or a folder ending in /";
      o.record = v;
    } else if (a == "--from" || a == "--to" || a == "--seconds" || a == "--key-at") {
      double seconds;
      if (!value(v) || !ParseSeconds(v, seconds)) return a + " takes a number of seconds";
      if (a == "--from") o.from = seconds;
      else if (a == "--to") o.to = seconds;
      else if (a == "--seconds") o.seconds = seconds;
      else o.key_at = seconds;
    } else if (a == "--trace-passes") {
      if (!value(v) || !ParseUnsigned(v, 1000000000000ULL, n)) return "--trace-passes takes a pass count";
      o.trace_passes = n;
    } else {
      return "unknown option '" + a + "'";
    }
  }
  // Compared after the loop because the two options can come in either order. Equal times are
  // refused too, as --from 5 --to 5 would record nothing.
  if (o.to && *o.to <= o.from) return "--to must come after --from";
  return "";
}
