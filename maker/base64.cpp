#include "maker/base64.h"

#include <stdint.h>

#include <algorithm>

namespace {

// Three bytes (24 bits) become four letters of six bits each; a last group of
// one or two bytes is padded to four letters with "=".
constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kBase64Padding = '=';
constexpr unsigned kBase64GroupBytes = 3, kBase64GroupLetters = 4, kBase64LetterBits = 6;
constexpr uint32_t kBase64LetterMask = (1u << kBase64LetterBits) - 1;
constexpr unsigned kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;

}  // namespace

std::string Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + kBase64GroupBytes - 1) / kBase64GroupBytes * kBase64GroupLetters);
  for (size_t at = 0; at < bytes.size(); at += kBase64GroupBytes) {
    size_t count = std::min<size_t>(kBase64GroupBytes, bytes.size() - at);
    uint32_t group = 0;
    for (size_t k = 0; k < kBase64GroupBytes; ++k)
      group = group << kBitsPerByte | (k < count ? uint8_t(bytes[at + k]) : 0);
    // One letter for each byte and one more; padding for the rest.
    for (size_t k = 0; k < kBase64GroupLetters; ++k)
      out += k <= count ? kBase64Letters[group >> (kBase64LetterBits * (kBase64GroupLetters - 1 - k)) & kBase64LetterMask]
                        : kBase64Padding;
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % kBase64GroupLetters != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / kBase64GroupLetters * kBase64GroupBytes);
  for (size_t at = 0; at < text.size(); at += kBase64GroupLetters) {
    // Padding only at the very end, in place of the last one or two letters.
    size_t padding = 0;
    if (at + kBase64GroupLetters == text.size())
      while (padding < kBase64GroupLetters - 2 && text[at + kBase64GroupLetters - 1 - padding] == kBase64Padding) ++padding;
    uint32_t group = 0;
    for (size_t k = 0; k < kBase64GroupLetters; ++k) {
      size_t value = k < kBase64GroupLetters - padding ? kBase64Letters.find(text[at + k]) : 0;
      if (value == std::string_view::npos) return std::nullopt;
      group = group << kBase64LetterBits | uint32_t(value);
    }
    for (size_t k = 0; k < kBase64GroupBytes - padding; ++k)
      out += char(group >> (kBitsPerByte * (kBase64GroupBytes - 1 - k)) & kByteMask);
  }
  return out;
}

