/*
 * Turns the command line into an Options value and writes the help text, both from one table. A
 * table row holds an option's names, the placeholder for its value, its help, and either a parser
 * or the bool member it sets. ParseOptions walks the arguments from left to right, finds the row
 * of each, and lets that row store what was given. Errors travel back as text fit to show the
 * user, and an empty string means success. UsageText lays out the same rows by group and adds the
 * usage, keys, exit codes and examples from small functions that return lists of lines. Nothing
 * here starts a run or prints.
 */
#include "player/cli/command_line.h"

#include <ctype.h>
#include <stdlib.h>

#include <algorithm>
#include <span>

#include "machine/machine_services.h"
#include "pc/keyboard.h"
#include "pc/models.h"
#include "player/session/beam_view.h"
#include "player/picture/frame_images.h"
#include "player/record/headless.h"
#include "player/window/keys.h"
#include "player/record/gif_writer.h"
#include "player/record/preview_frame.h"
#include "player/record/recording.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"

namespace {

// Values beyond these are held just past them: far beyond anything a run can
// reach, which is checked once the run mode is known, and safe in any arithmetic.
constexpr uint64_t kLargestCount = 1000000000;
// The wave motion alone runs no simulated time: any count that fits the help's
// range, the largest count above.
constexpr uint64_t kMostTracePasses = kLargestCount;
// ParseSeconds holds a longer time at exactly this value, so even a string of digits too long for
// a double ends as a finite number.
constexpr double kLargestSeconds = 1e9;
// Used both by the parser and in the help of --scale, so the two agree on the range.
constexpr int kLargestScale = 16;
// Video sites take up to 60 frames a second, screens refresh at up to 240.
constexpr int kLargestFps = 240;
// 655360 bytes. It lies below kLargestCount, so a number that ParseUnsigned has capped is still
// above this limit and is refused.
constexpr uint64_t kConventionalMemory = 640 * 1024;

// The help text's layout: options in a column this wide, lines this long.
constexpr size_t kHelpColumn = 24;
// One short of 80, so a full line does not touch the last column of an 80-column terminal.
constexpr size_t kHelpWidth = 79;

// Lower case for comparing what the user typed with names that are kept in lower case. It works
// byte by byte, which suits the plain ASCII names it is compared with.
std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, and a plain char above 7Fh may be
  // negative, hence the cast.
  for (char& c : out) c = char(tolower(static_cast<unsigned char>(c)));
  return out;
}

// A whole number as users type it: decimal digits and nothing else.
bool ParseUnsigned(const std::string& text, uint64_t& value) {
  // Without this an empty text would pass the loop below and count as 0. The value is left unset
  // here, so callers must test the result before they read it.
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Capping at every digit keeps the product small: value is at most 1000000001 before it is
    // multiplied, so 64 bits cannot overflow. Once capped it stays capped, since ten times the cap
    // is larger still: "99999999999" ends as 1000000001, which a caller's range check can see is
    // too large.
    value = std::min(kLargestCount + 1, value * 10 + uint64_t(c - '0'));
  }
  return true;
}

// Seconds as users type them: decimal digits with an optional fraction ("2", "1.5",
// ".5"); no sign, exponent or hexadecimal form.
bool ParseSeconds(const std::string& text, double& value) {
  // Counting is enough to check the form: "5." and ".5" have a digit and one point and pass, "."
  // has no digit, and "1.2.3" has two points.
  size_t digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  if (digits == 0 || points > 1) return false;
  // The characters are known to be digits and at most one point, so strtod cannot meet "inf",
  // "nan", a sign or an exponent here. A number too large for a double comes back as infinity,
  // which min brings down to the limit.
  value = std::min(kLargestSeconds, strtod(text.c_str(), nullptr));
  return true;
}

// Returns an error naming the option, or an empty string. The optional is filled only on success,
// so it still tells whether a time was given.
std::string ParseSecondsInto(const std::string& text, const char* option, std::optional<double>& out) {
  double seconds;
  if (!ParseSeconds(text, seconds)) return std::string(option) + " takes a number of seconds, such as 5 or 2.5";
  out = seconds;
  return "";
}

