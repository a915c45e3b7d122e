// The recording workers are as many as the cores the process may use.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <map>
#include <memory>

#include "player/record/memory_budget.h"
#include "player/record/usable_cores.h"

namespace {

TEST(UsableCores, ACpuLimitAllowsItsQuotaInWholePeriodsRoundedUp) {
  const struct {
    const char* cpu_max;
    std::optional<unsigned> cores;
  } cases[] = {
      {"max 100000\n", std::nullopt}, {"200000 100000\n", 2u}, {"150000 100000", 2u}, {"100000 100000", 1u},
      {"50000 100000", 1u},           {"1600000 100000", 16u}, {"", std::nullopt},     {"garbage", std::nullopt},
      {"-1 100000", std::nullopt},    {"100000 0", std::nullopt},   {"0 100000", std::nullopt},
      {"  150000   100000  \n", 2u},   {"99999 100000", 1u},         {"100001 100000", 2u},
  };
  for (const auto& c : cases) EXPECT_EQ(CoresOfCpuMax(c.cpu_max), c.cores) << '"' << c.cpu_max << '"';
}

TEST(UsableCores, AProcessHeldToOneCoreGetsOneWorker) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int first = 0;
  while (!CPU_ISSET(first, &before)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned held = UsableCores();
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(held, 1u);
  EXPECT_LE(UsableCores(), unsigned(CPU_COUNT(&before)));
}

// A limit on the process's group or on any group above it holds, the smallest of
// them, and cgroup v1's quota too; a limit of more cores than the process may use
// leaves it at those.
TEST(UsableCores, TheSmallestLimitOfTheGroupsAboveTheProcessHolds) {
  using Files = std::map<std::string, std::string>;
  const std::string v2 = "0::/user.slice/a b.scope\n", v1_and_v2 = "2:cpu,cpuacct:/\n1:name=systemd:/x\n0::/user.slice/a b.scope\n";
  const std::string scope = "/sys/fs/cgroup/user.slice/a b.scope/cpu.max", slice = "/sys/fs/cgroup/user.slice/cpu.max";
  const std::string quota = "/sys/fs/cgroup/cpu/cpu.cfs_quota_us", period = "/sys/fs/cgroup/cpu/cpu.cfs_period_us";
  const struct {
    const char* what;
    Files files;
    unsigned cores, allowed;
  } cases[] = {
      {"no control groups", {}, 8, 8},
      {"no limit", {{"/proc/self/cgroup", v2}, {scope, "max 100000\n"}, {slice, "max 100000\n"}}, 8, 8},
      {"on its own group", {{"/proc/self/cgroup", v2}, {scope, "200000 100000\n"}}, 8, 2},
      {"on the group above", {{"/proc/self/cgroup", v1_and_v2}, {slice, "300000 100000\n"}, {scope, "max 100000\n"}}, 8, 3},
      {"on the root", {{"/proc/self/cgroup", v2}, {"/sys/fs/cgroup/cpu.max", "100000 100000\n"}}, 8, 1},
      {"the smaller of two", {{"/proc/self/cgroup", v2}, {slice, "100000 100000"}, {scope, "400000 100000"}}, 8, 1},
      {"the smaller of two, below", {{"/proc/self/cgroup", v2}, {slice, "400000 100000"}, {scope, "150000 100000"}}, 8, 2},
      {"more than it may use", {{"/proc/self/cgroup", v2}, {scope, "1600000 100000"}}, 4, 4},
      {"v1", {{quota, "250000\n"}, {period, "100000\n"}}, 8, 3},
      {"v1, none", {{quota, "-1\n"}, {period, "100000\n"}}, 8, 8},
      {"v1 and v2", {{"/proc/self/cgroup", v2}, {scope, "300000 100000"}, {quota, "200000\n"}, {period, "100000\n"}}, 8, 2},
  };
  for (const auto& c : cases) {
    auto read = [&](const std::string& path) {
      auto file = c.files.find(path);
      return file == c.files.end() ? std::string() : file->second;
    };
    EXPECT_EQ(CoresTheCgroupsAllow(c.cores, read), c.allowed) << c.what;
  }
}

// Workers are as many as the cores, fewer when the memory they hold would not fit,
// and never none.
TEST(UsableCores, WorkersFitTheMemoryAllowedAndTheCores) {
  const struct {
    size_t allowance, worker_bytes;
    unsigned cores, workers;
  } cases[] = {
      {100, 30, 15, 3}, {90, 30, 15, 3}, {89, 30, 15, 2}, {10, 30, 15, 1}, {0, 30, 15, 1},
      {1000, 30, 4, 4}, {1000, 30, 1, 1}, {1000, 0, 6, 6},  {1000, 30, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WorkersWithin(c.allowance, c.worker_bytes, c.cores), c.workers)
        << c.allowance << " bytes for workers of " << c.worker_bytes << " on " << c.cores << " cores";
}

// A recording may add what the process does not hold yet of its 200 MB and eight
// frames; a process past that still gets room for one worker.
TEST(UsableCores, TheAllowanceIsTheLimitLessWhatTheProcessHolds) {
  const size_t now = ResidentBytes();
  ASSERT_GT(now, 0u);
  const size_t frames = kFramesBesideMemory * 640 * 480 * kRgbPixelBytes;
  const size_t allowance = RecordingAllowance(640, 480);
  // The process may grow a little between the two looks.
  EXPECT_LE(allowance, kRecordingMemory + frames - now);
  EXPECT_GT(allowance + 1'000'000, kRecordingMemory + frames - now);
  EXPECT_GE(RecordingAllowance(1, 1), kLeastAllowance);
}

// What the process holds is its resident memory in bytes: no more than its peak,
// and it grows by what the process touches.
TEST(UsableCores, WhatTheProcessHoldsIsItsResidentBytes) {
  constexpr size_t kTouched = 64'000'000, kPage = 4096;
  const size_t before = ResidentBytes();
  std::unique_ptr<uint8_t[]> block(new uint8_t[kTouched]);
  volatile uint8_t* touch = block.get();
  for (size_t at = 0; at < kTouched; at += kPage) touch[at] = uint8_t(at);
  const size_t after = ResidentBytes();
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LE(after, size_t(usage.ru_maxrss) * 1024 + kTouched / 8) << "at most the peak resident memory";
  EXPECT_GE(after, before + kTouched * 9 / 10) << before << " bytes before";
}

}  // namespace
