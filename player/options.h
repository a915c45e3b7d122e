// The command line of dotwave: one table of options, from which the parser, the
// --help text and the manual page are all made.
#pragma once
#include <stdint.h>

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

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int> key_frame;      // --frames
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
  bool whole_scale = false;  // --integer-scale
  Pacing pacing = Pacing::kExact;
  bool beam_view = false;  // the frame as the beam scans it, with its strips
  // Recording
  std::string record;
  std::optional<double> from;  // default: 0, or for one PNG the first frame with the picture
  std::optional<double> to;
  double seconds = 10;
  bool lossless = false;  // a video that keeps every pixel exactly
  // The options as given, by their long names, for the checks of what goes together.
  std::vector<std::string> given;
};

// How dotwave runs, chosen by the options: each option belongs to some of these.
enum RunMode : unsigned { kWindowRun = 1, kRecordRun = 2, kHeadlessRun = 4, kTraceRun = 8 };
RunMode ModeOf(const Options& options);

enum class OptionGroup { kWatching, kRecording, kTesting, kOther };

struct OptionInfo {
  std::vector<std::string> names;  // the long name first, then any short one
  std::string value;               // what follows it, as the help shows it; empty for a flag
  OptionGroup group;
  unsigned modes;                  // the run modes it applies to
  std::string help;                // sentences; a line break where a list must break
  // Takes the option's value into options; returns an error text.
  std::string (*parse)(const std::string& value, Options& options);
  bool Options::*flag = nullptr;   // or, for a flag, what it sets
  bool repeats = false;            // may be given more than once, each value kept
};
const std::vector<OptionInfo>& OptionTable();
const char* GroupTitle(OptionGroup group);

// Fills options from the arguments (without the program name); returns an error
// text for the first bad argument, or an empty string. Each value is checked on its
// own here; CheckOptions checks them together.
std::string ParseOptions(const std::vector<std::string>& args, Options& options);

// Whether a path ends in this extension (".gif"), in any case.
bool HasExtension(std::string_view path, std::string_view extension);

// The exit codes, one line each ("2: a bad command line."), for the help and the manual.
std::vector<std::string> ExitCodeLines();
// Command lines the manual shows, each with what it does.
struct Example {
  std::string arguments, what;
};
std::vector<Example> Examples();
std::string UsageText();
// The manual page, in the man macros of troff.
std::string ManPage(const std::string& version);
