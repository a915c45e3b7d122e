/*
 * Lays out a DOS MZ executable in memory: header, asset blocks, then the program, each padded to
 * whole paragraphs so that a segment value can point at its start. The assets come first, so their
 * paragraph count is also the program's segment relative to the load address. Input that does not
 * fit the layout throws std::invalid_argument.
 */
#include "dos/exe_file.h"

#include <stdexcept>
#include <string>

#include "dos/exe_layout.h"
#include "machine/hardware.h"

namespace {

constexpr unsigned kHeaderBytes = 32;
constexpr unsigned kSegmentSizeField = 2;  // offset of the word start.S puts there

void Put16(std::vector<uint8_t>& b, unsigned at, unsigned v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

// Pads with zeros: 20 bytes take two paragraphs, so 12 zeros follow. The start is aligned only if
// body already ends on a paragraph boundary, as the 32-byte header does.
void AppendParagraphs(std::vector<uint8_t>& body, std::span<const uint8_t> bytes) {
  body.insert(body.end(), bytes.begin(), bytes.end());
  body.resize(body.size() + (ParagraphsFor(unsigned(bytes.size())) * kParagraphBytes - bytes.size()), 0);
}

}  // namespace

unsigned ProgramSegmentBytes(std::span<const uint8_t> program) {
  // A link of an empty object gives an empty program with only a warning.
  if (program.size() < kSegmentSizeField + 2)
    throw std::invalid_argument("the program holds " + std::to_string(program.size()) + " bytes, too few for a program");
  return program[kSegmentSizeField] | program[kSegmentSizeField + 1] << 8;
}

std::vector<uint8_t> MakeExe(std::span<const uint8_t> program, const std::vector<std::span<const uint8_t>>& blocks) {
  if (!blocks.empty() && blocks.size() != kExeBlockCount)
    throw std::invalid_argument("an EXE holds " + std::to_string(kExeBlockCount) + " blocks or none, not " +
                                std::to_string(blocks.size()));
  // Fields not set below, such as the checksum at offset 18, stay zero.
  std::vector<uint8_t> exe(kHeaderBytes, 0);  // the header, filled in below
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].size() != kExeBlockBytes[i])
      throw std::invalid_argument("block " + std::to_string(i + 1) + " has " + std::to_string(blocks[i].size()) +
                                  " bytes, not " + std::to_string(kExeBlockBytes[i]));
    AppendParagraphs(exe, blocks[i]);
  }
  // Must be taken before the program is appended, while exe holds only header and blocks.
  const unsigned asset_paragraphs = unsigned(exe.size() - kHeaderBytes) / kParagraphBytes;
  const unsigned segment_end = ProgramSegmentBytes(program);
  const unsigned program_paragraphs = ParagraphsFor(unsigned(program.size()));
  // Also keeps the unsigned subtraction for extra_paragraphs from wrapping round.
  if (segment_end < program_paragraphs * kParagraphBytes)
    throw std::invalid_argument("the program segment's size field is wrong");
  AppendParagraphs(exe, program);

  const unsigned file_size = unsigned(exe.size());
  // Memory the segment needs beyond the file's bytes: a size of 0x5000 with 0x3010 padded program
  // bytes leaves 0x1FF paragraphs.
  const unsigned extra_paragraphs = ParagraphsFor(segment_end - program_paragraphs * kParagraphBytes);
  exe[0] = 'M';
  exe[1] = 'Z';
  // The size includes the header. 1296 bytes give 272 here and 3 pages; a remainder of 0 means the
  // last page is full.
  Put16(exe, 2, file_size % kExePageBytes);
  Put16(exe, 4, (file_size + kExePageBytes - 1) / kExePageBytes);
  Put16(exe, 6, 0);                          // no relocations
  Put16(exe, 8, kHeaderBytes / kParagraphBytes);
  Put16(exe, 10, extra_paragraphs);          // minimum allocation
  Put16(exe, 12, extra_paragraphs);          // maximum: the rest stays free
  Put16(exe, 14, asset_paragraphs);          // SS, relative to the load segment
  // SS equals CS, so the stack grows down from the end of the program's own segment.
  Put16(exe, 16, segment_end & 0xFFFE);      // SP
  Put16(exe, 20, 0);                         // IP: _start is at offset 0
  // Clearing the low bit keeps the stack on even addresses.
  Put16(exe, 22, asset_paragraphs);          // CS
  Put16(exe, 24, kHeaderBytes - 4);          // relocation table offset (empty)
  return exe;
}
