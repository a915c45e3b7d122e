// The recording workers are as many as the cores the process may use.
#include <gtest/gtest.h>
#include <sched.h>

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

}  // namespace
