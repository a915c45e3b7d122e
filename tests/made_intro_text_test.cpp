// A made intro's texts and name: the scroll text and the credits as a person
// writes them (UTF-8 from any editor) checked and turned into what the intro
// stores, each refusal one line with its place; code page 865's table; NAME.
#include <gtest/gtest.h>
#include <iconv.h>

#include "assets/asset_format.h"
#include "assets/codepage865.h"
#include "assets/credits_block.h"
#include "assets/scroll_text_block.h"
#include "assets/text_source.h"
#include "maker/credits_text.h"
#include "maker/intro_name.h"
#include "tests/test_support.h"

namespace {

// The stored text of a scroll text block: up to its first end marker, unscrambled.
std::string StoredText(const std::vector<uint8_t>& block) {
  std::string text;
  for (uint8_t b : block) {
    // In the block, a byte equal to ScrambleOffset stands for code 0, so text can never hold code
    // 0: it would read as the end.
    if (b == ScrambleOffset) break;
    // The cast back to uint8_t wraps modulo 256, undoing the same wrap in a high code that passed
    // 255 when the offset was added.
    text += char(uint8_t(b - ScrambleOffset));
  }
  return text;
}

struct TextCase {
  std::string source;
  std::string expected;  // the stored text, or a part of the error line
  bool refused;
};

// An empty error string means success. The ASSERTs return from this helper only, so a caller's
// loop still goes on to its next case.
void ExpectScrollText(const TextCase& c) {
  std::vector<uint8_t> block;
  const std::string error = MakeScrollTextBlock(c.source, "s.txt", block);
  if (c.refused) {
    EXPECT_NE(error.find(c.expected), std::string::npos) << "source \"" << c.source << "\": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The block went in empty, so this shows that a refused text leaves nothing half built in it.
    EXPECT_TRUE(block.empty());
    return;
  }
  ASSERT_EQ(error, "") << "source \"" << c.source << "\"";
  ASSERT_EQ(block.size(), kScrollTextBytes);
  EXPECT_EQ(StoredText(block), c.expected) << "source \"" << c.source << "\"";
  // StoredText stops at the first marker and can't see what follows, so the rest of the block is
  // checked here. ASSERT stops at the first bad byte instead of reporting thousands.
  for (size_t i = c.expected.size(); i < block.size(); ++i) ASSERT_EQ(block[i], ScrambleOffset) << i;
}

}  // namespace

TEST(MadeScrollText, TakesWhatTheFontShowsAndRefusesTheRestWithItsPlace) {
  const std::string ae = "\x92", oe = "\x9D", aa = "\x8F";  // as code page 865 stores them
  // Places are line:column from 1, counted in characters: a leading byte order mark takes no
  // column and \r\n is one break. Each inner break becomes one space; blanks are cut at the end
  // but kept at the start. Both apostrophes are stored as the underscore's code. The last rows are
  // malformed in different ways: C0 AF spells "/" in two bytes, ED A0 80 is the surrogate U+D800,
  // and F4 90 80 80 gives U+110000, one past the last code point.
  const TextCase cases[] = {
      {"HELLO", "HELLO", false},
      {"hello, world!", "HELLO, WORLD!", false},
      {"\xC3\xA6\xC3\xB8\xC3\xA5 \xC3\x86\xC3\x98\xC3\x85", ae + oe + aa + " " + ae + oe + aa, false},
      {"A\nB", "A B", false},
      {"A\r\nB", "A B", false},
      {"A\rB", "A B", false},
      {"A\n\nB", "A  B", false},
      {"\xEF\xBB\xBFHI", "HI", false},
      {"IT'S IT\xE2\x80\x99S IT_S", "IT_S IT_S IT_S", false},
      {"  HI   \r\n\r\n", "  HI", false},
      {"0123456789 -+:;/$#()@?.", "0123456789 -+:;/$#()@?.", false},
      {"", "s.txt: the scroll text is empty", true},
      {" \n \r\n", "s.txt: the scroll text is empty", true},
      {"\xEF\xBB\xBF", "s.txt: the scroll text is empty", true},
      {"HELLO\nWOR~D", "s.txt:2:4: character the font cannot show: \"~\" (U+007E); it shows A-Z", true},
      {"AB\r\nC~", "s.txt:2:2: ", true},
      {"AB\rC~", "s.txt:2:2: ", true},
      {"\xEF\xBB\xBF~", "s.txt:1:1: ", true},
      {"A\tB", "s.txt:1:2: character the font cannot show: a tab (U+0009)", true},
      {"A\xCC\x8A", "s.txt:1:2: character the font cannot show: the combining mark U+030A", true},
      {"caf\xC3\xA9", "s.txt:1:4: character the font cannot show: \"\xC3\xA9\" (U+00E9)", true},
      {"A\xF0\x9F\x98\x80", "s.txt:1:2: character the font cannot show: \"\xF0\x9F\x98\x80\" (U+1F600)", true},
      {"A\xEF\xBB\xBF", "s.txt:1:2: character the font cannot show: a byte order mark", true},
      {std::string("A\0B", 3), "s.txt:1:2: character the font cannot show: the control character U+0000", true},
      {"AB\xE6", "s.txt:1:3: not UTF-8 (a sequence from byte 0xE6)", true},
      {"A\xC3", "s.txt:1:2: not UTF-8 (a sequence from byte 0xC3)", true},
      {"\xC0\xAF", "s.txt:1:1: not UTF-8", true},
      {"\xED\xA0\x80", "s.txt:1:1: not UTF-8", true},
      {"\xF4\x90\x80\x80", "s.txt:1:1: not UTF-8", true},
      {"\x80", "s.txt:1:1: not UTF-8", true},
      {"\xC3(", "s.txt:1:1: not UTF-8", true},
  };
  for (const TextCase& c : cases) ExpectScrollText(c);
}