// A whole number from 1 to most, as --scale and --fps take it (into an int or
// an optional one).
template <typename Out>
std::string ParseWholeNumberInto(const std::string& text, const char* option, int most, Out& out) {
  uint64_t n;
  // The order matters: n has no value when ParseUnsigned refuses an empty text, so the range is
  // tested only after it succeeds. A capped number is above the limits passed here and fails the
  // last test.
  if (!ParseUnsigned(text, n) || n < 1 || n > uint64_t(most))
    return std::string(option) + " takes a whole number from 1 to " + std::to_string(most);
  out = int(n);
  return "";
}

// Parses a pair such as "12:out.png" into frame 12 and the path "out.png", and appends it, so that
// an option which repeats gathers a list.
std::string ParseFrameFile(const std::string& text, const char* option, std::vector<FrameFile>& out) {
  // The first colon separates the two, so the path may hold further colons.
  size_t colon = text.find(':');
  uint64_t frame;
  std::string path = colon == std::string::npos ? "" : text.substr(colon + 1);
  // A path of four characters with that extension is only ".png", with no name before it, and is
  // refused. The test for a missing colon comes first, so frame is read only once ParseUnsigned
  // has set it.
  if (colon == std::string::npos || !ParseUnsigned(text.substr(0, colon), frame) || frame < 1 ||
      !HasExtension(path, ".png") || path.size() == 4)
    return std::string(option) + " takes FRAME:FILE.png, frames from 1";
  // The cast keeps the number whole: ParseUnsigned gives at most 1000000001, which a 32-bit int
  // holds.
  out.push_back(FrameFile{int(frame), path});
  return "";
}

// Letters and digits are written as ranges, and the remaining names follow one by one. It is used
// in the error for an unknown key.
std::string KeyNameList() {
  std::string list = "a..z, 0..9";
  for (std::string_view name : pc::KeyNames()) list += ", " + std::string(name);
  return list;
}

// Named models (processors, video cards) as the help lists them, one a line.
template <typename Model>
std::string NamedList(std::span<const Model* const> models) {
  // Every entry begins with a line break, so the list can be joined straight to a sentence that
  // ends in a colon. UsageText later splits the help at these breaks and indents the entries under
  // that sentence.
  std::string list;
  for (const Model* m : models) {
    list += '\n';
    list.append(m->name).append(": ").append(m->description);
  }
  return list;
}

// The same models on one line, for error messages: names only, with a comma before each but the
// first.
template <typename Model>
std::string Names(std::span<const Model* const> models) {
  std::string names;
  for (const Model* m : models) names.append(names.empty() ? "" : ", ").append(m->name);
  return names;
}

// One of the named models, in any case.
template <typename Model>
std::string ParseNamed(const std::string& text, std::span<const Model* const> models, const char* option,
                       const char* kind, const Model*& out) {
  // The lower-case copy lives only for the search. The pointer stored in out refers to the model
  // itself, not to that text, so it stays good afterwards. When nothing matches, out keeps its
  // earlier model.
  if (const Model* m = pc::FindModel(models, Lower(text))) {
    out = m;
    return "";
  }
  // The text is quoted as the user typed it, not lowered. The plural is made by adding an s, so
  // kind must be a word that allows it, as "model" and "card" do.
  return std::string(option) + ": unknown " + kind + " '" + text + "'; " + kind + "s: " + Names(models);
}

