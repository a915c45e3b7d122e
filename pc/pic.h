// The 8259 interrupt controller, as far as the PC's master controller matters here:
// an edge on an IRQ line sets its request bit; the processor is offered the highest
// unmasked request while nothing of equal or higher priority is in service; the
// end-of-interrupt command clears the highest in-service bit; port 20h reads the
// request or the in-service register, as the last read command chose (request after
// power-on).
#pragma once
#include <stdint.h>

#include "machine/hardware.h"

namespace pc {

class Pic {
 public:
  static bool Decodes(uint16_t port) { return port == kPicCommand || port == kPicMask; }
  void Reset() {
    requested_ = in_service_ = mask_ = 0;
    reads_in_service_ = false;
  }
  void Raise(int irq) { requested_ |= uint8_t(1 << irq); }
  // The IRQ the processor would be offered now, or -1.
  int Deliverable() const;
  void Acknowledge(int irq);
  void Write(uint16_t port, uint8_t value);
  uint8_t Read(uint16_t port) const;


 private:
  uint8_t requested_ = 0;
  uint8_t in_service_ = 0;
  uint8_t mask_ = 0;
  bool reads_in_service_ = false;
};

}  // namespace pc
