// What one run of the player is asked to do: the values of the command line, as
// every run mode reads them. The command line itself (its table, parser, help and
// manual page) is player/cli/command_line.h.
#pragma once
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/hardware.h"
#include "pc/bios.h"
#include "pc/cpu.h"

// The player's own exit codes, beside the intro's, which it passes on.
constexpr int kPlayerFailure = 1;  // no window, a file not written, the simulated PC stopped
constexpr int kUsageError = 2;     // a bad command line

struct FrameFile {
  int frame;
  std::string path;
};

enum class Pacing { kExact, kSmooth };

// Whole-number scaling (--integer-scale, F10): off, square pixels (the picture at
// 16:10), or whole numbers for width and height apart, nearest to 4:3.
enum class IntegerScale { kOff, kSquare, kFourByThree };
// A mode's name as --integer-scale takes it ("16:10", "4:3"; "off" for kOff).
std::string_view IntegerScaleName(IntegerScale mode);

// A frame size for sharing the intro (--size), by its name: video sites' ("1080p")
// and link previews' ("preview").
struct NamedSize {
  const char* name;
  int width, height;
};

// dotwave make SOURCE OUTPUT: a made intro's source folder and the folder to write.
struct MakeRequest {
  std::string source, output;
};

// A made intro's blocks (maker/made_files.h).
struct MadeBlocks;

// Where a run that must end by itself (headless, and the tests') presses the key
// when no --frames or --key-at says: at this frame, five seconds in.
constexpr int kDefaultFrames = 350;

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int> frames;         // --frames: the key enters at the start of this frame
  std::optional<double> key_at;      // --key-at, seconds after power-on
  uint16_t key_code = kEscKey;
  bool hold = false;
  std::vector<FrameFile> shots;
  std::vector<FrameFile> raws;
  std::optional<uint32_t> free_memory;
  const pc::CpuModel* cpu = &pc::kFast486;
  const pc::VideoCard* video_card = &pc::kVgaCard;
  std::optional<uint64_t> trace_passes;
  // The window
  int scale = 2;
  bool fullscreen = false;
  IntegerScale integer_scale = IntegerScale::kOff;
  Pacing pacing = Pacing::kExact;
  bool beam_view = false;  // the frame as the beam scans it, with its strips
  std::string screenshot_dir;  // F12's folder; default: the desktop's pictures folder
  // Recording
  std::string record;
  std::optional<double> from;  // default: the first frame with the picture (one PNG: ChoosePreviewFrame's)
  std::optional<double> to;
  double seconds = 10;
  bool lossless = false;  // a video that keeps every pixel exactly
  std::optional<int> fps;  // output frames a second (--fps); default: the intro's own frames
  const NamedSize* size = nullptr;  // --size; default: the picture at --scale
  // A made intro: --intro's source folder, and its blocks once loaded, which every
  // session of the run plays.
  std::string intro;
  std::shared_ptr<const MadeBlocks> intro_blocks;
  std::optional<MakeRequest> make;
  // The options as given, by their long names, for the checks of what goes together.
  std::vector<std::string> given;
};

// How dotwave runs, chosen by the options: each option belongs to some of these.
enum RunMode : unsigned { kWindowRun = 1, kRecordRun = 2, kHeadlessRun = 4, kTraceRun = 8, kMakeRun = 16 };
RunMode ModeOf(const Options& options);

// Whether a path ends in this extension (".gif"), in any case.
bool HasExtension(std::string_view path, std::string_view extension);
