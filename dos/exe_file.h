// An EXE's bytes: the MZ header, the embedded blocks (exe_layout.h), then the
// program segment, the flat image that the linker made. The header asks DOS for
// exactly the memory the segment needs beyond the file (its .bss and stack), so
// that the rest of conventional memory stays free for the program's own blocks.
// The build tool make_exe writes the DOS programs with it, and the maker a made
// intro's.
#pragma once
#include <stdint.h>

#include <span>
#include <vector>

// blocks: none (the test tools carry no assets) or kExeBlockCount, each of its
// size in kExeBlockBytes. Throws std::invalid_argument for a block of another
// size or a program image that is too short or whose size field (the word that
// start.S puts at offset 2) is wrong.
std::vector<uint8_t> MakeExe(std::span<const uint8_t> program, const std::vector<std::span<const uint8_t>>& blocks);

// The program segment's whole size, .bss and stack included, from its size field.
unsigned ProgramSegmentBytes(std::span<const uint8_t> program);
