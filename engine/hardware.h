// Port numbers, register bits, vectors and BIOS data locations of the PC that the
// intro drives. The DOS build and the simulated PC share these, so that both sides
// always talk about the same register.
#pragma once
#include <stdint.h>

// VGA
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint16_t kInputStatus1 = 0x3DA;
constexpr uint8_t kStatusDisplayDisabled = 0x01;  // horizontal or vertical blanking
constexpr uint8_t kStatusVerticalRetrace = 0x08;
constexpr uint16_t kGraphicsSegment = 0xA000;  // mode 13h video memory
constexpr uint16_t kTextSegment = 0xB800;      // 80x25 colour text
constexpr uint8_t kModeGraphics320x200 = 0x13;
constexpr uint8_t kModeText80x25 = 0x03;
constexpr unsigned kScreenWidth = 320;
constexpr unsigned kScreenHeight = 200;
constexpr unsigned kScreenBytes = kScreenWidth * kScreenHeight;
constexpr unsigned kTextColumns = 80;
constexpr unsigned kTextRows = 25;

// 8253/8254 programmable interval timer
constexpr uint16_t kPitChannel0 = 0x40;
constexpr uint16_t kPitControl = 0x43;
// Channel 0, low byte then high byte, mode 3 (square wave), binary count.
constexpr uint8_t kPitChannel0Mode3 = 0x36;
constexpr uint32_t kPitInputHz = 1193182;
// Channel 2, which the speaker gate at port 61h starts; the benchmarks time with it.
constexpr uint16_t kPitChannel2 = 0x42;
constexpr uint8_t kPitChannel2Mode2 = 0xB4;  // low then high byte, rate generator
constexpr uint8_t kPitLatchChannel2 = 0x80;
constexpr uint16_t kSystemControlPort = 0x61;
constexpr uint8_t kSpeakerGate = 0x01;        // channel 2 counts
constexpr uint8_t kSpeakerData = 0x02;        // channel 2 drives the speaker

// 8259 interrupt controller
constexpr uint16_t kPicCommand = 0x20;
constexpr uint16_t kPicMask = 0x21;
constexpr uint8_t kPicEndOfInterrupt = 0x20;

// Real-time clock (CMOS): a register's index, then its value
constexpr uint16_t kRtcIndexPort = 0x70;
constexpr uint16_t kRtcDataPort = 0x71;

// Interrupt vectors
constexpr uint8_t kTimerVector = 0x08;  // IRQ 0
constexpr uint8_t kVideoServices = 0x10;
constexpr uint8_t kKeyboardServices = 0x16;
constexpr uint8_t kClockServices = 0x1A;
constexpr uint8_t kDosServices = 0x21;

// Service functions (AH) that the machine check and the clock resync call
constexpr uint8_t kVideoDisplayCombination = 0x1A;  // INT 10h, AL = 00h: read the code
constexpr uint8_t kDisplayCombinationSupported = 0x1A;  // AL on return when the BIOS knows it
constexpr uint8_t kDisplayVgaMonochrome = 0x07;      // BL: the active display
constexpr uint8_t kDisplayVgaColour = 0x08;
constexpr uint8_t kClockReadTicks = 0x00;  // INT 1Ah: CX:DX ticks, AL the midnight flag (cleared)
constexpr uint8_t kClockSetTicks = 0x01;   // INT 1Ah: CX:DX ticks; clears the midnight flag
constexpr uint8_t kClockReadTime = 0x02;   // INT 1Ah: CH hours, CL minutes, DH seconds, BCD
constexpr uint8_t kClockReadDate = 0x04;   // INT 1Ah: CH century, CL year, DH month, DL day, BCD
constexpr uint8_t kDosWriteCharacter = 0x02;  // INT 21h: DL to the standard output
constexpr uint8_t kDosGetDate = 0x2A;      // INT 21h: CX year, DH month, DL day, AL weekday
constexpr uint8_t kDosSetDate = 0x2B;      // INT 21h: CX year, DH month, DL day; AL 0 or FFh
constexpr uint8_t kDosGetTime = 0x2C;      // INT 21h: CH hours, CL minutes, DH seconds, DL 1/100

// BIOS data area (segment 0040h)
constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kBdaKeyboardHead = 0x1A;
constexpr uint16_t kBdaKeyboardTail = 0x1C;
constexpr uint16_t kBdaKeyboardBuffer = 0x1E;     // 16 words, up to 0x3D
constexpr uint16_t kBdaKeyboardBufferEnd = 0x3E;
constexpr uint16_t kBdaVideoMode = 0x49;
constexpr uint16_t kBdaCursorPosition = 0x50;     // page 0: column, row
constexpr uint16_t kBdaTimerTicks = 0x6C;         // dword
constexpr uint16_t kBdaMidnightFlag = 0x70;
constexpr uint32_t kTimerTicksPerDay = 0x1800B0;

// Processor flags
constexpr uint16_t kFlagCarry = 0x0001;
constexpr uint16_t kFlagZero = 0x0040;
constexpr uint16_t kFlagInterrupt = 0x0200;
