/*
 * Builds a zip archive in memory: each member behind its local header, then a central directory
 * whose entries point back to those headers, then the end record that locates the directory.
 * Fields are appended low byte first, so the order of the Put calls is the layout of the file.
 * Sizes, names and the time are checked before they are narrowed to their fields, and a failure
 * throws instead of returning a partial archive.
 */
#include "maker/zip_file.h"

#include <limits>
#include <stdexcept>

#include "maker/crc32.h"

namespace {

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kVersionNeeded = 10;   // 1.0: stored members, no extensions
constexpr uint16_t kVersionMadeBy = 20;   // 2.0, on MS-DOS's file attributes
constexpr uint16_t kMethodStored = 0;
constexpr uint32_t kDosArchiveAttribute = 0x20;

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, uint16_t(v));
  Put16(out, uint16_t(v >> 16));
}

// Seconds are kept in steps of two: 13:45:31 becomes 26624 + 1440 + 15 = 6DAFh.
uint16_t DosTime(const ZipTime& t) { return uint16_t(t.hour << 11 | t.minute << 5 | t.second / 2); }
// The year takes 7 bits, counted from 1980: 2000-02-03 becomes 20 * 512 + 2 * 32 + 3 = 2843h.
uint16_t DosDate(const ZipTime& t) { return uint16_t((t.year - kZipFirstYear) << 9 | t.month << 5 | t.day); }

// Must run before the time is packed, where a value out of range would spill into the next field:
// a month of 16 would add a year.
void CheckTime(const ZipTime& t) {
  if (t.year < kZipFirstYear || t.year > kZipLastYear || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    throw std::invalid_argument("a zip cannot store the time " + std::to_string(t.year) + "-" +
                                std::to_string(t.month) + "-" + std::to_string(t.day));
}

// Refuses FFFFFFFFh itself too, since in a zip that value says the real one is in the 64-bit
// extension.
uint32_t Narrow(size_t n, const std::string& what) {
  if (n >= std::numeric_limits<uint32_t>::max()) throw std::invalid_argument(what + " is too large for a zip");
  return uint32_t(n);
}

// The fields a member's local header and its central directory entry share.
void PutCommonFields(std::vector<uint8_t>& out, const ZipMember& m, uint32_t crc, ZipTime when) {
  Put16(out, 0);  // flags: none
  Put16(out, kMethodStored);
  Put16(out, DosTime(when));
  Put16(out, DosDate(when));
  Put32(out, crc);
  Put32(out, uint32_t(m.bytes.size()));  // compressed: stored as it is
  Put32(out, uint32_t(m.bytes.size()));
  Put16(out, uint16_t(m.name.size()));
  Put16(out, 0);  // no extra field
}

}  // namespace

std::vector<uint8_t> StoredZip(const std::vector<ZipMember>& members, ZipTime when) {
  CheckTime(when);
  if (members.size() > std::numeric_limits<uint16_t>::max()) throw std::invalid_argument("too many members for a zip");
  std::vector<uint8_t> out;
  std::vector<uint32_t> crcs, offsets;
  for (const ZipMember& m : members) {
    if (m.name.empty() || m.name.size() > std::numeric_limits<uint16_t>::max())
      throw std::invalid_argument("a zip member needs a name of 1 to 65535 bytes");
    // Called for its check alone; PutCommonFields then casts the size without one.
    Narrow(m.bytes.size(), m.name);
    crcs.push_back(Crc32(m.bytes));
    // Taken before the signature is written, so it points at the start of the local header.
    offsets.push_back(Narrow(out.size(), "the archive"));
    Put32(out, kLocalHeaderSignature);
    Put16(out, kVersionNeeded);
    PutCommonFields(out, m, crcs.back(), when);
    out.insert(out.end(), m.name.begin(), m.name.end());
    out.insert(out.end(), m.bytes.begin(), m.bytes.end());
  }
  const uint32_t directory_at = Narrow(out.size(), "the archive");
  for (size_t i = 0; i < members.size(); ++i) {
    const ZipMember& m = members[i];
    Put32(out, kCentralHeaderSignature);
    Put16(out, kVersionMadeBy);
    Put16(out, kVersionNeeded);
    PutCommonFields(out, m, crcs[i], when);
    Put16(out, 0);  // no comment
    Put16(out, 0);  // on the first disk
    Put16(out, 0);  // internal attributes: binary
    Put32(out, kDosArchiveAttribute);
    Put32(out, offsets[i]);
    out.insert(out.end(), m.name.begin(), m.name.end());
  }
  // Measured before the end record goes out, so that only the directory's entries count.
  const uint32_t directory_bytes = Narrow(out.size() - directory_at, "the archive");
  Put32(out, kEndSignature);
  Put16(out, 0);  // this disk
  Put16(out, 0);  // the disk where the directory starts
  // The number of entries on this disk, then in the whole archive: the same, as there is one disk.
  Put16(out, uint16_t(members.size()));
  Put16(out, uint16_t(members.size()));
  Put32(out, directory_bytes);
  Put32(out, directory_at);
  Put16(out, 0);  // no archive comment
  return out;
}
