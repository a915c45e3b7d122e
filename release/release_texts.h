// The texts of a DOS release from their templates in release/: each marker @NAME@
// filled in from the place that holds its fact (the credits' settings, the
// licence, the program, the emulated PC of the DOSBox runs, the exit codes of the
// machine services), every line ended with CR LF, as DOS texts are. The build
// makes dotwave's own release with it, the maker a made intro's.
#pragma once
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

struct ReleaseFacts {
  std::string name;              // the program's DOS name: DOTWAVE, or a made intro's
  // A made intro's release says so, naming what it has of its own ("scroll
  // text", "credits", "picture"); dotwave's own has made false.
  bool made = false;
  std::vector<std::string> own_parts;
  std::span<const uint8_t> exe;  // the program, for the memory it needs
  std::string license;           // the sources' LICENSE
  std::string dosbox_conf;       // the emulated PC's settings the release's configuration takes whole
};

// A number as the release's texts and the docs write it: 248736 as "248,736".
std::string WithThousands(unsigned n);

// Throws std::runtime_error for a marker it does not know or a fact it cannot find.
std::string FillReleaseText(const std::string& template_text, const ReleaseFacts& facts);
