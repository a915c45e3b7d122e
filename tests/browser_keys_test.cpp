// The web page's keys: the browser's key names as the BIOS gives them to the intro.
#include <gtest/gtest.h>

#include <set>

#include "machine/hardware.h"
#include "web/browser_keys.h"

namespace {

// Feeds browser key names to BiosKeyForBrowserKey and takes the 16-bit result apart: the character
// in the low byte, the scan code in the high byte. The cases go from keys with a character,
// through keys with a scan code alone, to names that have no key of their own.
uint8_t Character(uint16_t code) { return uint8_t(code); }
uint8_t ScanCode(uint16_t code) { return uint8_t(code >> 8); }

TEST(BrowserKeys, CharacterKeysGiveTheirCharacter) {
  struct Case {
    const char* key;
    char character;
  } cases[] = {{"Enter", '\r'}, {" ", ' '}, {"Tab", '\t'}, {"Backspace", '\b'}, {"a", 'a'},
               {"z", 'z'}, {"5", '5'}, {"Escape", '\x1B'}};
  for (const Case& c : cases) {
    uint16_t code = BiosKeyForBrowserKey(c.key);
    EXPECT_EQ(Character(code), uint8_t(c.character)) << c.key;
    EXPECT_NE(ScanCode(code), 0) << c.key;
  }
}

TEST(BrowserKeys, ShiftedLettersAreTheSameKey) {
  EXPECT_EQ(BiosKeyForBrowserKey("Q"), BiosKeyForBrowserKey("q"));
  // Guards against the equality above holding merely because all letters give one code.
  EXPECT_NE(BiosKeyForBrowserKey("q"), BiosKeyForBrowserKey("w"));
}

TEST(BrowserKeys, KeysWithoutACharacterGiveTheirOwnScanCode) {
  std::set<uint8_t> scans;
  for (const char* key : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End", "PageUp", "PageDown",
                          "Insert", "Delete", "F1", "F10", "F12"}) {
    uint16_t code = BiosKeyForBrowserKey(key);
    EXPECT_EQ(Character(code), 0) << key;
    EXPECT_NE(ScanCode(code), 0) << key;
    scans.insert(ScanCode(code));
  }
  // As many different scan codes as keys in the list, so no two of them share one.
  EXPECT_EQ(scans.size(), 13u);
}

TEST(BrowserKeys, KeysThePcLacksStillEndTheIntro) {
  // Other printable characters as themselves, the rest as Esc.
  EXPECT_EQ(BiosKeyForBrowserKey("#"), uint16_t('#'));
  // The whole code is compared, so the scan code must be 0 here, unlike for the character keys
  // above.
  EXPECT_EQ(BiosKeyForBrowserKey("~"), uint16_t('~'));
  // The first name is one letter in two bytes of UTF-8; its first byte must not be taken for a
  // character.
  for (const char* key : {"\xC3\xB8", "Unidentified", "MediaPlayPause", ""}) EXPECT_EQ(BiosKeyForBrowserKey(key), kEscKey) << key;
}

}  // namespace