TEST(MadeScrollText, HoldsExactlyTheBlockLessItsEndMarker) {
  const std::string longest(kScrollTextMaxLength, 'A');
  ExpectScrollText({longest, longest, false});
  // The blanks and the break at the end are cut before the length is measured, so four extra
  // characters still fit.
  ExpectScrollText({longest + "   \n", longest, false});
  ExpectScrollText({longest + "B", "s.txt:1:31984: the scroll text is too long: 31984 characters", true});
  ExpectScrollText({"\n" + longest + "B", "s.txt:2:31983: the scroll text is too long: 31985 characters", true});
  std::vector<uint8_t> block;
  EXPECT_NE(MakeScrollTextBlock(longest + "B", "s.txt", block).find("at most 31983 fit"), std::string::npos);
}

TEST(MadeScrollText, EveryCharacterTheFontShowsAndNoOther) {
  // Code 0 is left to the case table above, which expects its refusal.
  for (int code = 1; code < 256; ++code) {
    std::string source;
    AppendUtf8(source, Cp865Character(uint8_t(code)));
    std::vector<uint8_t> block;
    // The letters on both sides keep a space or a break from being cut as trailing blank, and put
    // the character under test at block[1].
    const std::string error = MakeScrollTextBlock("A" + source + "A", "s.txt", block);
    // The apostrophe and the two breaks are accepted because they are stored as other codes, the
    // underscore's and the space's.
    const bool shown = FontShows(uint8_t(code)) || code == '\'' || code == '\n' || code == '\r';
    const bool capital_of_it = code >= 'a' && code <= 'z';
    const bool national_small = code == 0x91 || code == 0x9B || code == 0x86;  // æ ø å
    // Comparing the two truth values catches both faults: a shown character refused and an unshown
    // one let through.
    EXPECT_EQ(error.empty(), shown || capital_of_it || national_small) << "code " << code << ": " << error;
    // Without the check on error, a wrongly refused character would have block[1] read from an
    // empty block.
    if (FontShows(uint8_t(code)) && error.empty()) {
      EXPECT_EQ(uint8_t(block[1] - ScrambleOffset), code) << code;
    }
  }
}

TEST(MadeScrollText, TheDocsListTheLettersTheErrorLists) {
  EXPECT_EQ(FontShowsList(), "A-Z \xC3\x85 \xC3\x86 \xC3\x98 0-9, space and ! # $ ' ( ) + , - . / : ; ? @");
  // The list must stand in the document in one piece: a line wrapped inside it fails the search.
  EXPECT_NE(Slurp(std::string(SOURCE_DIR) + "/docs/making-an-intro.md").find(FontShowsList()), std::string::npos);
}

TEST(MadeCredits, KeepsTheLinesAsPrintedInCodePage865) {
  // Here a break ends a line instead of joining two, so "A\n" is one line and "A\n\n" two. Unlike
  // in the scroll text, case and trailing spaces are kept.
  struct Case {
    std::string source;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"A", {"A"}},
      {"A\n", {"A"}},
      {"A\n\n", {"A", ""}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB", {"A", "B"}},
      {"\xEF\xBB\xBF  Hi there  ", {"  Hi there  "}},
      {"Bj\xC3\xB8rk \xC3\xA9 \xC2\xBD \xE2\x96\x88 \xC2\xA0", {"Bj\x9Brk \x82 \xAB \xDB \xFF"}},
  };
  for (const Case& c : cases) {
    // The old entry shows that the result replaces what the vector held, even when the source has
    // no lines.
    std::vector<std::string> lines = {"untouched"};
    ASSERT_EQ(MakeCreditsLines(c.source, "c.txt", lines), "") << c.source;
    EXPECT_EQ(lines, c.lines) << c.source;
  }
}

