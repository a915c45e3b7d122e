// The command line of dotwave: one table of options, from which the parser, the
// --help text and the manual pages (player/cli/manual.h) are all made.
#pragma once
#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/session/options.h"

enum class OptionGroup { kWatching, kRecording, kTesting, kOther };
// The groups in the order the help and the manual show them.
inline constexpr OptionGroup kOptionGroups[] = {OptionGroup::kWatching, OptionGroup::kRecording,
                                                OptionGroup::kTesting, OptionGroup::kOther};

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
  bool value_optional = false;     // its value may be left out (the next argument is an option)
};
const std::vector<OptionInfo>& OptionTable();
const char* GroupTitle(OptionGroup group);

// Fills options from the arguments (without the program name); returns an error
// text for the first bad argument, or an empty string. Each value is checked on its
// own here; CheckOptions checks them together.
std::string ParseOptions(const std::vector<std::string>& args, Options& options);

// The option's names as the help shows them, the short one first ("-h, --help").
std::string DisplayNames(const OptionInfo& option);

// What the program is and does, a paragraph each, before the options.
std::vector<std::string> Description();
// The keys in the window, one line each: the player's own, then every other.
std::vector<std::string> KeyLines();
// The files the program writes and those installed with it: the file, what it is.
std::vector<std::pair<std::string, std::string>> Files();
// The exit codes, one line each ("2: a bad command line."), for the help and the manual.
std::vector<std::string> ExitCodeLines();
// Command lines the manual shows, each with what it does.
struct Example {
  std::string arguments, what;
};
std::vector<Example> Examples();
// The command lines the synopsis shows, after "dotwave".
std::vector<std::string> UsageLines();
// The first argument that makes the rest a made intro's source and output.
constexpr char kMakeCommand[] = "make";
std::string UsageText();

// The parts of a text between the separators.
std::vector<std::string> Split(const std::string& text, char separator);
// Text wrapped at word boundaries into lines of the help's width, each after the
// given indent; the first line continues what already stands before it, at
// first_column.
std::string Wrap(const std::string& text, size_t first_column, size_t indent);
