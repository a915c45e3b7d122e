// The command line of dotwave: one table of options, from which the parser, the
// --help text and the manual page are all made.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/session/options.h"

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
