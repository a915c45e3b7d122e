// The machine operations the intro uses, written once over the primitives. Each
// says who calls it and what it gives back. Those that the timer phases call run
// inside the timer interrupt, entered with interrupts disabled: none of them waits
// for an interrupt.
#pragma once
#include <stdint.h>

#include "machine/primitives.h"

// Video ------------------------------------------------------------------------

// BIOS mode set (13h: 320x200x256, 03h: 80x25 text): clears the screen and loads the
// mode's default palette. Start-up and shutdown.
void SetVideoMode(uint8_t mode);
// Loads count DAC entries from first on, three 6-bit components each. Start-up.
void SetDacColours(uint8_t first, const uint8_t* components, uint16_t count);
// The two halves of a DAC write, for callers that wait between them (the raster
// phase): the entry to write next, then components; the DAC moves on to the next
// entry after every third component.
void SelectDacEntry(uint8_t entry);
void WriteDacComponent(uint8_t component);
void WriteDacColour(const uint8_t* rgb);
// Input status register 1: kStatusVerticalRetrace, kStatusDisplayDisabled. Timer
// phases.
uint8_t ReadInputStatus();

// Timer ------------------------------------------------------------------------

// Channel 0, mode 3, low then high byte; 0 stands for 65536. The new count runs
// from the high byte. Timer phases, shutdown.
void ProgramTimer0(uint16_t count);
// True when the timer has raised IRQ 0 since it was last taken, by the interrupt
// controller's request register. Timer phases.
bool IsTimerInterruptRequested();
// The handler on vector 08h, through DOS. Start-up.
FarAddress ReadTimerVector();
// Puts a handler on vector 08h: one store into the vector table with interrupts
// off, so that it is safe inside the timer interrupt while the main flow may be
// inside DOS. Start-up, timer phases, shutdown.
void SetTimerVector(FarAddress handler);
// The real-time clock's time and date, read until two readings agree: the BIOS
// reads the clock register by register, and a reading that straddles the change
// of a minute or a day comes back torn. False when the clock does not run.
// Shutdown, and the DOS test tools.
struct ClockReading {
  uint32_t seconds;  // after midnight
  uint16_t year;
  uint8_t month, day;
};
bool ReadRealTimeClock(ClockReading& reading);
// Sets the BIOS time of day and DOS's date from the real-time clock: the fast timer
// rate has left the time behind, and setting the time clears the BIOS's midnight
// flag, through which DOS would have learnt of a new day. Shutdown.
void ResyncTimeOfDay();

// Keyboard and console -----------------------------------------------------------

// True when a key waits; the key stays in the buffer. Timer phases.
bool IsKeyWaiting();
// Takes the next key, waiting for one if none is there; returns its character.
// Shutdown.
uint8_t TakeKey();
// Writes text at the cursor in the attribute the screen had when the program
// started, then a line break; nullptr writes only the line break. Start-up,
// shutdown.
void WriteConsoleLine(const char* text);
// Blanks the 80x25 screen in that attribute and puts the cursor top left.
// Shutdown.
void ClearTextScreen();

// The machine ------------------------------------------------------------------------

// True on an 80386 or later. Start-up.
bool HasProcessor386();
// True when the display is a VGA, by the BIOS's display combination code. Start-up.
bool HasVga();
// What a machine that cannot run the program is told, on the standard output, and
// the exit code then. The DOS start-up stub prints the same for a processor that
// cannot run the C++ code at all.
extern "C" {
extern const char MachineNeededLine[];
extern const uint8_t MachineUnfitExitCode;
}

// Any service ---------------------------------------------------------------------

// A software interrupt (INT 10h, 16h, 1Ah, 21h) with AX to DX set; returns the
// registers and flags it leaves. The services below, and the DOS test tools.
Registers CallService(uint8_t vector, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0);
// Any interrupt vector: read through DOS; written with one store into the vector
// table with interrupts off. The timer's vector above, and the DOS test tools.
FarAddress ReadVector(uint8_t vector);
void WriteVector(uint8_t vector, FarAddress handler);

// Text and a line break (CR LF) to the standard output, through DOS. Start-up.
void WriteStandardOutputLine(const char* text);

// Memory and process ---------------------------------------------------------------

// A block of bytes (below 64 KiB) from the memory beyond the program, at offset 0
// of the segment returned; not cleared. When memory is lacking it does not return:
// "Runtime error 203 at SSSS:OOOO." goes to the standard output and the program
// ends with exit code 203. Start-up.
constexpr uint8_t kRuntimeErrorOutOfMemory = 203;
uint16_t AllocateBlock(uint16_t bytes);
// Ends the program with an exit code; does not return. Shutdown, AllocateBlock.
[[noreturn]] void ExitProgram(uint8_t code);
