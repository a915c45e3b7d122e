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
// A DAC component (0..63) as 8 bits, its top bits repeated below.
constexpr uint8_t DacTo8Bits(uint8_t v) { return uint8_t(v << 2 | v >> 4); }
constexpr unsigned kScreenWidth = 320;
constexpr unsigned kScreenHeight = 200;
constexpr unsigned kScreenBytes = kScreenWidth * kScreenHeight;
// A monitor shows the 320 x 200 screen 4:3, its pixels taller than wide.
constexpr unsigned kScreenAspectWidth = 4, kScreenAspectHeight = 3;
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
constexpr uint8_t kPicReadRequests = 0x0A;   // OCW3: port 20h reads the request register
constexpr uint8_t kPicReadInService = 0x0B;  // OCW3: port 20h reads the in-service register
constexpr uint8_t kTimerIrqBit = 0x01;       // IRQ 0

// 8042 keyboard controller: its data port keeps the last scan code it sent, the
// top bit set for a key let go.
constexpr uint16_t kKeyboardDataPort = 0x60;
constexpr uint8_t kScanCodeLetGo = 0x80;
constexpr uint8_t kNoScanCodeYet = 0x00;  // no key since the PC started

// Real-time clock (CMOS): a register's index, then its value
constexpr uint16_t kRtcIndexPort = 0x70;
constexpr uint16_t kRtcDataPort = 0x71;

// Interrupt vectors
constexpr uint8_t kTimerVector = 0x08;  // IRQ 0
constexpr uint8_t kVideoServices = 0x10;
constexpr uint8_t kKeyboardServices = 0x16;
constexpr uint8_t kClockServices = 0x1A;
constexpr uint8_t kUserTimerTick = 0x1C;  // called by the BIOS timer handler on every tick
constexpr uint8_t kDosServices = 0x21;

// BIOS and DOS services: the function number goes in AH, a sub-function or a
// small argument in AL.
constexpr uint16_t ServiceAx(uint8_t function, uint8_t al = 0) { return uint16_t(function << 8 | al); }
constexpr uint8_t ServiceFunction(uint16_t ax) { return uint8_t(ax >> 8); }
// INT 10h
constexpr uint8_t kVideoSetMode = 0x00;             // AL mode
constexpr uint8_t kVideoModeKeepsMemory = 0x80;     // set in AL: the screen is not cleared
constexpr uint8_t kVideoSetCursor = 0x02;           // DH row, DL column
constexpr uint8_t kVideoReadCursor = 0x03;          // DH row, DL column
constexpr uint8_t kVideoScrollUp = 0x06;            // AL lines (0 clears), BH attribute, CX to DX
constexpr uint8_t kVideoReadCell = 0x08;            // AL character, AH attribute at the cursor
constexpr uint8_t kVideoWriteCell = 0x09;           // AL CX times in attribute BL, cursor unmoved
constexpr uint8_t kVideoTeletype = 0x0E;            // AL at the cursor, which moves on
constexpr uint8_t kVideoReadMode = 0x0F;            // AL mode, AH columns
constexpr uint8_t kVideoDisplayCombination = 0x1A;  // AL 00h: BL the active display, BH the other
constexpr uint8_t kDisplayCombinationRead = 0x00;
constexpr uint8_t kDisplayCombinationSupported = 0x1A;  // AL on return when the BIOS knows it
constexpr uint8_t kDisplayVgaMonochrome = 0x07;
constexpr uint8_t kDisplayVgaColour = 0x08;
// INT 16h
constexpr uint8_t kKeyboardRead = 0x00;             // waits; AX the key
constexpr uint8_t kKeyboardStatus = 0x01;           // zero flag clear: AX the key waiting
constexpr uint8_t kKeyboardWrite = 0x05;            // CX into the buffer
constexpr uint8_t kKeyboardReadExtended = 0x10;
constexpr uint8_t kKeyboardStatusExtended = 0x11;
// INT 1Ah
constexpr uint8_t kClockReadTicks = 0x00;           // CX:DX ticks, AL the midnight flag
constexpr uint8_t kClockSetTicks = 0x01;            // CX:DX ticks; clears the midnight flag
constexpr uint8_t kClockReadRtcTime = 0x02;         // CH hours, CL minutes, DH seconds, BCD
constexpr uint8_t kClockReadRtcDate = 0x04;         // CH century, CL year, DH month, DL day, BCD
// INT 21h
constexpr uint8_t kDosWriteCharacter = 0x02;        // DL to the standard output
constexpr uint8_t kDosGetDate = 0x2A;               // CX year, DH month, DL day, AL weekday
constexpr uint8_t kDosSetDate = 0x2B;               // CX year, DH month, DL day; AL 0 or FFh
constexpr uint8_t kDosGetTime = 0x2C;               // CH hours, CL minutes, DH seconds, DL 1/100
constexpr uint8_t kDosStayResident = 0x31;          // DX paragraphs kept
constexpr uint8_t kDosGetVector = 0x35;             // AL vector; ES:BX the handler
constexpr uint8_t kDosCreateFile = 0x3C;            // DS:DX name; AX the handle
constexpr uint8_t kDosCloseFile = 0x3E;             // BX handle
constexpr uint8_t kDosWriteFile = 0x40;             // BX handle, CX bytes from DS:DX
constexpr uint8_t kDosAllocate = 0x48;              // BX paragraphs; AX the segment
constexpr uint8_t kDosExit = 0x4C;                  // AL exit code

