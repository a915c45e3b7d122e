// The recording workers are as many as the cores the process may use.
#include <gtest/gtest.h>
#include <sched.h>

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
      {"-1 100000", std::nullopt},    {"100000 0", std::nullopt},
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

}  // namespace
