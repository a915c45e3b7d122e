// The wave tables and the wave motion against the same computation in the host's
// 80-bit long double, and the integer real arithmetic under them.
#include <gtest/gtest.h>
#include <math.h>

#include "effects/effects.h"
#include "engine/intro.h"

namespace {

// Holds the engine's integer arithmetic to long double results, from single constants and
// roundings up to a million passes of the wave motion. FixedValue brings the engine's fixed-point
// numbers into long double, so both sides are compared in one type. The table tests rebuild the
// global tables and compare them with a direct sine; the motion tests reset the global state, step
// the engine and read its outputs after each pass. The exact comparisons need a long double with a
// 64-bit mantissa.
constexpr long double kTwoPiX87 = 0xC90FDAA22168C235p-61L;
constexpr long double kStepX87 = 0.059L;

// Four bits lie before the binary point and 124 after it: hi counts units of 2^-60 and lo units of
// 2^-124, so a hi of 1 << 60 is 1.0.
long double FixedValue(Fixed128 f) { return ldexpl(f.hi, -60) + ldexpl(f.lo, -124); }

// A 6-byte real's rounding: 40 significant bits, halfway away from zero.
long double Round40(long double x) {
  int e;
  long double m = frexpl(x, &e);
  // For a nonzero x, m is at least 0.5 and below 1 in size, so scaling by 2^40 puts just the 40
  // kept bits before the point for roundl.
  return ldexpl(roundl(ldexpl(m, 40)), e - 40);
}

struct Table {
  const uint16_t* entries;
  int n, amplitude, centre, factor;
};
// Entry i, counted from 1, is (round(amplitude x sin(2 pi i / n)) + centre) x factor, modulo
// 65536. TellingRowsAndSymmetries matches its rows to these by position, so keep the order.
const Table kTables[] = {{WaveX1, 1115, 100, 0, 1},
                         {WaveX2, 873, 59, 160, 1},
                         {WaveY1, 761, 70, 0, 320},
                         {WaveY2, 1100, 29, 100, 320}};

}  // namespace

TEST(RealArithmetic, ConstantsAreWhatTheX87Holds) {
  EXPECT_EQ(FixedValue(kTwoPi64), kTwoPiX87);
  EXPECT_EQ(FixedValue(kAngleStep64), kStepX87);
}

TEST(RealArithmetic, SineIsGoodToFarBetterThanTheTablesNeed) {
  double worst = 0;
  for (int i = 1; i <= 200000; ++i) {
    Fixed128 x = FullTurnFraction(uint16_t(i % 65535 + 1), 65535);
    // Adding the step varies the bits beyond plain fractions; above 6 it is left out, which keeps
    // the angle to about one turn.
    x = RoundToSignificantBits(FixedAdd(x, FixedValue(x) > 6 ? Fixed128{0, 0} : kAngleStep64), 40,
                               Tie::kAwayFromZero);
    Sine s = SineOf(x);
    long double v = ldexpl(s.magnitude, -63) * (s.negative ? -1 : 1);
    worst = std::max<double>(worst, fabsl(v - sinl(FixedValue(x))));
  }
  EXPECT_LT(worst, 1e-17);
}

