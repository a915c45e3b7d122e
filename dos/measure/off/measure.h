// The shipped DOTWAVE.EXE measures nothing.
#pragma once
#include <stdint.h>

constexpr bool kMeasuring = false;
inline void CountBlockCopy(uint16_t) {}
