/*
 * Pure lookups on option values: a scaling mode's name, the run mode, a path's extension.
 */
#include "player/session/options.h"

#include <ctype.h>

std::string_view IntegerScaleName(IntegerScale mode) {
  switch (mode) {
    case IntegerScale::kSquare: return "16:10";
    case IntegerScale::kFourByThree: return "4:3";
    case IntegerScale::kOff: break;
  }
  return "off";
}

// The first match wins, so trace_passes together with record gives kTraceRun, and record beats
// headless.
RunMode ModeOf(const Options& o) {
  if (o.make) return kMakeRun;
  if (o.trace_passes) return kTraceRun;
  if (!o.record.empty()) return kRecordRun;
  if (o.headless) return kHeadlessRun;
  return kWindowRun;
}

bool HasExtension(std::string_view path, std::string_view extension) {
  // Without this check the subtraction below would wrap around for a path shorter than the
  // extension.
  if (path.size() < extension.size()) return false;
  const std::string_view end = path.substr(path.size() - extension.size());
  for (size_t i = 0; i < end.size(); ++i)
    if (tolower(static_cast<unsigned char>(end[i])) != tolower(static_cast<unsigned char>(extension[i]))) return false;
  return true;
}
