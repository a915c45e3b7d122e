#include "effects/real_arithmetic.h"

namespace {

constexpr uint64_t kOne63 = 1ULL << 63;  // 1.0 in units of 2^-63

// pi/2 and pi/4 to the full 124 fraction bits, for the sine's range reduction.
constexpr Fixed128 kHalfPi{0x1921FB54442D1846ULL, 0x9898CC51701B839AULL};
constexpr Fixed128 kQuarterPi{0x0C90FDAA22168C23ULL, 0x4C4C6628B80DC1CDULL};

constexpr int kTaylorTerms = 11;  // the 11th term of either series is below 2^-70

// 1/(2k+1)! and 1/(2k)! in units of 2^-63, folded by the compiler.
struct Coefficients {
  uint64_t sine[kTaylorTerms];
  uint64_t cosine[kTaylorTerms];
};
constexpr Coefficients MakeCoefficients() {
  Coefficients c{};
  uint64_t factorial_inverse = kOne63;  // 1/0!
  for (int n = 0; n < 2 * kTaylorTerms; ++n) {
    if (n % 2 == 0) c.cosine[n / 2] = factorial_inverse;
    else c.sine[n / 2] = factorial_inverse;
    factorial_inverse = (factorial_inverse + (n + 1) / 2) / uint64_t(n + 1);
  }
  return c;
}
constexpr Coefficients kCoefficients = MakeCoefficients();

int HighestBit32(uint32_t v) { return 31 - __builtin_clz(v); }

int HighestBit(Fixed128 a) {
  if (a.hi >> 32) return 96 + HighestBit32(uint32_t(a.hi >> 32));
  if (uint32_t(a.hi)) return 64 + HighestBit32(uint32_t(a.hi));
  if (a.lo >> 32) return 32 + HighestBit32(uint32_t(a.lo >> 32));
  if (uint32_t(a.lo)) return HighestBit32(uint32_t(a.lo));
  return -1;
}

bool TestBit(Fixed128 a, int bit) {
  return bit >= 64 ? (a.hi >> (bit - 64)) & 1 : (a.lo >> bit) & 1;
}

// The bits below position bit, and 2^(bit-1), compared: -1, 0 or 1.
int CompareRemainderWithHalf(Fixed128 a, int bit) {
  int half = bit - 1;
  if (TestBit(a, half) == 0) return -1;
  // The half bit is set: above half if any lower bit is.
  bool lower = false;
  if (half >= 64) {
    lower = a.lo != 0 || (half > 64 && (a.hi & ((1ULL << (half - 64)) - 1)) != 0);
  } else {
    lower = half > 0 && (a.lo & ((1ULL << half) - 1)) != 0;
  }
  return lower ? 1 : 0;
}

Fixed128 ClearBelow(Fixed128 a, int bit) {
  if (bit >= 64) {
    a.lo = 0;
    if (bit >= 128) a.hi = 0;
    else if (bit > 64) a.hi &= ~((1ULL << (bit - 64)) - 1);
  } else if (bit > 0) {
    a.lo &= ~((1ULL << bit) - 1);
  }
  return a;
}

Fixed128 PowerOfTwo(int bit) {
  return bit >= 64 ? Fixed128{1ULL << (bit - 64), 0} : Fixed128{0, 1ULL << bit};
}

Fixed128 ShiftLeft(Fixed128 a, int n) {
  if (n >= 64) return Fixed128{a.lo << (n - 64), 0};
  if (n == 0) return a;
  return Fixed128{a.hi << n | a.lo >> (64 - n), a.lo << n};
}

Fixed128 ShiftRight(Fixed128 a, int n) {
  if (n >= 64) return Fixed128{0, a.hi >> (n - 64)};
  if (n == 0) return a;
  return Fixed128{a.hi >> n, a.lo >> n | a.hi << (64 - n)};
}

// (a x b) / 2^63 for a, b of at most 2^64 - 1, truncated.
uint64_t MulQ63(uint64_t a, uint64_t b) {
  uint64_t ah = a >> 32, al = uint32_t(a), bh = b >> 32, bl = uint32_t(b);
  uint64_t low = al * bl;
  uint64_t cross1 = ah * bl;
  uint64_t cross2 = al * bh;
  uint64_t middle = cross1 + cross2;
  uint64_t carry = middle < cross1 ? 1ULL << 32 : 0;
  uint64_t middle_low = middle + (low >> 32);
  if (middle_low < middle) carry += 1ULL << 32;
  uint64_t high = ah * bh + (middle_low >> 32) + carry;
  uint64_t bottom = middle_low << 32 | uint32_t(low);
  return high << 1 | bottom >> 63;
}

// sin z and cos z for 0 <= z <= pi/4, z and the results in units of 2^-63.
uint64_t SineSeries(uint64_t z) {
  uint64_t z2 = MulQ63(z, z);
  uint64_t acc = kCoefficients.sine[kTaylorTerms - 1];
  for (int k = kTaylorTerms - 2; k >= 0; --k) acc = kCoefficients.sine[k] - MulQ63(z2, acc);
  return MulQ63(z, acc);
}

uint64_t CosineSeries(uint64_t z) {
  uint64_t z2 = MulQ63(z, z);
  uint64_t acc = kCoefficients.cosine[kTaylorTerms - 1];
  for (int k = kTaylorTerms - 2; k >= 0; --k) acc = kCoefficients.cosine[k] - MulQ63(z2, acc);
  return acc;
}

uint64_t ToQ63(Fixed128 a) { return a.hi << 3 | a.lo >> 61; }  // a < 2

}  // namespace

