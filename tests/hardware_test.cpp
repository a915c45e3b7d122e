// The conversions that machine/hardware.h gives the intro, the simulated PC and the
// DOS tools: each against the plain arithmetic it stands for.
#include <gtest/gtest.h>

#include "machine/hardware.h"
#include "pc/rtc.h"

TEST(Hardware, TimerTicksForEverySecondOfADayAreTheWholeTicksElapsed) {
  // The split 32-bit form against the product in 64 bits.
  for (uint32_t s = 0; s < pc::kSecondsPerDay; ++s)
    ASSERT_EQ(TimerTicksForSeconds(s), uint32_t(uint64_t(s) * kPitInputHz / 65536)) << s << " s";
  EXPECT_LT(TimerTicksForSeconds(pc::kSecondsPerDay - 1), kTimerTicksPerDay);
}

TEST(Hardware, BcdHoldsOneDecimalDigitANibble) {
  for (uint8_t v = 0; v < 100; ++v) {
    // For example 59 becomes 0x59, 5 in the high nibble and 9 in the low; 99 is the most two
    // digits hold.
    uint8_t bcd = ToBcd(v);
    EXPECT_EQ(bcd >> 4, v / 10) << int(v);
    EXPECT_EQ(bcd & 0xF, v % 10) << int(v);
    EXPECT_EQ(FromBcd(bcd), v) << int(v);
  }
}

TEST(Hardware, ParagraphsRoundUp) {
  struct Case {
    uint32_t bytes, paragraphs;
  } cases[] = {{0, 0}, {1, 1}, {16, 1}, {17, 2}, {7744, 484}, {64000, 4000}, {64001, 4001}};
  for (const Case& c : cases) EXPECT_EQ(ParagraphsFor(c.bytes), c.paragraphs) << c.bytes;
}

TEST(Hardware, DacComponentsSpanTheWhole8BitRange) {
  EXPECT_EQ(DacTo8Bits(0), 0);
  EXPECT_EQ(DacTo8Bits(63), 255);
  // A strict rise means no two DAC levels merge. Together with the ends it rules out a plain shift
  // by 2, which would stop at 252.
  for (uint8_t v = 1; v < 64; ++v) EXPECT_GT(DacTo8Bits(v), DacTo8Bits(uint8_t(v - 1))) << int(v);
}

TEST(Hardware, KeyboardSlotsRunRoundTheBuffer) {
  int slots = 0;
  uint16_t slot = kBdaKeyboardBuffer;
  // The limit of 100 ends the loop if the slots never come back to the start.
  do {
    EXPECT_GE(slot, kBdaKeyboardBuffer);
    EXPECT_LT(slot, kBdaKeyboardBufferEnd);
    slot = NextKeyboardSlot(slot);
    ++slots;
  } while (slot != kBdaKeyboardBuffer && slots < 100);
  EXPECT_EQ(slots, 16) << "sixteen words";
}

TEST(Hardware, ServiceFunctionIsAh) {
  // The function goes in the high byte and the argument in the low one: 203 is 0xCB.
  EXPECT_EQ(ServiceAx(kDosExit, 203), 0x4CCB);
  EXPECT_EQ(ServiceFunction(ServiceAx(kDosGetVector, kTimerVector)), kDosGetVector);
}
