// Real-number work without a coprocessor: a 128-bit fixed-point number for angles,
// the rounding of an 80-bit x87 result (64-bit significand) and of a 6-byte Pascal
// real (40-bit significand), and a sine good to about 1e-18. Plain 32- and 64-bit
// integer code, so that it compiles to 386 instructions with no helper calls.
#pragma once
#include <stdint.h>

// An unsigned fixed-point value: (hi x 2^64 + lo) x 2^-124, so 4 integer bits and
// 124 fraction bits. Every value the angle takes is exact in it.
struct Fixed128 {
  uint64_t hi;
  uint64_t lo;
};

constexpr int kFixedFractionBits = 124;

// 2 pi and 0.059 as an x87 holds them, 64 significant bits, nearest.
constexpr Fixed128 kTwoPi64{0x6487ED5110B4611AULL, 0x8000000000000000ULL};
constexpr Fixed128 kAngleStep64{0x00F1A9FBE76C8B43ULL, 0x9600000000000000ULL};

Fixed128 FixedAdd(Fixed128 a, Fixed128 b);
Fixed128 FixedSub(Fixed128 a, Fixed128 b);  // a >= b
bool FixedLess(Fixed128 a, Fixed128 b);
bool FixedIsZero(Fixed128 a);

enum class Tie { kToEven, kAwayFromZero };
// Rounds to the given number of significant bits, to nearest.
Fixed128 RoundToSignificantBits(Fixed128 a, int bits, Tie tie);

// A 6-byte Pascal real: exponent byte (bias 129, 0 for zero), then 39 fraction bits
// below an implied leading 1, the sign in the top bit of the last byte.
struct Real48 {
  uint8_t bytes[6];
};
Fixed128 Real48ToFixed(Real48 r);      // non-negative reals only
Real48 FixedToReal48(Fixed128 a);      // rounds to 40 bits, halfway away from zero

// sin(x) for 0 <= x < 8: sign and magnitude, the magnitude in units of 2^-63.
struct Sine {
  uint64_t magnitude;
  bool negative;
};
Sine SineOf(Fixed128 x);

// R(sin x * multiplier / 2^shift): to nearest, halfway to even.
int32_t RoundScaledSine(Sine s, uint32_t multiplier, int shift);

// x = 2 pi * i / n for 1 <= i <= n < 65536.
Fixed128 FullTurnFraction(uint16_t i, uint16_t n);
