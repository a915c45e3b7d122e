// Writes dotwave's manual page and the same manual in Markdown (docs/player.md),
// both made from the option table that --help shows.
#include <stdio.h>

#include <string>

#include "player/cli/manual.h"
#include "player/session/options.h"

namespace {

bool WriteFile(const char* path, const std::string& text) {
  FILE* out = fopen(path, "w");
  if (!out) {
    perror(path);
    return false;
  }
  bool written = fwrite(text.data(), 1, text.size(), out) == text.size();
  if (fclose(out) != 0 || !written) {
    perror(path);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: make_man_page OUTPUT.6 OUTPUT.md\n");
    return kUsageError;
  }
  if (!WriteFile(argv[1], ManPage(DOTWAVE_VERSION)) || !WriteFile(argv[2], MarkdownPage())) return kPlayerFailure;
  return 0;
}
