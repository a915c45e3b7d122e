// Makes a text of dotwave's own DOS release from its template (release_texts.h
// fills it in); the program's name is the EXE's.
//   make_release_texts TEMPLATE OUT DOTWAVE.EXE LICENSE DOSBOX_CONF
#include <stdint.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "release/release_texts.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: make_release_texts TEMPLATE OUT DOTWAVE.EXE LICENSE DOSBOX_CONF\n";
    return 2;
  }
  try {
    const std::string exe = Slurp(argv[3]);
    ReleaseFacts facts;
    facts.name = std::filesystem::path(argv[3]).stem().string();
    facts.exe = std::span(reinterpret_cast<const uint8_t*>(exe.data()), exe.size());
    facts.license = Slurp(argv[4]);
    facts.dosbox_conf = Slurp(argv[5]);
    std::ofstream(argv[2], std::ios::binary) << FillReleaseText(Slurp(argv[1]), facts);
  } catch (const std::exception& e) {
    std::cerr << "make_release_texts: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
