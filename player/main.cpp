// dotwave: the intro on a simulated PC, in a window, recorded, or headless.
#include <stdio.h>

#include "player/headless.h"
#include "player/options.h"
#include "player/recorder.h"
#include "player/trace_passes.h"
#include "player/window.h"

int main(int argc, char** argv) {
  Options options;
  std::string error = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s (see --help)\n", error.c_str());
    return kUsageError;
  }
  if (options.help) {
    fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    puts("dotwave " DOTWAVE_VERSION);
    return 0;
  }
  if (options.trace_passes) {
    TracePasses(*options.trace_passes);
    return 0;
  }
  if (!options.record.empty()) return Record(options);
  if (options.headless) return RunHeadless(options);
  return RunWindow(options);
}
