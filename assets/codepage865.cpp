#include "assets/codepage865.h"

#include "assets/text_source.h"

std::string Cp865ToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) AppendUtf8(out, Cp865Character(uint8_t(c)));
  return out;
}
