#include "player/text/psf_font.h"

#include <map>

#include "assets/codepage865.h"

namespace {

constexpr uint8_t kPsfMagic[2] = {0x36, 0x04};
constexpr uint8_t kPsfMode512 = 0x01, kPsfModeHasTable = 0x02, kPsfModeHasSequences = 0x04;
constexpr size_t kPsfHeaderBytes = 4;
constexpr int kGlyphs256 = 256, kGlyphs512 = 512;
// In the Unicode table: the end of a glyph's entries, and the start of a sequence
// of combining characters (which this program never shows).
constexpr uint16_t kTableGlyphEnd = 0xFFFF, kTableSequence = 0xFFFE;
constexpr char32_t kReplacement = 0xFFFD;

// The PC's characters for the codes below 32 and for 127, which code page tables
// give as control codes but the VGA draws as pictures; code 0 is blank.
constexpr char32_t kControlPictures[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr int kFirstPrintable = 0x20, kDelete = 0x7F;
constexpr char32_t kHouse = 0x2302;

// Code page 865's character for each code, as the VGA draws it.
char32_t DrawnCharacter(int code) {
  if (code < kFirstPrintable) return kControlPictures[code];
  if (code == kDelete) return kHouse;
  return Cp865Character(uint8_t(code));
}

}  // namespace

std::string Cp865Font(const std::vector<uint8_t>& psf, CodePageFont& font) {
  if (psf.size() < kPsfHeaderBytes || psf[0] != kPsfMagic[0] || psf[1] != kPsfMagic[1])
    return "not a PSF version 1 font";
  const uint8_t mode = psf[2];
  const int height = psf[3];
  const int glyphs = mode & kPsfMode512 ? kGlyphs512 : kGlyphs256;
  if (height != kGlyphHeight) return "not an 8x16 font (its glyphs are " + std::to_string(height) + " rows high)";
  if (!(mode & (kPsfModeHasTable | kPsfModeHasSequences))) return "the font has no Unicode table";
  const size_t table = kPsfHeaderBytes + size_t(glyphs) * kGlyphHeight;
  if (psf.size() < table) return "the font file is cut short";
  // The first glyph the table names for each character.
  std::map<char32_t, int> glyph_of;
  int glyph = 0;
  bool in_sequence = false;
  for (size_t at = table; at + 1 < psf.size() && glyph < glyphs; at += 2) {
    uint16_t entry = uint16_t(psf[at] | psf[at + 1] << 8);
    if (entry == kTableGlyphEnd) {
      ++glyph;
      in_sequence = false;
    } else if (entry == kTableSequence) {
      in_sequence = true;
    } else if (!in_sequence) {
      glyph_of.emplace(entry, glyph);
    }
  }
  if (!glyph_of.count(kReplacement)) return "the font has no replacement glyph (U+FFFD)";
  font.stand_ins.clear();
  for (int code = 0; code < kCodePageSize; ++code) {
    auto found = glyph_of.find(DrawnCharacter(code));
    if (found == glyph_of.end()) {
      font.stand_ins.push_back(code);
      found = glyph_of.find(kReplacement);
    }
    const uint8_t* rows = &psf[kPsfHeaderBytes + size_t(found->second) * kGlyphHeight];
    std::copy(rows, rows + kGlyphHeight, font.glyphs[code].begin());
  }
  return "";
}