Fixed128 FixedAdd(Fixed128 a, Fixed128 b) {
  Fixed128 r{a.hi + b.hi, a.lo + b.lo};
  if (r.lo < a.lo) ++r.hi;
  return r;
}

Fixed128 FixedSub(Fixed128 a, Fixed128 b) {
  Fixed128 r{a.hi - b.hi, a.lo - b.lo};
  if (a.lo < b.lo) --r.hi;
  return r;
}

bool FixedLess(Fixed128 a, Fixed128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }
bool FixedIsZero(Fixed128 a) { return a.hi == 0 && a.lo == 0; }

Fixed128 RoundToSignificantBits(Fixed128 a, int bits, Tie tie) {
  int top = HighestBit(a);
  int cut = top - bits + 1;  // the lowest bit kept
  if (cut <= 0) return a;
  int against_half = CompareRemainderWithHalf(a, cut);
  bool up = against_half > 0 ||
            (against_half == 0 && (tie == Tie::kAwayFromZero || TestBit(a, cut)));
  Fixed128 r = ClearBelow(a, cut);
  return up ? FixedAdd(r, PowerOfTwo(cut)) : r;
}

namespace {
constexpr int kReal48Bias = 129;
constexpr int kReal48FractionBits = 39;
constexpr int kReal48SignificantBits = kReal48FractionBits + 1;
// Exponent byte e of a value whose top bit stands at fixed bit p: e = p + this.
constexpr int kReal48ExponentOffset = kReal48Bias - kFixedFractionBits;
}  // namespace

Fixed128 Real48ToFixed(Real48 r) {
  if (r.bytes[0] == 0) return Fixed128{0, 0};
  uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = fraction << 8 | r.bytes[i];
  fraction &= (1ULL << kReal48FractionBits) - 1;
  uint64_t significand = 1ULL << kReal48FractionBits | fraction;
  int shift = r.bytes[0] - kReal48ExponentOffset - kReal48FractionBits;
  Fixed128 value{0, significand};
  return shift >= 0 ? ShiftLeft(value, shift) : ShiftRight(value, -shift);
}

Real48 FixedToReal48(Fixed128 a) {
  Real48 r{};
  Fixed128 rounded = RoundToSignificantBits(a, kReal48SignificantBits, Tie::kAwayFromZero);
  int top = HighestBit(rounded);
  if (top < 0) return r;
  int shift = top - kReal48FractionBits;
  uint64_t significand = (shift >= 0 ? ShiftRight(rounded, shift) : ShiftLeft(rounded, -shift)).lo;
  r.bytes[0] = uint8_t(top + kReal48ExponentOffset);
  for (int i = 1; i <= 5; ++i) {
    r.bytes[i] = uint8_t(significand);
    significand >>= 8;
  }
  r.bytes[5] &= 0x7F;  // positive
  return r;
}

Sine SineOf(Fixed128 x) {
  int quadrant = 0;
  while (!FixedLess(x, kHalfPi)) {
    x = FixedSub(x, kHalfPi);
    ++quadrant;
  }
  // x now in [0, pi/2): sin x or cos x, from whichever series converges faster.
  bool upper = FixedLess(kQuarterPi, x);
  uint64_t z = ToQ63(upper ? FixedSub(kHalfPi, x) : x);
  bool want_cosine = quadrant % 2 == 1;
  uint64_t m = (want_cosine != upper) ? CosineSeries(z) : SineSeries(z);
  return Sine{m, quadrant % 4 >= 2 && m != 0};
}

int32_t RoundScaledSine(Sine s, uint32_t multiplier, int shift) {
  // s.magnitude x multiplier as high:low = t x 2^32 + low32, then split at shift.
  uint64_t low = uint32_t(s.magnitude) * uint64_t(multiplier);
  uint64_t t = (s.magnitude >> 32) * multiplier + (low >> 32);
  int high_shift = shift - 32;
  uint64_t whole = t >> high_shift;
  uint64_t remainder = (t & ((1ULL << high_shift) - 1)) << 32 | uint32_t(low);
  uint64_t half = 1ULL << (shift - 1);
  if (remainder > half || (remainder == half && (whole & 1))) ++whole;
  return s.negative ? -int32_t(whole) : int32_t(whole);
}

Fixed128 FullTurnFraction(uint16_t i, uint16_t n) {
  // 2 pi / n by long division in 16-bit steps, then times i.
  uint16_t digits[8];
  for (int k = 0; k < 4; ++k) {
    digits[k] = uint16_t(kTwoPi64.hi >> (48 - 16 * k));
    digits[4 + k] = uint16_t(kTwoPi64.lo >> (48 - 16 * k));
  }
  uint32_t remainder = 0;
  Fixed128 quotient{0, 0};
  for (int k = 0; k < 8; ++k) {
    uint32_t dividend = remainder << 16 | digits[k];
    uint64_t digit = dividend / n;
    remainder = dividend % n;
    if (k < 4) quotient.hi |= digit << (48 - 16 * k);
    else quotient.lo |= digit << (48 - 16 * (k - 4));
  }
  Fixed128 product{0, 0};
  for (uint16_t bit = 0x8000; bit; bit >>= 1) {
    product = FixedAdd(product, product);
    if (i & bit) product = FixedAdd(product, quotient);
  }
  return product;
}
