// DOTWAVE.EXE's entry from the start-up code.
#include "engine/intro.h"

extern "C" void DosMain() { IntroMain(); }
