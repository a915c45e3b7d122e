// What the small DOS tools of the tests share: the command line, decimal numbers
// and files, all through the intro's own primitives and machine services.
#pragma once
#include <stdint.h>

#include "machine/hardware.h"
#include "machine/machine_services.h"
#include "machine/primitives.h"

extern "C" uint16_t ProgramPsp;

constexpr uint16_t kPspCommandLength = 0x80;
constexpr uint16_t kPspCommandText = 0x81;

// The n-th whitespace-separated word of the command line as a number in base, or
// fallback when there is no such word.
inline uint32_t CommandLineNumber(int n, uint32_t base, uint32_t fallback) {
  LoadFarSlot(kSourceSlot, ProgramPsp);
  uint8_t length = FarRead8(kSourceSlot, kPspCommandLength);
  int word = -1;
  bool in_word = false, found = false;
  uint32_t value = 0;
  for (uint16_t i = 0; i < length; ++i) {
    uint8_t c = FarRead8(kSourceSlot, kPspCommandText + i);
    bool space = c == ' ' || c == '\t' || c == '\r';
    if (!space) {
      if (!in_word) ++word;
      if (word == n) {
        value = value * base + (c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0');
        found = true;
      }
    }
    in_word = !space;
  }
  return found ? value : fallback;
}

inline Registers Dos(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  return CallService(kDosServices, ax, bx, cx, dx);
}

inline uint16_t Near(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }

// Writes a file in the current folder; the name and the bytes are near data.
inline void WriteWholeFile(const char* name, const void* data, uint16_t length) {
  Registers created = Dos(ServiceAx(kDosCreateFile), 0, 0, Near(name));
  if (created.flags & kFlagCarry) return;
  Dos(ServiceAx(kDosWriteFile), created.ax, length, Near(data));
  Dos(ServiceAx(kDosCloseFile), created.ax);
}

// Appends value in decimal and a space to text at position at; returns the new end.
inline uint16_t AppendDecimal(char* text, uint16_t at, uint32_t value) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = char('0' + value % 10);
    value /= 10;
  } while (value);
  while (n) text[at++] = digits[--n];
  text[at++] = ' ';
  return at;
}
