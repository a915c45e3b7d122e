// What dotwave carries to write a made intro's program and its DOS release on a
// machine with no compiler: DOTWAVE.EXE's program segment as linked, the release's
// two tools and the templates of its texts. The build embeds them (make_dos_files).
#pragma once
#include <stdint.h>

#include <span>

struct DosFiles {
  std::span<const uint8_t> program_segment;  // DOTWAVE.EXE's code and data, before its blocks go in front
  std::span<const uint8_t> cp865;            // CP865.EXE
  std::span<const uint8_t> waitkey;          // WAITKEY.EXE
  // The release's templates (release/) and the facts they are filled in from.
  std::span<const uint8_t> readme, file_id, dosbox_conf, license;
  std::span<const uint8_t> machine_conf;  // the PC of the DOSBox runs, which the configuration takes whole
};

extern const DosFiles kDosFiles;
