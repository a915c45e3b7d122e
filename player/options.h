// The command line of dotwave.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/hardware.h"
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
  std::string key_name = "esc";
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
  Pacing pacing = Pacing::kExact;
  // Recording
  std::string record;
  double from = 0;
  std::optional<double> to;
  double seconds = 10;
};

// Fills options from the arguments (without the program name); returns an error
// text for the first bad argument, or an empty string.
std::string ParseOptions(const std::vector<std::string>& args, Options& options);
std::string UsageText();
