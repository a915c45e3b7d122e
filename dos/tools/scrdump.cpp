// SCRDUMP: writes the 80x25 text screen (characters and attributes) and the cursor
// (column, row) to SCREEN.BIN.
#include "dos/tools/tool_support.h"

namespace {
constexpr uint16_t kScreenCells = kTextColumns * kTextRows;
uint8_t Dump[kScreenCells * 2 + 2];
const char kName[] = "SCREEN.BIN";
}  // namespace

extern "C" void DosMain() {
  LoadFarSlot(kSourceSlot, kTextSegment);
  for (uint16_t i = 0; i < kScreenCells * 2; ++i) Dump[i] = FarRead8(kSourceSlot, i);
  LoadFarSlot(kSourceSlot, kBiosDataSegment);
  Dump[kScreenCells * 2] = FarRead8(kSourceSlot, kBdaCursorColumn);
  Dump[kScreenCells * 2 + 1] = FarRead8(kSourceSlot, kBdaCursorRow);
  WriteWholeFile(kName, Dump, sizeof Dump);
  Dos(ServiceAx(kDosExit));
}