// BIOS data area (segment 0040h)
constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kBdaKeyboardHead = 0x1A;
constexpr uint16_t kBdaKeyboardTail = 0x1C;
constexpr uint16_t kBdaKeyboardBuffer = 0x1E;     // 16 words, up to 0x3D
constexpr uint16_t kBdaKeyboardBufferEnd = 0x3E;
// The buffer is a ring of words: the slot after slot, as head and tail move on.
constexpr uint16_t NextKeyboardSlot(uint16_t slot) {
  return uint16_t(slot + 2 == kBdaKeyboardBufferEnd ? kBdaKeyboardBuffer : slot + 2);
}
constexpr uint16_t kBdaVideoMode = 0x49;
constexpr uint16_t kBdaCursorColumn = 0x50;       // page 0's cursor
constexpr uint16_t kBdaCursorRow = 0x51;
constexpr uint16_t kBdaTimerTicks = 0x6C;         // dword
constexpr uint16_t kBdaMidnightFlag = 0x70;
constexpr uint32_t kTimerTicksPerDay = 0x1800B0;

// BIOS timer ticks (one per 65536 timer counts) for a time of day in seconds:
// seconds x 1193182 / 65536, split so that a day's seconds fit in 32 bits.
constexpr uint32_t TimerTicksForSeconds(uint32_t seconds) {
  constexpr uint32_t kWholeTicksPerSecond = kPitInputHz >> 16;
  constexpr uint32_t kTickFraction = kPitInputHz & 0xFFFF;
  return seconds * kWholeTicksPerSecond + ((seconds * kTickFraction) >> 16);
}

// Real-time clock: times are binary-coded decimal, one digit a nibble.
constexpr uint8_t FromBcd(uint8_t bcd) { return uint8_t((bcd >> 4) * 10 + (bcd & 0xF)); }
constexpr uint8_t ToBcd(uint8_t value) { return uint8_t((value / 10) << 4 | value % 10); }

// Memory: DOS hands out memory, and an EXE is laid out, in paragraphs.
constexpr uint16_t kParagraphBytes = 16;
constexpr uint32_t ParagraphsFor(uint32_t bytes) { return (bytes + kParagraphBytes - 1) / kParagraphBytes; }
// DOS puts each program's PSP, 256 bytes, in front of it.
constexpr uint16_t kPspParagraphs = 0x10;
// An EXE's MZ header counts the file in pages of this many bytes.
constexpr unsigned kExePageBytes = 512;

// Keys as the BIOS keyboard services report them: scan code in the high byte,
// character in the low.
constexpr uint16_t kEscKey = 0x011B;

// Processor flags
constexpr uint16_t kFlagCarry = 0x0001;
constexpr uint16_t kFlagZero = 0x0040;
constexpr uint16_t kFlagInterrupt = 0x0200;
