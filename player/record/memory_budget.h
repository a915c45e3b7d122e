// What a recording may hold in memory at once, so that a long recording, a large
// scale or a machine of many cores never runs a small machine out of memory: the
// whole process at most 200 MB, and eight frames of the recording's size more
// (a frame at scale 16 alone is 59 MB). Each writer sizes its workers, and the video
// its runs, to what is left of that when the recording starts.
#pragma once
#include <stddef.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "player/record/usable_cores.h"

constexpr size_t kRecordingMemory = 200'000'000;
constexpr size_t kFramesBesideMemory = 8;
constexpr size_t kRgbPixelBytes = 3;
// What the allowance never falls below, for a process already large when it
// starts: one worker with a little room.
constexpr size_t kLeastAllowance = 16'000'000;

// The process's resident memory now.
inline size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

// What a recording of frames this size may add to the process from now on.
inline size_t RecordingAllowance(int width, int height) {
  const size_t limit = kRecordingMemory + kFramesBesideMemory * size_t(width) * size_t(height) * kRgbPixelBytes;
  const size_t now = ResidentBytes();
  return now + kLeastAllowance < limit ? limit - now : kLeastAllowance;
}

// Workers that each hold worker_bytes at once, within the allowance: as many as
// the cores the process may use, fewer when memory says so, always one.
inline unsigned WorkersWithin(size_t allowance, size_t worker_bytes, unsigned cores = UsableCores()) {
  const size_t fit = worker_bytes ? allowance / worker_bytes : cores;
  return unsigned(std::clamp<size_t>(fit, 1, std::max(1u, cores)));
}
