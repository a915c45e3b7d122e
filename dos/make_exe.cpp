// Writes DOTWAVE.EXE: an MZ header, the three embedded blocks, each on a paragraph,
// then the program segment (the test tools: the header and the segment only). The header asks DOS for exactly the memory the segment
// needs beyond the file (its .bss and stack), so that the rest of conventional
// memory stays free for the program's two blocks.
#include <stdint.h>
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/asset_format.h"
#include "machine/hardware.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr unsigned kPage = 512;
constexpr unsigned kHeaderBytes = 32;
constexpr unsigned kSegmentSizeField = 2;  // offset of the word start.S puts there

Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fprintf(stderr, "make_exe: %s cannot be read\n", path.c_str());
    exit(1);
  }
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Put16(Bytes& b, unsigned at, unsigned v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 3) {
    fprintf(stderr, "usage: make_exe PROGRAM.bin [SCROLL.BIN BACKGRND.BIN FONT.BIN] OUT.EXE\n");
    return 1;
  }
  Bytes program = Read(argv[1]);
  const unsigned expected[3] = {kScrollTextBytes, kBackgroundBytes, kFontBytes};
  Bytes body;
  const int blocks = argc == 6 ? 3 : 0;  // the test tools carry no assets
  const char* out_path = argv[argc - 1];
  for (int i = 0; i < blocks; ++i) {
    Bytes block = Read(argv[2 + i]);
    if (block.size() != expected[i]) {
      fprintf(stderr, "make_exe: %s has %zu bytes, not %u\n", argv[2 + i], block.size(), expected[i]);
      return 1;
    }
    block.resize(ParagraphsFor(unsigned(block.size())) * kParagraphBytes, 0);
    body.insert(body.end(), block.begin(), block.end());
  }
  unsigned asset_paragraphs = unsigned(body.size() / kParagraphBytes);
  // A link of an empty object gives an empty program with only a warning.
  if (program.size() < kSegmentSizeField + 2) {
    fprintf(stderr, "make_exe: %s holds %zu bytes, too few for a program\n", argv[1], program.size());
    return 1;
  }
  unsigned segment_end = program[kSegmentSizeField] | program[kSegmentSizeField + 1] << 8;
  program.resize(ParagraphsFor(unsigned(program.size())) * kParagraphBytes, 0);
  if (segment_end < program.size()) {
    fprintf(stderr, "make_exe: the program segment's size field is wrong\n");
    return 1;
  }
  body.insert(body.end(), program.begin(), program.end());

  unsigned file_size = kHeaderBytes + unsigned(body.size());
  unsigned extra_paragraphs = ParagraphsFor(unsigned(segment_end - program.size()));
  Bytes header(kHeaderBytes, 0);
  header[0] = 'M';
  header[1] = 'Z';
  Put16(header, 2, file_size % kPage);
  Put16(header, 4, (file_size + kPage - 1) / kPage);
  Put16(header, 6, 0);                          // no relocations
  Put16(header, 8, kHeaderBytes / kParagraphBytes);
  Put16(header, 10, extra_paragraphs);          // minimum allocation
  Put16(header, 12, extra_paragraphs);          // maximum: the rest stays free
  Put16(header, 14, asset_paragraphs);          // SS, relative to the load segment
  Put16(header, 16, segment_end & 0xFFFE);      // SP
  Put16(header, 20, 0);                         // IP: _start is at offset 0
  Put16(header, 22, asset_paragraphs);          // CS
  Put16(header, 24, kHeaderBytes - 4);          // relocation table offset (empty)

  std::ofstream out(out_path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header.data()), std::streamsize(header.size()));
  out.write(reinterpret_cast<const char*>(body.data()), std::streamsize(body.size()));
  if (!out) {
    fprintf(stderr, "make_exe: %s cannot be written\n", out_path);
    return 1;
  }
  printf("make_exe: %s, %u bytes; program segment %u bytes of which %u in the file\n", out_path, file_size,
         segment_end, unsigned(program.size()));
  return 0;
}