// A size as the help writes it: "320x200".
std::string Dimensions(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The named sizes as the help lists them, one a line.
std::string NamedSizeList() {
  // Built like NamedList, with a break before each entry, but with the frame's size and that of
  // the picture inside it in place of a description.
  std::string list;
  for (const NamedSize& size : NamedSizes()) {
    const PictureRect picture = PictureRectIn(size);
    list.append("\n").append(size.name).append(": ").append(Dimensions(size.width, size.height));
    list.append(", the picture ").append(Dimensions(picture.width, picture.height)).append(";");
  }
  // Entries end in a semicolon, and the last one is turned into the full stop of the sentence.
  // This needs at least one named size, because back() of an empty string is undefined.
  list.back() = '.';
  return list;
}

// The intro's rate as the help says it: "70.09", and "70.09 frames a second".
std::string FramesPerSecondFigure() {
  char text[32];
  snprintf(text, sizeof text, "%.2f", kFramesPerSecond);
  return text;
}
std::string FramesPerSecondText() { return FramesPerSecondFigure() + " frames a second"; }

// The arguments are the width and height at scale 1, and N stands for the number given to --scale:
// Size(320, 240) gives "320N x 240N".
std::string Size(int scale_width, int scale_height) {
  return std::to_string(scale_width) + "N x " + std::to_string(scale_height) + "N";
}

// Builds the rows in the order the help shows them within a group. A row gives names, value
// placeholder, group, run bits, help, parser, flag, whether it may repeat, and whether its value
// may be left out; fields not written keep their defaults. An empty placeholder marks a switch,
// for which ParseOptions reads no value. The first name is the one used in errors and in
// Options::given. A parser returns an empty string on success.
std::vector<OptionInfo> MakeOptionTable() {
  using G = OptionGroup;
  // Run kinds are bits and can be combined. ParseOptions does not look at them; it only records
  // which options were given.
  constexpr unsigned kIntroRuns = kWindowRun | kRecordRun | kHeadlessRun;
  constexpr unsigned kAnyRun = kIntroRuns | kTraceRun;
  return {
      {{"--scale"}, "N", G::kWatching, kWindowRun | kRecordRun,
       "The window at " + Size(kPictureWidth, kPictureHeight) + ", and recordings at that size (1 to " +
           std::to_string(kLargestScale) + ", default 2).",
       [](const std::string& v, Options& o) { return ParseWholeNumberInto(v, "--scale", kLargestScale, o.scale); }},
      {{"--fullscreen"}, "", G::kWatching, kWindowRun, "Start fullscreen.",
       nullptr, &Options::fullscreen},
      {{"--integer-scale"}, "[16:10|4:3]", G::kWatching, kWindowRun,
       "Scale the picture by whole numbers only, as large as the window allows, the beam view too: 16:10 "
       "(the default) makes each pixel of the intro square and the same size, the picture at 16:10 instead of "
       "4:3; 4:3 scales width and height by whole numbers of their own, nearest to 4:3 (a pixel 4 wide and 5 "
       "high on a 1920x1080 screen). " + PlayerKeyName(PlayerAction::kIntegerScale) +
           " goes from off to 16:10, to 4:3 and off again.",
       [](const std::string& v, Options& o) -> std::string {
         // ParseOptions passes an empty string when no value follows the option, and that selects
         // the square form.
         if (v.empty() || v == IntegerScaleName(IntegerScale::kSquare)) o.integer_scale = IntegerScale::kSquare;
         else if (v == IntegerScaleName(IntegerScale::kFourByThree)) o.integer_scale = IntegerScale::kFourByThree;
         else return "--integer-scale takes 16:10 or 4:3, or nothing for 16:10";
         return "";
       },
       nullptr, false, true},
      {{"--screenshot-dir"}, "DIR", G::kWatching, kWindowRun,
       "Where " + PlayerKeyName(PlayerAction::kScreenshot) + " saves its screenshots (default: the desktop's "
       "pictures folder, XDG_PICTURES_DIR in ~/.config/user-dirs.dirs, or else the home folder).",
       [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--screenshot-dir takes a folder";
         o.screenshot_dir = v;
         return "";
       }},
      {{"--pacing"}, "exact|smooth", G::kWatching, kWindowRun,
       "exact: the intro's own " + FramesPerSecondText() +
           " (default); smooth: one intro frame per display refresh.",
       [](const std::string& v, Options& o) -> std::string {
         // Lowered once, so that "Exact" is taken too. After the check only two words remain, and
         // whatever is not "exact" must be "smooth".
         std::string pacing = Lower(v);
         if (pacing != "exact" && pacing != "smooth") return "--pacing takes exact or smooth";
         o.pacing = pacing == "exact" ? Pacing::kExact : Pacing::kSmooth;
         return "";
       }},
      {{"--beam-view"}, "", G::kWatching, kWindowRun | kRecordRun,
       "Show each frame as the beam scans it, " + Dimensions(kBeamViewWidth, kBeamViewHeight) +
           " (no --scale): all " + std::to_string(pc::kDotsPerLine) + " dots of all " +
           std::to_string(pc::kLinesPerFrame) + " lines, blanking and retrace dim, beside strips of colour 1, "
           "the timer phases and what the processor does, with a legend.",
       nullptr, &Options::beam_view},
      {{"--intro"}, "SOURCE", G::kWatching, kIntroRuns,
       "Play a made intro in place of dotwave's own: SOURCE is its folder, holding scroll.txt, credits.txt and "
       "picture.png, each optional (see dotwave make).",
       [](const std::string& v, Options& o) -> std::string {
         if (v.empty()) return "--intro takes a made intro's folder";
         o.intro = v;
         return "";
       }},
      {{"--cpu"}, "MODEL", G::kWatching, kIntroRuns,
       "The simulated processor (default " + std::string(pc::kFast486.name) + "):" + NamedList(pc::CpuModels()),
       [](const std::string& v, Options& o) { return ParseNamed(v, pc::CpuModels(), "--cpu", "model", o.cpu); }},
      {{"--record"}, "FILE", G::kRecording, kRecordRun,
       "Render the intro faster than real time, at " + Size(kPictureWidth, kPictureHeight) +
           ", into one of:"
           "\nFILE.gif: an animated GIF of every second frame, at the intro's speed;"
           "\nFILE.png: one frame, at --from or else, of the first " + std::to_string(int(kPreviewLatestSeconds)) +
           " s, the first with the most letters on the screen;"
           "\nFOLDER/: a PNG file per frame (frame_NNNNN.png); the folder must be new or empty;"
           "\nFILE.mp4 or FILE.mkv: an H.264 video of every frame;"
           "\nFILE.webm: a VP9 video of every frame.",
       [](const std::string& v, Options& o) -> std::string {
         const RecordingKind* kind = RecordingKindFor(v);
         // A trailing slash marks a folder, and exempts it from the length test below, so a short
         // name such as "a/" can pass. The emptiness test must come first, since back() needs a
         // character.
         bool folder = !v.empty() && v.back() == '/';
         if (!kind || (!folder && v.size() <= 4)) return "--record takes a .gif, a .png, a .mp4, .mkv or .webm video or a folder ending in /";
         // Only the text is kept. The kind found above serves to refuse a name that no recorder
         // takes, and is not stored.
         o.record = v;
         return "";
       }},
      {{"--lossless"}, "", G::kRecording, kRecordRun,
       "A video that keeps every pixel exactly: H.264 in RGB (.mp4), FFV1 (.mkv) or lossless VP9 (.webm).",
       nullptr, &Options::lossless},
      {{"--fps"}, "N", G::kRecording, kRecordRun,
       "Frames a second (1 to " + std::to_string(kLargestFps) + ", a GIF up to " + std::to_string(kGifFastestFps) +
           ") instead of the intro's own " + FramesPerSecondText() +
           ", for video sites that take 60, 50 or 30: output frame k is the intro's frame on the screen k/N s "
           "after the recording's start, whole (never two blended); a folder's frames are then numbered from 1.",
       [](const std::string& v, Options& o) { return ParseWholeNumberInto(v, "--fps", kLargestFps, o.fps); }},
      {{"--size"}, "NAME", G::kRecording, kRecordRun,
       "A frame size instead of --scale, for a video site (720p to 2160p) or a link preview's card (preview): "
       "the picture at 4:3 in its middle on black, each of the "
       "intro's " + std::to_string(kScreenHeight) + " rows the same whole number of lines high:" + NamedSizeList(),
       [](const std::string& v, Options& o) -> std::string {
         for (const NamedSize& size : NamedSizes())
           if (Lower(v) == size.name) {
             // Points into the list itself, not to a copy, so that list must outlive the options.
             o.size = &size;
             return "";
           }
         std::string names;
         for (const NamedSize& size : NamedSizes()) names += std::string(names.empty() ? "" : ", ") + size.name;
         return "--size: unknown size '" + v + "'; sizes: " + names;
       }},
      {{"--from"}, "S", G::kRecording, kRecordRun,
       "Where the recording starts, in seconds after power-on (default: the first frame that shows the intro's "
       "picture, and for one PNG the frame with the most letters).",
       [](const std::string& v, Options& o) { return ParseSecondsInto(v, "--from", o.from); }},
      {{"--to"}, "S", G::kRecording, kRecordRun, "Where the recording ends, in seconds after power-on.",
       [](const std::string& v, Options& o) { return ParseSecondsInto(v, "--to", o.to); }},
      {{"--seconds"}, "S", G::kRecording, kRecordRun, "How much to record, instead of --to (default 10).",
       [](const std::string& v, Options& o) -> std::string {
         // Options::seconds is a plain number with a default, unlike from and to, so the value
         // goes through a local optional and the default survives an error.
         std::optional<double> seconds;
         std::string error = ParseSecondsInto(v, "--seconds", seconds);
         if (error.empty()) o.seconds = *seconds;
         return error;
       }},
      {{"--headless"}, "", G::kTesting, kHeadlessRun,
       "Run with no window, as fast as the simulated PC runs, and print the text screen at the end; the key "
       "enters at frame " +
           std::to_string(kDefaultFrames) + " unless --frames or --key-at says when.",
       nullptr, &Options::headless},
      {{"--frames"}, "N", G::kTesting, kIntroRuns,
       "Press the key at the start of frame N (0: before the start); the run shows frames 1 to N-1.",
       [](const std::string& v, Options& o) -> std::string {
         uint64_t n;
         // There is no lower bound here, because 0 has a meaning of its own: the key is pressed
         // before the start.
         if (!ParseUnsigned(v, n)) return "--frames takes a frame number";
         o.frames = int(n);
         return "";
       }},
      {{"--key-at"}, "S", G::kTesting, kIntroRuns,
       "Press the key S seconds after power-on, instead of --frames; the run shows the frames before the one on "
       "the screen then.",
       [](const std::string& v, Options& o) { return ParseSecondsInto(v, "--key-at", o.key_at); }},
      {{"--key"}, "NAME", G::kTesting, kIntroRuns,
       "The key to press (default esc): a letter or digit, esc, space, enter, f1..f12, left, ...",
       [](const std::string& v, Options& o) -> std::string {
         auto code = pc::KeyCodeByName(Lower(v));
         if (!code) return "--key: unknown key '" + v + "'; keys: " + KeyNameList();
         o.key_code = *code;
         return "";
       }},
      {{"--hold"}, "", G::kTesting, kIntroRuns, "Hold the key down, so that it repeats.",
       nullptr, &Options::hold},
      {{"--shot"}, "N:FILE.png", G::kTesting, kHeadlessRun,
       "Save frame N as the beam drew it (" + Dimensions(pc::Frame::kWidth, pc::Frame::kHeight) +
           " scanlines); with --headless.",
       [](const std::string& v, Options& o) { return ParseFrameFile(v, "--shot", o.shots); }, nullptr, true},
      {{"--raw"}, "N:FILE.png", G::kTesting, kHeadlessRun,
       "Save the " + Dimensions(kScreenWidth, kScreenHeight) +
           " video memory that frame N showed, with its palette; with --headless.",
       [](const std::string& v, Options& o) { return ParseFrameFile(v, "--raw", o.raws); }, nullptr, true},
      {{"--free-memory"}, "BYTES", G::kTesting, kIntroRuns,
       "Conventional memory left beyond the program (up to " + std::to_string(kConventionalMemory) + ").",
       [](const std::string& v, Options& o) -> std::string {
         uint64_t n;
         // Both ends are allowed: 0 leaves nothing beyond the program, 655360 is accepted and
         // 655361 is refused.
         if (!ParseUnsigned(v, n) || n > kConventionalMemory)
           return "--free-memory takes a byte count from 0 to " + std::to_string(kConventionalMemory);
         o.free_memory = uint32_t(n);
         return "";
       }},
      {{"--video-card"}, "CARD", G::kTesting, kIntroRuns,
       "The display adapter the BIOS reports; the intro needs a VGA (default " + std::string(pc::kVgaCard.name) +
           "):" + NamedList(pc::VideoCards()),
       [](const std::string& v, Options& o) {
         return ParseNamed(v, pc::VideoCards(), "--video-card", "card", o.video_card);
       }},
      {{"--trace-passes"}, "N", G::kTesting, kTraceRun,
       "Print the wave motion of N passes (1 to " + std::to_string(kMostTracePasses) +
           "), one line a pass, and exit; on its own.",
       [](const std::string& v, Options& o) -> std::string {
         uint64_t n;
         // The limit is kLargestCount itself, and ParseUnsigned holds larger numbers one above it,
         // so 1000000000 passes and a longer number is refused instead of being quietly cut to the
         // limit.
         if (!ParseUnsigned(v, n) || n < 1 || n > kMostTracePasses)
           return "--trace-passes takes a pass count from 1 to " + std::to_string(kMostTracePasses);
         o.trace_passes = n;
         return "";
       }},
      {{"--help", "-h"}, "", G::kOther, kAnyRun, "Print this help and exit.",
       nullptr, &Options::help},
      {{"--version"}, "", G::kOther, kAnyRun, "Print the version and exit.",
       nullptr, &Options::version},
  };
}

}  // namespace

