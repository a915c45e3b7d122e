// A test affordance: the wave motion stepped pass by pass outside any machine, its
// values printed one line a pass, for comparing against a reference computation.
#pragma once
#include <stdint.h>

// Prints "pass RasterStartCount ScrollerRowOffset WaveAngle" for passes 1..passes.
void TracePasses(uint64_t passes);