TEST(RealArithmetic, RoundingToSignificantBits) {
  // At 40 significant bits the last bit of 1.0 is 2^-39; 2^-40 is half of it.
  const Fixed128 one{1ULL << 60, 0}, half_ulp{1ULL << 20, 0}, ulp{1ULL << 21, 0}, below_half{1ULL << 19, 0};
  struct Case {
    Fixed128 value;
    Tie tie;
    long double expected;
  } cases[] = {
      {FixedAdd(one, half_ulp), Tie::kAwayFromZero, 1 + ldexpl(1, -39)},
      {FixedAdd(one, half_ulp), Tie::kToEven, 1},
      {FixedAdd(FixedAdd(one, ulp), half_ulp), Tie::kToEven, 1 + ldexpl(1, -38)},
      {FixedAdd(FixedAdd(one, half_ulp), Fixed128{0, 1}), Tie::kToEven, 1 + ldexpl(1, -39)},
      {FixedAdd(one, below_half), Tie::kAwayFromZero, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedValue(RoundToSignificantBits(c.value, 40, c.tie)), c.expected) << double(FixedValue(c.value));
  Real48 r = FixedToReal48(kAngleStep64);
  EXPECT_EQ(FixedValue(Real48ToFixed(r)), Round40(kStepX87));
  EXPECT_EQ(r.bytes[0], 129 - 5) << "0.059 is 1.888 x 2^-5";
}

TEST(RealArithmetic, ScaledSineRoundsHalfwayToEven) {
  // A magnitude of 2^63 is a sine of 1, and the result is magnitude x factor / 2^shift: 87 with a
  // shift of 64 expresses 43.5 in whole numbers.
  Sine one{1ULL << 63, false}, minus_one{1ULL << 63, true};
  EXPECT_EQ(RoundScaledSine(one, 87, 64), 44) << "43.5 goes to 44";
  EXPECT_EQ(RoundScaledSine(minus_one, 87, 64), -44);
  Sine just_below{(1ULL << 63) - 1, false};
  EXPECT_EQ(RoundScaledSine(just_below, 87, 64), 43);
  Sine half{1ULL << 62, false};  // 0.5 x 87 / 2 = 21.75
  EXPECT_EQ(RoundScaledSine(half, 87, 64), 22);
  Sine a_quarter{1ULL << 61, false};  // 0.25 x 2 = 0.5: to even, 0
  EXPECT_EQ(RoundScaledSine(a_quarter, 2, 63), 0);
  EXPECT_EQ(RoundScaledSine(Sine{3ULL << 61, false}, 2, 63), 2) << "1.5 to 2";
}

TEST(WaveTables, EveryEntryEqualsTheLongDoubleComputation) {
  BuildWaveTables();
  for (const Table& t : kTables)
    for (int i = 1; i <= t.n; ++i) {
      long double x = (long double)i * kTwoPiX87 / t.n;
      // In the default rounding mode lrintl takes a tie to the even neighbour, as the engine's
      // scaled sine does.
      long r = lrintl(t.amplitude * sinl(x));
      ASSERT_EQ(t.entries[i - 1], uint16_t((r + t.centre) * t.factor)) << "table N=" << t.n << " entry " << i;
    }
}

TEST(WaveTables, TellingRowsAndSymmetries) {
  BuildWaveTables();
  auto entry = [](const uint16_t* t, int i) { return t[i - 1]; };
  const uint16_t first[4][5] = {{1, 1, 2, 2, 3},
                                {160, 161, 161, 162, 162},
                                {320, 320, 640, 640, 960},
                                {32000, 32000, 32000, 32320, 32320}};
  const uint16_t last[4] = {0, 160, 0, 32000};
  for (int k = 0; k < 4; ++k) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(entry(kTables[k].entries, i), first[k][i - 1]);
    EXPECT_EQ(entry(kTables[k].entries, kTables[k].n), last[k]);
  }
  // A close call: 59 x sin(2 pi 402 / 873) is about 14.4999, so a slightly inexact sine could give
  // 15. Entry 471 is its mirror, 873 - 402.
  EXPECT_EQ(entry(WaveX2, 402), 160 + 14);
  EXPECT_EQ(entry(WaveX2, 471), 160 - 14);
  // Close from the other side: the scaled sine is about 99.5002 and must round up to 100.
  EXPECT_EQ(entry(WaveX1, 261), 100);
  EXPECT_EQ(entry(WaveX1, 854), uint16_t(-100));
  // Around the peak at entry 275 the scaled sine rounds to 29, and (29 + 100) x 320 = 41280. That
  // exceeds 32767, so read as signed it is 41280 - 65536 = -24256.
  for (int i = 243; i <= 307; ++i) EXPECT_EQ(entry(WaveY2, i), 41280);
  EXPECT_EQ(int16_t(entry(WaveY2, 250)), -24256);
  // Entries i and n - i lie equally far on either side of the centre, so they add up to twice
  // centre x factor: 0 modulo 65536, 320, 0 and 64000 for the four tables.
  for (int i = 1; i < 1115; ++i) ASSERT_EQ(entry(WaveX1, 1115 - i), uint16_t(-entry(WaveX1, i)));
  for (int i = 1; i < 873; ++i) ASSERT_EQ(entry(WaveX2, 873 - i), 320 - entry(WaveX2, i));
  for (int i = 1; i < 761; ++i) ASSERT_EQ(entry(WaveY1, 761 - i), uint16_t(-entry(WaveY1, i)));
  for (int i = 1; i < 1100; ++i) ASSERT_EQ(entry(WaveY2, 1100 - i), 64000 - entry(WaveY2, i));
}