// What the program is and does, before the options, in the help and the manual.
std::vector<std::string> Description() {
  // UsageText wraps each element by itself, so an element is a paragraph and must hold no line
  // breaks of its own.
  return {
      "Runs the dotwave intro on a simulated PC, in a window; any key ends it, and the credits stay in the "
      "window until the next key (and are printed).",
      "With --frames or --key-at the key comes from the command line and the window closes when the intro ends.",
      "Frames count from 1, one for each frame the intro's timer paces, about " + FramesPerSecondFigure() +
          " a second.",
      "dotwave make SOURCE OUTPUT makes an intro of your own: the made intro in the folder SOURCE (its "
      "scroll.txt, credits.txt and picture.png, each optional; the folder's name is its NAME) goes into the new "
      "or empty folder OUTPUT as NAME.EXE, a DOS program that runs on a 386 and in DOSBox, NAME-dos.zip, its DOS "
      "release, NAME.html, the web page playing it, and NAME-preview.png, a frame of it. Nothing is written when any part is refused. --intro SOURCE "
      "plays the made intro in any run.",
  };
}

// The files the program writes and those installed with it.
std::vector<std::pair<std::string, std::string>> Files() {
  // Pairs of a file name, or several, and what it is. UsageText does not print these.
  return {
      {"dotwave-NNNN.png",
       "F12's screenshots, each under the first free number from 0001, in the desktop's pictures folder "
       "(XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, ~/.config/user-dirs.dirs by default, as "
       "xdg-user-dirs writes it), or in the home folder where there is none, or in --screenshot-dir. The "
       "window says for a moment where each was saved, or why it was not, in its title and over the bottom of "
       "its picture."},
      {"OUTPUT/NAME.EXE, NAME-dos.zip, NAME.html, NAME-preview.png",
       "What dotwave make writes: the made intro's DOS program, its DOS release (the program, CP865.EXE, "
       "WAITKEY.EXE, FILE_ID.DIZ, README.TXT, DOTWAVE.CONF and LICENSE.TXT), its web page (one offline file that "
       "plays it) and a frame of it at twice its size."},
      {"share/applications/dotwave.desktop",
       "The desktop entry that cmake --install puts under its prefix, beside bin/dotwave and the icon "
       "(share/icons/hicolor/32x32/apps/dotwave.png and 256x256)."},
  };
}

