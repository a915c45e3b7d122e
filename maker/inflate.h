// Inflating a zlib stream (deflate in its two-byte header and Adler-32 check),
// as PNG stores its pixels: plain C++, for the native program and the web page
// alike. Damaged or cut-short input is refused, never read past.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <span>
#include <string>

// Hands the inflated bytes of in to take a piece at a time; take returns an
// error to stop, and that error comes back. Otherwise an error phrase ("the
// compressed pixels are cut short", "... are damaged (...)"), or empty when the
// stream ended whole and its check sum is right. Bytes after the stream are left.
std::string InflateZlib(std::span<const uint8_t> in, const std::function<std::string(const uint8_t*, size_t)>& take);