namespace {

struct Motion {
  uint16_t raster_start_count, scroller_row_offset;
};

// The wave motion as an x87 program does it: long double arithmetic, the angle
// stored as a 6-byte real in between; or, for comparison, all in double.
template <typename Real, bool kStore40>
struct MotionModel {
  Real angle = 0;
  Motion Step() {
    auto wave = [](Real a) { return long(nearbyintl((long double)(Real)(sinl(a) * (Real)43.5))); };
    Motion m;
    // The count uses the angle before the step and the row offset the angle after it, so one
    // pass's offset and the next pass's count share a wave value. From angle 0, pass 1 gives 44 x
    // 151 + 1380 = 8024 and (3 + 44) x 40 = 1880.
    m.raster_start_count = uint16_t((wave(angle) + 44) * 151 + 1380);
    Real two_pi = kStore40 ? (Real)kTwoPiX87 : (Real)(2 * M_PI);
    Real step = kStore40 ? (Real)kStepX87 : (Real)0.059;
    angle = Store((Real)(angle + step));
    // One subtraction is enough, as the angle grows by only 0.059 a pass. The first wrap comes in
    // pass 107, when 6.313 becomes about 0.0298.
    if (angle > two_pi) angle = Store((Real)(angle - two_pi));
    m.scroller_row_offset = uint16_t((wave(angle) + 44) * 40);
    return m;
  }
  static Real Store(Real x) { return kStore40 ? (Real)Round40(x) : x; }
};

// The motion state is global and carries over between tests, so each motion test starts here;
// angle 0 is also where MotionModel begins.
void ResetWaveMotion() {
  WaveAngle = Real48{};
  RasterStartCount = 1376;
  ScrollerRowOffset = 80;
}

}  // namespace

TEST(WaveMotion, TellingRows) {
  ResetWaveMotion();
  struct Row {
    int pass;
    uint16_t count, offset;
    double angle_after;
  } rows[] = {{1, 8024, 1880, 0.059},   {2, 8477, 1960, 0.118},  {3, 8779, 2080, 0.177},
              {4, 9232, 2160, 0.236},   {5, 9534, 2280, 0.295},  {106, 7420, 1720, 6.254},
              {107, 7873, 1800, 0.0298147}, {108, 8175, 1920, 0.0888147}};
  int pass = 0;
  for (const Row& row : rows) {
    // Steps on from the previous row without a reset, so the rows must stay in ascending order of
    // pass.
    while (pass < row.pass) {
      StepWaveMotion();
      ++pass;
    }
    EXPECT_EQ(RasterStartCount, row.count) << "pass " << pass;
    EXPECT_EQ(ScrollerRowOffset, row.offset) << "pass " << pass;
    EXPECT_NEAR(double(FixedValue(Real48ToFixed(WaveAngle))), row.angle_after, 5e-7) << "pass " << pass;
  }
}

TEST(WaveMotion, AMillionPassesAgreeWithTheX87ModelWhereDoubleDoesNot) {
  ResetWaveMotion();
  MotionModel<long double, true> x87;
  MotionModel<double, false> plain;
  int first_double_difference = 0, double_differences = 0;
  int lowest_r = 0, highest_r = 0;
  for (int pass = 1; pass <= 1000000; ++pass) {
    StepWaveMotion();
    Motion expected = x87.Step();
    Motion with_double = plain.Step();
    ASSERT_EQ(RasterStartCount, expected.raster_start_count) << "pass " << pass;
    ASSERT_EQ(ScrollerRowOffset, expected.scroller_row_offset) << "pass " << pass;
    if (with_double.raster_start_count != expected.raster_start_count ||
        with_double.scroller_row_offset != expected.scroller_row_offset) {
      ++double_differences;
      if (!first_double_difference) first_double_difference = pass;
    }
    // Undoes the offset's scaling to recover the rounded wave value: 1880 / 40 - 44 = 3.
    int r = ScrollerRowOffset / 40 - 44;
    lowest_r = std::min(lowest_r, r);
    highest_r = std::max(highest_r, r);
    ASSERT_LE(RasterStartCount, 16499);
    ASSERT_GE(RasterStartCount, 1380);
  }
  EXPECT_EQ(first_double_difference, 127782);
  EXPECT_EQ(double_differences, 24);
  // The extremes are 43, not 44: only a sine of exactly 1 would give the tie 43.5 that rounds to
  // 44, and anything just below it goes to 43.
  EXPECT_EQ(lowest_r, -43);
  EXPECT_EQ(highest_r, 43);
}