// The keys in the window: the player's own, then every other.
std::vector<std::string> KeyLines() {
  std::vector<std::string> lines = PlayerKeyLines();
  lines.push_back(
      "Any other key goes to the intro and ends it; the next one closes the window. Shift, Ctrl, Alt, the lock "
      "keys, Super and Menu alone are no key to the intro, as in DOS.");
  return lines;
}

// Joins the names from last to first, so that a short form stored after the long one is shown
// before it: {"--help", "-h"} becomes "-h, --help".
std::string DisplayNames(const OptionInfo& option) {
  std::string names;
  // The index is unsigned, so it is tested before it is lowered; testing for i >= 0 would never
  // end the loop. Inside the body i is already the index of the name, and 0 is the last one, with
  // no comma after it.
  for (size_t i = option.names.size(); i-- > 0;) names += option.names[i] + (i ? ", " : "");
  return names;
}

// Cuts the text at every separator and keeps empty parts, so "a  b" split at spaces gives "a", ""
// and "b". There is always at least one part, even for an empty text, which lets UsageText take
// the first without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  // What follows the last separator, or the whole text when there is none.
  parts.push_back(text.substr(start));
  return parts;
}

// Text wrapped at word boundaries into lines of the help's width, each after the
// given indent; the first line continues what already stands before it.
std::string Wrap(const std::string& text, size_t first_column, size_t indent) {
  std::string out;
  // The column is where the next character would go, counted in bytes. It starts at first_column
  // because the caller has already written that much of the line.
  size_t column = first_column;
  // True only before the first word, which is put out with no space and no test of its length.
  bool line_start = true;
  for (const std::string& word : Split(text, ' ')) {
    // The 1 is for the space before the word. At column 70 a word of 8 letters ends at 79 and
    // stays, while one of 9 moves to the next line. A word longer than a whole line is never cut;
    // it simply runs past the width.
    if (!line_start && column + 1 + word.size() > kHelpWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else if (!line_start) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_start = false;
  }
  return out;
}

// The codes come from the constants the program exits with, and only their meaning is written out
// here.
std::vector<std::string> ExitCodeLines() {
  return {
      "0: the intro ended normally, or dotwave make wrote its folder.",
      std::to_string(kPlayerFailure) + ": no window could open, a file was not written, a made intro's source was "
      "refused, or a frame asked for was not shown.",
      std::to_string(kUsageError) + ": a bad command line.",
      std::to_string(kRuntimeErrorOutOfMemory) + ": too little memory for the intro (its own code, as on a PC).",
      std::to_string(MachineUnfitExitCode) + ": the simulated PC lacks an 80386 or a VGA (the intro's own code).",
  };
}

// The arguments leave out the program's name, which UsageText puts before them. An empty string is
// the bare command.
std::vector<Example> Examples() {
  return {
      {"", "Watch the intro in a window."},
      {"make docs/example-intro/INVITE invite/",
       "Make the example intro: invite/ holds INVITE.EXE, INVITE-dos.zip, INVITE.html and INVITE-preview.png."},
      {"--intro docs/example-intro/INVITE --record invite.gif --seconds 5", "Record five seconds of it."},
      {"--integer-scale --fullscreen", "Watch it fullscreen, each of its pixels the same whole number of screen pixels."},
      {"--record dotwave.gif --from 2 --seconds 3 --scale 1", "Record three seconds as an animated GIF."},
      {"--record dotwave.mp4", "Record an H.264 video, as long as --seconds says by default."},
      {"--record dotwave.mkv --lossless", "Record a video that keeps every pixel (FFV1)."},
  };
}

// The table is built on the first call and then kept until the program ends, so references and
// pointers into it, such as the row ParseOptions holds while it reads a value, stay good.
const std::vector<OptionInfo>& OptionTable() {
  static const std::vector<OptionInfo> table = MakeOptionTable();
  return table;
}

const char* GroupTitle(OptionGroup group) {
  switch (group) {
    case OptionGroup::kWatching: return "Watching";
    case OptionGroup::kRecording: return "Recording";
    case OptionGroup::kTesting: return "Testing";
    case OptionGroup::kOther: return "Other";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new group lacks its title.
  return "";
}

// The forms of the command, without the program's name in front.
std::vector<std::string> UsageLines() { return {"[options]", std::string(kMakeCommand) + " SOURCE OUTPUT"}; }

// Lays out the whole help as one string. The sections after the options use the same scheme: an
// indent written by hand, and Wrap told the column that this indent has reached.
std::string UsageText() {
  std::string text;
  // Both prefixes are 15 characters long, so the forms line up under each other.
  for (const std::string& line : UsageLines()) text += (text.empty() ? "Usage: dotwave " : "       dotwave ") + line + "\n";
  for (const std::string& line : Description()) text += Wrap(line, 0, 0) + "\n";
  // The groups come in the order of kOptionGroups, and the table is gone through once for each. A
  // group missing from that list would leave its options out of the help.
  for (OptionGroup group : kOptionGroups) {
    text += "\n" + std::string(GroupTitle(group)) + ":\n";
    for (const OptionInfo& option : OptionTable()) {
      if (option.group != group) continue;
      std::string head = "  " + DisplayNames(option) + (option.value.empty() ? "" : " " + option.value);
      // At least one space must separate the option from its help. "  --screenshot-dir DIR" has 22
      // characters and is padded to 24, while "  --integer-scale [16:10|4:3]" has 29 and stands on
      // a line of its own, with the help starting below it. The test also keeps the unsigned
      // subtraction in the other branch from going below zero.
      if (head.size() + 1 > kHelpColumn) head += "\n" + std::string(kHelpColumn, ' ');
      else head += std::string(kHelpColumn - head.size(), ' ');
      // Wrap knows nothing of line breaks, so the help is split at them first. The first part
      // stands in the help column, and later parts, the entries of a list, start two further in,
      // with their own continuation lines two more.
      std::vector<std::string> lines = Split(option.help, '\n');
      text += head + Wrap(lines[0], kHelpColumn, kHelpColumn) + "\n";
      for (size_t i = 1; i < lines.size(); ++i)
        text += std::string(kHelpColumn + 2, ' ') + Wrap(lines[i], kHelpColumn + 2, kHelpColumn + 4) + "\n";
    }
  }
  text += "\nKeys in the window:\n";
  for (const std::string& line : KeyLines()) text += "  " + Wrap(line, 2, 4) + "\n";
  text += "\nExit codes:\n";
  for (const std::string& line : ExitCodeLines()) text += "  " + Wrap(line, 2, 4) + "\n";
  text += "\nExamples:\n";
  for (const Example& example : Examples())
    text += "  dotwave" + (example.arguments.empty() ? "" : " " + example.arguments) + "\n    " +
            Wrap(example.what, 4, 4) + "\n";
  return text;
}

// Fills o from the arguments, without the program's name, and returns an empty string or the first
// error. On an error the options read before it have already been stored in o, so o is of no use
// to a caller then.
std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
  // The command counts only as the first argument. Later on the same word is looked up as an
  // option, or taken as the value of one.
  if (!args.empty() && args[0] == kMakeCommand) {
    // Exactly two folders must follow, and neither may be empty. No options are read in this form,
    // so an extra one is refused by the count.
    if (args.size() != 3 || args[1].empty() || args[2].empty()) return std::string(kMakeCommand) + " takes a made intro's folder and the folder to write: "
                                 "dotwave " + kMakeCommand + " SOURCE OUTPUT";
    o.make = MakeRequest{args[1], args[2]};
    return "";
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const OptionInfo* option = nullptr;
    // Names must match exactly, case included: "--scale=2" and shortened names are unknown
    // options, and so is a stray word.
    for (const OptionInfo& candidate : OptionTable())
      for (const std::string& name : candidate.names)
        if (name == a) option = &candidate;
    if (!option) return "unknown option '" + a + "'";
    // Only options that take a value are checked, since a second one would silently replace the
    // first. A switch given twice changes nothing, and --shot and --raw are marked as repeating
    // because they add to a list.
    if (!option->value.empty() && !option->repeats &&
        std::find(o.given.begin(), o.given.end(), option->names[0]) != o.given.end())
      return option->names[0] + " is given twice; it takes one " + option->value;
    std::string value;
    // An optional value is taken only if the next argument does not begin with a dash: in
    // "--integer-scale --fullscreen" the value stays empty and --fullscreen is read as an option.
    // A required value is taken whatever it looks like, so a file name may begin with a dash.
    const bool value_follows = i + 1 < args.size() && (!option->value_optional || args[i + 1].rfind("-", 0) != 0);
    // Moving i forward here consumes the value, so the loop does not read it again as an option.
    if (!option->value.empty() && value_follows) value = args[++i];
    else if (!option->value.empty() && !option->value_optional) return option->names[0] + " takes " + option->value;
    // The row names a bool member of Options, and this sets it in the object being filled.
    if (option->flag) o.*option->flag = true;
    std::string error = option->parse ? option->parse(value, o) : "";
    if (!error.empty()) return error;
    // Recorded under the first name, whichever one was typed, so that the test for a repeat and
    // later readers of the list need to know just one spelling.
    o.given.push_back(option->names[0]);
  }
  // Checked after the loop, because the two may come in either order. Without --from the start
  // counts as 0 here, so "--to 0" is refused, as is "--from 5 --to 5", which would record nothing.
  if (o.to && *o.to <= o.from.value_or(0)) return "--to must come after --from";
  return "";
}
