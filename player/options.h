// The command line of dotwave.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "pc/cpu.h"

struct FrameFile {
  int frame;
  std::string path;
};

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  int key_frame = 350;
  std::string key_name = "esc";
  uint16_t key_code = 0x011B;
  bool hold = false;
  std::vector<FrameFile> shots;
  std::vector<FrameFile> raws;
  std::optional<uint32_t> free_memory;
  const pc::CpuModel* cpu = &pc::kFast486;
  std::optional<uint64_t> trace_passes;
};

// Fills options from the arguments (without the program name); returns an error
// text for the first bad argument, or an empty string.
std::string ParseOptions(const std::vector<std::string>& args, Options& options);
std::string UsageText();
