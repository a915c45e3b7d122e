// The parts of the real-mode runtime that are not inline: software interrupts by
// vector, the interrupt entry table, where the embedded assets lie, and the memory
// routines the compiler may call.
#include <stddef.h>

#include "dos/exe_layout.h"
#include "engine/intro.h"
#include "machine/hardware.h"
#include "machine/primitives.h"

extern "C" {
void InterruptStub0();
void InterruptStub1();
InterruptBody InterruptBodies[2];
}

namespace {
static_assert(kExeBlockCount == kEmbeddedBlocks);

// The measuring build enters each body through a counter.
InterruptBody MeasuredBodies[2];
uint32_t MeasuredEntries[2];
template <int kEntry>
void CountedBody() {
  ++MeasuredEntries[kEntry];
  MeasuredBodies[kEntry]();
}
constexpr InterruptBody kCountedBodies[2] = {CountedBody<0>, CountedBody<1>};

void Teletype(const char* text) {
  for (; *text; ++text) {
    Registers r{};
    r.ax = ServiceAx(kVideoTeletype, uint8_t(*text));
    Interrupt<kVideoServices>(r);
  }
}

void TeletypeNumber(uint32_t value) {
  char digits[11];
  int n = 10;
  digits[n] = 0;
  do {
    digits[--n] = char('0' + value % 10);
    value /= 10;
  } while (value);
  Teletype(digits + n);
}

// On the text screen after the credits: the first entry installed is the frame
// phase's.
void ReportMeasurements() {
  Teletype("frame phases ");
  TeletypeNumber(MeasuredEntries[0]);
  Teletype(" passes ");
  TeletypeNumber(PassCount);
  Teletype("\r\n");
}
}  // namespace

void CallInterrupt(uint8_t vector, Registers& r) {
  switch (vector) {
    case kVideoServices: Interrupt<kVideoServices>(r); break;
    case kKeyboardServices: Interrupt<kKeyboardServices>(r); break;
    case kClockServices: Interrupt<kClockServices>(r); break;
    case kDosServices:
      if (kMeasuring && ServiceFunction(r.ax) == kDosExit) ReportMeasurements();
      Interrupt<kDosServices>(r);
      break;
    default: break;
  }
}

FarAddress InterruptEntry(InterruptBody body) {
  static void (*const stubs[2])() = {InterruptStub0, InterruptStub1};
  InterruptBody* bodies = kMeasuring ? MeasuredBodies : InterruptBodies;
  for (int i = 0; i < 2; ++i) {
    if (bodies[i] == nullptr) {
      bodies[i] = body;
      if (kMeasuring) InterruptBodies[i] = kCountedBodies[i];
    }
    if (bodies[i] == body)
      return FarAddress{uint16_t(reinterpret_cast<uintptr_t>(stubs[i])), CodeSegment()};
  }
  return FarAddress{0, 0};
}

uint16_t EmbeddedBlockSegment(EmbeddedBlock block) {
  return uint16_t(CodeSegment() - ExeBlockParagraph(kExeBlockCount) + ExeBlockParagraph(block));
}

extern "C" {
void* memcpy(void* to, const void* from, size_t n) {
  auto* d = static_cast<uint8_t*>(to);
  auto* s = static_cast<const uint8_t*>(from);
  while (n--) *d++ = *s++;
  return to;
}
void* memmove(void* to, const void* from, size_t n) {
  auto* d = static_cast<uint8_t*>(to);
  auto* s = static_cast<const uint8_t*>(from);
  if (d < s) {
    while (n--) *d++ = *s++;
  } else {
    while (n--) d[n] = s[n];
  }
  return to;
}
void* memset(void* to, int value, size_t n) {
  auto* d = static_cast<uint8_t*>(to);
  while (n--) *d++ = uint8_t(value);
  return to;
}
}
