// A zip archive of stored (uncompressed) members with their CRC-32: the plainest
// form that unzip, Windows and the DOS unzippers all read. It needs no library,
// so that the web page makes the same archive.
#pragma once
#include <stdint.h>

#include <span>
#include <string>
#include <vector>

struct ZipMember {
  std::string name;
  std::span<const uint8_t> bytes;
};

// A moment as a zip (and DOS) stores it, local time, 1980 to 2107.
constexpr uint16_t kZipFirstYear = 1980, kZipLastYear = 2107;
struct ZipTime {
  uint16_t year;
  uint8_t month, day, hour, minute, second;
};

// The archive of members in this order, each dated when. Throws
// std::invalid_argument for a member or an archive too large for a zip without
// its 64-bit extension, or for a time it cannot store.
std::vector<uint8_t> StoredZip(const std::vector<ZipMember>& members, ZipTime when);
