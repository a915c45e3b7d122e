// Writes dotwave's manual page, made from the same option table as its --help.
#include <stdio.h>

#include "player/cli/command_line.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_man_page OUTPUT.6\n");
    return kUsageError;
  }
  FILE* out = fopen(argv[1], "w");
  if (!out) {
    perror(argv[1]);
    return kPlayerFailure;
  }
  std::string page = ManPage(DOTWAVE_VERSION);
  bool written = fwrite(page.data(), 1, page.size(), out) == page.size();
  if (fclose(out) != 0 || !written) {
    perror(argv[1]);
    return kPlayerFailure;
  }
  return 0;
}
