/*
 * Keeps the request, in-service and mask registers as bytes with bit n for IRQ n, where a lower
 * number has priority: Raise sets a request, Acknowledge moves it into service, and an
 * end-of-interrupt write takes it out.
 */
#include "pc/pic.h"

#include "machine/hardware.h"

namespace pc {

int Pic::Deliverable() const {
  uint8_t pending = requested_ & uint8_t(~mask_);
  // With IRQ 1 in service, IRQ 0 still gets through, but IRQ 1 to 7 wait.
  for (int irq = 0; irq < 8; ++irq) {
    uint8_t bit = uint8_t(1 << irq);
    if (in_service_ & bit) return -1;  // this or a higher priority is being served
    if (pending & bit) return irq;
  }
  return -1;
}

void Pic::Acknowledge(int irq) {
  requested_ &= uint8_t(~(1 << irq));
  in_service_ |= uint8_t(1 << irq);
}

void Pic::Write(uint16_t port, uint8_t value) {
  if (port == kPicMask) {
    mask_ = value;
  } else if (port == kPicCommand && (value == kPicReadRequests || value == kPicReadInService)) {
    reads_in_service_ = value == kPicReadInService;
  } else if (port == kPicCommand && value == kPicEndOfInterrupt) {
    for (int irq = 0; irq < 8; ++irq) {
      if (in_service_ & (1 << irq)) {
        in_service_ &= uint8_t(~(1 << irq));
        break;
      }
    }
  }
}

uint8_t Pic::Read(uint16_t port) const {
  if (port == kPicMask) return mask_;
  return reads_in_service_ ? in_service_ : requested_;
}

}  // namespace pc
