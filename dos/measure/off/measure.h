// The shipped DOTWAVE.EXE measures nothing.
#pragma once

constexpr bool kMeasuring = false;
