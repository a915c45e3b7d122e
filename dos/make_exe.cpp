// Writes a DOS program's EXE from the linked program segment and, for the intro,
// its four embedded blocks (exe_file.h lays them out).
//   make_exe PROGRAM.bin [SCROLL.BIN BACKGRND.BIN FONT.BIN CREDITS.BIN] OUT.EXE
#include <stdint.h>
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "dos/exe_file.h"
#include "dos/exe_layout.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Ends the program with status 1 when the file can't be opened, so callers need no error check; an
// empty file gives an empty vector.
Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fprintf(stderr, "make_exe: %s cannot be read\n", path.c_str());
    exit(1);
  }
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kWithoutBlocks = 3;
  // The program's own name, PROGRAM.bin and OUT.EXE make 3; with the four blocks argc is 7, and a
  // partial set is refused.
  if (argc != kWithoutBlocks && argc != kWithoutBlocks + int(kExeBlockCount)) {
    fprintf(stderr, "usage: make_exe PROGRAM.bin [SCROLL.BIN BACKGRND.BIN FONT.BIN CREDITS.BIN] OUT.EXE\n");
    return 1;
  }
  const char* out_path = argv[argc - 1];
  Bytes program = Read(argv[1]);
  std::vector<Bytes> blocks;
  // With argc 7 this reads argv[2] to argv[5], with 3 nothing. The order matters, as MakeExe
  // checks each block's size by its position.
  for (int i = 2; i < argc - 1; ++i) blocks.push_back(Read(argv[i]));
  Bytes exe;
  try {
    exe = MakeExe(program, std::vector<std::span<const uint8_t>>(blocks.begin(), blocks.end()));
  } catch (const std::invalid_argument& e) {
    fprintf(stderr, "make_exe: %s: %s\n", out_path, e.what());
    return 1;
  }
  // Opened only once MakeExe has succeeded, so that rejected input leaves an earlier output file
  // as it was.
  std::ofstream out(out_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(exe.data()), std::streamsize(exe.size()));
  if (!out) {
    fprintf(stderr, "make_exe: %s cannot be written\n", out_path);
    return 1;
  }
  printf("make_exe: %s, %zu bytes; program segment %u bytes of which %zu in the file\n", out_path, exe.size(),
         ProgramSegmentBytes(program), program.size());
  return 0;
}
