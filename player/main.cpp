// dotwave: the intro on a simulated PC, in a window, recorded, or headless.
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <exception>

#include "pc/machine.h"
#include "player/record/headless.h"
#include "player/record/made_output.h"
#include "player/cli/command_line.h"
#include "player/record/recorder.h"
#include "player/cli/run_checks.h"
#include "player/session/trace_passes.h"
#include "player/window/window.h"

namespace {

// Help wins over version, and both are answered before the run mode is looked at.
int Run(const Options& options) {
  if (options.help) {
    fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    puts("dotwave " DOTWAVE_VERSION);
    return 0;
  }
  // The window mode leaves the switch and falls to the return below, so every path returns a
  // value.
  switch (ModeOf(options)) {
    case kTraceRun: TracePasses(*options.trace_passes); return 0;
    case kMakeRun: return MakeIntro(*options.make);
    case kRecordRun: return Record(options);
    case kHeadlessRun: return RunHeadless(options);
    case kWindowRun: break;
  }
  return RunWindow(options);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  // The options are checked together only once each has parsed. Errors up to here are usage errors
  // and exit with 2; later ones exit with 1.
  if (error.empty()) error = CheckOptions(options);
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s (see --help)\n", error.c_str());
    return kUsageError;
  }
  // Help and version must work even when the intro cannot be loaded or an output is unusable, so
  // they skip both steps.
  if (!options.help && !options.version) error = LoadIntroOption(options);
  if (error.empty() && !options.help && !options.version) error = CheckOutputs(options);
  if (!error.empty()) {
    fprintf(stderr, "dotwave: %s\n", error.c_str());
    return kPlayerFailure;
  }
  int code;
  // RunHeadless reports a machine fault during its session itself; this handler serves the other
  // modes.
  try {
    code = Run(options);
  } catch (const pc::MachineFault& fault) {
    fprintf(stderr, "dotwave: the simulated PC stopped: %s\n", fault.what());
    return kPlayerFailure;
  } catch (const std::exception& failure) {
    fprintf(stderr, "dotwave: %s\n", failure.what());
    return kPlayerFailure;
  }
  // What went to standard output must have arrived: a full disk or a closed pipe
  // is a failure, not a finished run.
  if (fflush(stdout) != 0 || ferror(stdout)) {
    // ferror can report an earlier failure whose errno is gone, so EIO stands in for 0.
    fprintf(stderr, "dotwave: cannot write to standard output: %s\n", strerror(errno ? errno : EIO));
    return kPlayerFailure;
  }
  return code;
}