TEST(MadeCredits, RefusesWhatTheTextScreenCannotPrintWithItsPlace) {
  // The largest credits allowed in both directions. The final \r\n opens no further line, but
  // anything after it does, even a bare \n, as the first two refusals show.
  std::string full_lines;
  for (unsigned k = 0; k < kCreditsMaxLines; ++k) full_lines += std::string(kCreditsMaxColumns, 'x') + "\r\n";
  std::vector<std::string> lines;
  ASSERT_EQ(MakeCreditsLines(full_lines, "c.txt", lines), "");
  EXPECT_EQ(lines.size(), kCreditsMaxLines);
  // The most the checker takes, the credits block holds.
  EXPECT_EQ(CreditsBlockLines(MakeCreditsBlock(lines)), lines);
  const std::pair<std::string, std::string> cases[] = {
      {full_lines + "\n", "c.txt:24:1: more lines than the 23"},
      {full_lines + "y", "c.txt:24:1: more lines than the 23"},
      {"ok\n" + std::string(kCreditsMaxColumns + 1, 'x'), "c.txt:2:80: the line is longer than 79 characters"},
      {"A\tB", "c.txt:1:2: a tab (U+0009) cannot be printed"},
      {"A\x01", "c.txt:1:2: the control character U+0001 cannot be printed"},
      {"A\x7F", "c.txt:1:2: the control character U+007F"},
      {"A\xC2\x85", "c.txt:1:2: the control character U+0085"},
      {"ab\ncd \xE2\x82\xAC", "c.txt:2:4: \"\xE2\x82\xAC\" (U+20AC) is not in code page 865"},
      {"e\xCC\x81", "c.txt:1:2: the combining mark U+0301"},
      {"\xE2\x98\xBA", "c.txt:1:1: \"\xE2\x98\xBA\" (U+263A) is not in code page 865"},
      {"Ok\n\xFF", "c.txt:2:1: not UTF-8 (a sequence from byte 0xFF)"},
  };
  for (const auto& [source, expected] : cases) {
    std::vector<std::string> untouched = {"untouched"};
    const std::string error = MakeCreditsLines(source, "c.txt", untouched);
    EXPECT_NE(error.find(expected), std::string::npos) << error;
    EXPECT_EQ(untouched, std::vector<std::string>{"untouched"});
  }
}

// The table agrees with the C library's own for every code, and each character
// goes back to its code.
TEST(CodePage865, TheTableIsTheCLibrarysAndGoesBothWays) {
  // UTF-32LE names its byte order, so iconv writes no byte order mark and each code fills exactly
  // the four bytes of out.
  iconv_t to_utf32 = iconv_open("UTF-32LE", "CP865");
  ASSERT_NE(to_utf32, iconv_t(-1));
  for (int code = 0; code < 256; ++code) {
    char in = char(code);
    uint8_t out[4] = {};
    // iconv advances the pointers and lowers the counts it is given, so they are set afresh for
    // each code.
    char* in_at = &in;
    char* out_at = reinterpret_cast<char*>(out);
    size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(to_utf32, &in_at, &in_left, &out_at, &out_left), size_t(-1)) << code;
    EXPECT_EQ(Cp865Character(uint8_t(code)), char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24)) << code;
    // Every code coming back to itself also proves that no two codes share a character.
    EXPECT_EQ(Cp865Code(Cp865Character(uint8_t(code))), code);
  }
  iconv_close(to_utf32);
  EXPECT_EQ(Cp865Code(0x20AC), -1);
  EXPECT_EQ(Cp865ToUtf8("Sj\x9Bgata \x92\x9D\x8F"), "Sj\xC3\xB8gata \xC3\x86\xC3\x98\xC3\x85");
}

TEST(MadeIntroName, IsTheFolderNameAsADosName) {
  // ASCII letters are capitalised, digits kept, everything else dropped and the result cut to
  // eight: "Party 2027!" becomes PARTY2027, then PARTY202. A device name counts only as the whole
  // result, so COND and COM10 pass.
  const std::pair<std::string, std::string> made[] = {
      {"invite", "INVITE"},       {"INVITE", "INVITE"},     {"Party 2027!", "PARTY202"}, {"my-intro", "MYINTRO"},
      {"abcdefgh", "ABCDEFGH"},   {"abcdefghi", "ABCDEFGH"}, {"\xC3\x98l", "L"},          {"con.d", "COND"},
      {"com10", "COM10"},         {"x", "X"},
  };
  for (const auto& [folder, expected] : made) {
    std::string name;
    EXPECT_EQ(MakeIntroName(folder, name), "") << folder;
    EXPECT_EQ(name, expected) << folder;
  }
  // The device check sees the name after the dropping, which is how "N.U.L" is caught as NUL.
  const std::pair<std::string, std::string> refused[] = {
      {"", "has no letter A-Z or digit"},   {"---", "\"---\" has no letter A-Z or digit"},
      {"\xC3\xA6\xC3\xB8", "has no letter"}, {"con", "gives CON, which DOS keeps for a device"},
      {"N.U.L", "gives NUL"},                {"lpt1", "gives LPT1"},
      {"Aux", "gives AUX"},
  };
  for (const auto& [folder, expected] : refused) {
    std::string name = "untouched";
    EXPECT_NE(MakeIntroName(folder, name).find(expected), std::string::npos) << folder;
    EXPECT_EQ(name, "untouched");
  }
}
