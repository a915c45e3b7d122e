// A made intro's files as bytes: NAME.EXE is DOTWAVE.EXE with the made blocks in
// the places the program reads them from, and NAME-dos.zip a zip that unzip takes,
// holding the release's files.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "assets/credits_block.h"
#include "assets/embedded_assets.h"
#include "dos/exe_layout.h"
#include "maker/crc32.h"
#include "maker/made_files.h"
#include "tests/test_support.h"

namespace {

const std::string kDotwaveExe = std::string(DOS_BUILD_DIR) + "/DOTWAVE.EXE";
// The MZ header in front of the load image; paragraph numbers in the header count from its end, so
// file offsets below add it.
constexpr unsigned kMzHeaderBytes = 32;
// The seconds are even because a zip keeps time in steps of two: 12 comes back as 12, where 13
// would not.
constexpr ZipTime kWhen{2026, 12, 24, 18, 30, 12};

// The i * 7 part repeats after 256 bytes; i / 251 breaks that, so a block put down shifted by 256
// still differs. With seed 3, byte 0 is 3, byte 1 is 10 and byte 256 is 4.
std::vector<uint8_t> Filled(size_t bytes, uint8_t seed) {
  std::vector<uint8_t> b(bytes);
  for (size_t i = 0; i < bytes; ++i) b[i] = uint8_t(seed + i * 7 + i / 251);
  return b;
}

// A made intro with every part of its own, each unlike dotwave's.
MadeIntro EveryPartMade() {
  MadeIntro m;
  m.name = "PARTY26";
  m.scroll_text = Filled(kScrollTextBytes, 3);
  m.background = Filled(kBackgroundBytes, 5);
  m.credits = std::vector<std::string>{"Made for the party", "", "by nobody at all"};
  return m;
}

std::vector<uint8_t> AsBytes(const std::string& s) { return {s.begin(), s.end()}; }

// Low byte first, as an MZ header stores its words: 0x34, 0x12 reads as 0x1234. A file too short
// throws from at() instead of being read past its end.
unsigned Get16(const std::vector<uint8_t>& b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }

TEST(MadeExe, MadeOfNothingIsDotwaveExeByteForByte) {
  std::string shipped = Slurp(kDotwaveExe);
  ASSERT_FALSE(shipped.empty()) << kDotwaveExe;
  MadeIntro nothing;
  // Only the name is set, since an empty one is refused; each part left unset is filled in from
  // dotwave's own.
  nothing.name = "DOTWAVE";
  EXPECT_TRUE(MadeExe(nothing) == AsBytes(shipped));
  // dotwave's own parts given as such make it too.
  MadeIntro own = nothing;
  own.scroll_text = std::vector<uint8_t>(kEmbeddedScrollText, kEmbeddedScrollText + kScrollTextBytes);
  own.background = std::vector<uint8_t>(kEmbeddedBackground, kEmbeddedBackground + kBackgroundBytes);
  own.credits = ShippedCreditsLines();
  EXPECT_TRUE(MadeExe(own) == AsBytes(shipped));
}

TEST(MadeExe, TheBlocksStandWhereTheProgramFindsThemAndTheRestIsDotwaves) {
  const MadeIntro made = EveryPartMade();
  const std::vector<uint8_t> exe = MadeExe(made), shipped = AsBytes(Slurp(kDotwaveExe));
  // The count at the end indexes both files with the same i, so a difference in length has to stop
  // the test here.
  ASSERT_EQ(exe.size(), shipped.size());
  // The program segment starts where the header's CS points, after every block.
  const unsigned code_at = kMzHeaderBytes + Get16(exe, 22) * kParagraphBytes;
  // Offset 22 of an MZ header is the starting CS, in paragraphs from the load image; offset 8 is
  // the header's own length in paragraphs.
  EXPECT_EQ(Get16(exe, 22), ExeBlockParagraph(kExeBlockCount));
  EXPECT_EQ(Get16(exe, 8) * kParagraphBytes, kMzHeaderBytes);
  // The intro carries its credits as lines, so the block expected in the file has to be built from
  // them first.
  const std::vector<uint8_t> credits = MakeCreditsBlock(*made.credits);
  // Block 2 is left out because nothing in a MadeIntro is expected there; its bytes fall under the
  // comparison with DOTWAVE.EXE below.
  const std::vector<std::pair<unsigned, const std::vector<uint8_t>*>> blocks = {
      {ExeBlockParagraph(0), &*made.scroll_text},
      {ExeBlockParagraph(1), &*made.background},
      {ExeBlockParagraph(3), &credits},
  };
  std::vector<bool> in_block(exe.size(), false);
  for (const auto& [paragraph, bytes] : blocks) {
    const size_t at = kMzHeaderBytes + paragraph * kParagraphBytes;
    // Checked before the bytes are compared, which would otherwise run past the end of the file if
    // a block were misplaced.
    ASSERT_LE(at + bytes->size(), code_at);
    EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), exe.begin() + long(at))) << "block at paragraph " << paragraph;
    for (size_t i = 0; i < bytes->size(); ++i) in_block[at + i] = true;
  }
  size_t differ_outside = 0;
  for (size_t i = 0; i < exe.size(); ++i) differ_outside += !in_block[i] && exe[i] != shipped[i];
  EXPECT_EQ(differ_outside, 0u) << "the header, the font, the padding and the program are DOTWAVE.EXE's";
}

TEST(MadeExe, RefusesANameOrABlockThatCannotBe) {
  struct Case {
    const char* what;
    MadeIntro intro;
    std::string says;
  };
  // Each case changes a fresh copy of a good intro, so the one change is the only reason for a
  // refusal.
  auto with = [](auto change) {
    MadeIntro m = EveryPartMade();
    change(m);
    return m;
  };
  const Case cases[] = {
      {"no name", with([](MadeIntro& m) { m.name = ""; }), "\"\" is no DOS name of 1 to 8 capitals and digits"},
      {"nine", with([](MadeIntro& m) { m.name = "PARTY2026"; }), "\"PARTY2026\" is no DOS name"},
      {"small letters", with([](MadeIntro& m) { m.name = "party"; }), "\"party\" is no DOS name"},
      {"a sign", with([](MadeIntro& m) { m.name = "A-B"; }), "\"A-B\" is no DOS name"},
      {"a path", with([](MadeIntro& m) { m.name = "../X"; }), "\"../X\" is no DOS name"},
      {"a device", with([](MadeIntro& m) { m.name = "NUL"; }), "\"NUL\" is no DOS name"},
      {"short text", with([](MadeIntro& m) { m.scroll_text->pop_back(); }),
       "the scroll text block has 31983 bytes, not 31984"},
      {"long picture", with([](MadeIntro& m) { m.background->push_back(0); }),
       "the background block has 64801 bytes, not 64800"},
      {"credits", with([](MadeIntro& m) { m.credits->assign(kCreditsMaxLines + 1, ""); }), "at most 23 fit"},
  };
  for (const Case& c : cases) {
    try {
      MadeExe(c.intro);
      // Reached only when MadeExe returns; an exception of another type is not caught below and
      // fails the test through gtest.
      ADD_FAILURE() << c.what << ": taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // The shortest name, the longest, which is also all digits, and a mix of both; the parts stay
  // unset, which is allowed.
  for (const char* name : {"A", "12345678", "PARTY26"}) {
    MadeIntro m;
    m.name = name;
    EXPECT_NO_THROW(MadeExe(m)) << name;
  }
}

// README.TXT says which parts the made intro has of its own, each by its own part.
TEST(MadeRelease, TheReadmeNamesThePartsTheIntroHasOfItsOwn) {
  const struct {
    bool scroll_text, credits, background;
    const char* says;
  } cases[] = {
      {false, false, false, "with nothing changed."},        {true, false, false, "with its own scroll text."},
      {false, true, false, "with its own credits."},         {false, false, true, "with its own picture."},
      {false, true, true, "with its own credits and picture."},
      {true, true, true, "with its own scroll text, credits and picture."},
  };
  for (const auto& c : cases) {
    MadeIntro m = EveryPartMade();
    if (!c.scroll_text) m.scroll_text.reset();
    if (!c.credits) m.credits.reset();
    if (!c.background) m.background.reset();
    std::string readme;
    // If the release had no README.TXT, readme would stay empty and both searches below would
    // fail.
    for (const MadeFile& f : MadeDosRelease(m))
      if (f.name == "README.TXT") readme.assign(f.bytes.begin(), f.bytes.end());
    std::string words;  // the text as one line, however it is wrapped
    // Each run of spaces and line ends becomes one space, and those at the very start are dropped:
    // "own\r\ncredits" turns into "own credits", so a phrase is found wherever the wrapping splits
    // it.
    for (char ch : readme) {
      const bool space = ch == '\r' || ch == '\n' || ch == ' ';
      if (!space) words += ch;
      else if (!words.empty() && words.back() != ' ') words += ' ';
    }
    EXPECT_NE(words.find(std::string("PARTY26.EXE was made with dotwave")), std::string::npos) << readme;
    EXPECT_NE(words.find(c.says), std::string::npos) << readme;
  }
}

TEST(Zip, Crc32IsTheOneZipAndPngUse) {
  // These nine digits are the customary check input for CRC-32, with a published result; no bytes
  // at all give 0.
  const std::string check = "123456789";
  EXPECT_EQ(Crc32(std::span(reinterpret_cast<const uint8_t*>(check.data()), check.size())), 0xCBF43926u);
  EXPECT_EQ(Crc32({}), 0u);
}

class MadeZip : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so no test goes on with dir_ unset.
    if (RunCommand("command -v unzip").code != 0) GTEST_SKIP() << "no unzip here (tools/setup.sh installs it)";
    // Each test has a folder named after itself, so that tests run side by side do not delete each
    // other's archives.
    dir_ = testing::TempDir() + "/made_zip_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    RunCommand("rm -rf " + dir_ + " && mkdir -p " + dir_);
  }
  // The temporary stream closes at the end of its statement, so the archive is complete before the
  // returned path goes to unzip.
  std::string Write(const std::vector<uint8_t>& zip, const std::string& name) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(zip.data()), std::streamsize(zip.size()));
    return path;
  }
  std::string dir_;
};

TEST_F(MadeZip, UnzipTestsItAndFindsEveryFileAsMadeAndDated) {
  const MadeIntro made = EveryPartMade();
  const std::vector<MadeFile> files = MadeDosRelease(made);
  const std::string zip = Write(MadeDosZip(made, kWhen), MadeZipName(made));
  CommandResult test = RunCommand("unzip -t " + zip);
  EXPECT_EQ(test.code, 0) << test.output;
  EXPECT_NE(test.output.find("No errors detected"), std::string::npos) << test.output;
  // Bare names, one to a line in the archive's order, so the comparison covers the order of the
  // files as well.
  CommandResult listing = RunCommand("unzip -Z1 " + zip);
  std::string names;
  for (const MadeFile& f : files) names += f.name + "\n";
  EXPECT_EQ(listing.output, names);
  EXPECT_EQ(names, "PARTY26.EXE\nCP865.EXE\nWAITKEY.EXE\nFILE_ID.DIZ\nREADME.TXT\nDOTWAVE.CONF\nLICENSE.TXT\n");
  for (const MadeFile& f : files)
    EXPECT_TRUE(AsBytes(RunCommand("unzip -p " + zip + " " + f.name).output) == f.bytes) << f.name;
  EXPECT_TRUE(files[0].bytes == MadeExe(made));
  for (const char* tool : {"CP865.EXE", "WAITKEY.EXE"}) {
    auto f = std::find_if(files.begin(), files.end(), [&](const MadeFile& m) { return m.name == tool; });
    EXPECT_TRUE(f->bytes == AsBytes(Slurp(std::string(DOS_BUILD_DIR) + "/" + tool))) << tool;
  }
  // Every member dated as asked, to the two seconds a zip keeps.
  CommandResult verbose = RunCommand("TZ=UTC unzip -Z -T " + zip);
  size_t dated = 0;
  // Under UTC no time zone shifts the hour. Each search starts one past the last match, so every
  // dated entry is counted once.
  for (size_t at = 0; (at = verbose.output.find("20261224.183012", at)) != std::string::npos; ++at) ++dated;
  EXPECT_EQ(dated, files.size()) << verbose.output;
}

TEST_F(MadeZip, AnEmptyArchiveAndOneOfEmptyFilesAreZipsToo) {
  const std::vector<uint8_t> nothing;
  CommandResult empty = RunCommand("unzip -Z1 " + Write(StoredZip({}, kWhen), "empty.zip"));
  // Only the message is checked here, not the exit code, which the archive of two empty files
  // below must have as 0.
  EXPECT_NE(empty.output.find("Empty zipfile"), std::string::npos) << empty.output;
  CommandResult two = RunCommand("unzip -t " + Write(StoredZip({{"A.TXT", nothing}, {"B.TXT", nothing}}, kWhen), "two.zip"));
  EXPECT_EQ(two.code, 0) << two.output;
}

// The first and the last moment a zip holds, and the ends of a day and a month,
// as unzip reads them back.
TEST_F(MadeZip, EveryTimeItTakesComesBackAsDated) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  // Odd seconds round down to the two-second step: 1 comes back as 00 and 59 as 58. The years 1980
  // to 2107 are the 128 that the date's seven bits can hold.
  const std::pair<ZipTime, const char*> cases[] = {
      {{1980, 1, 1, 0, 0, 0}, "19800101.000000"},
      {{2107, 12, 31, 23, 59, 58}, "21071231.235958"},
      {{2026, 1, 31, 0, 0, 1}, "20260131.000000"},
      {{2027, 2, 28, 12, 34, 59}, "20270228.123458"},
  };
  for (const auto& [when, expected] : cases) {
    const std::string zip = Write(StoredZip({{"A.TXT", bytes}}, when), std::string(expected) + ".zip");
    CommandResult verbose = RunCommand("TZ=UTC unzip -Z -T " + zip);
    // The word stor in the listing means the file is kept uncompressed, so this checks the method
    // along with the date.
    EXPECT_NE(verbose.output.find(std::string(" stor ") + expected + " A.TXT"), std::string::npos) << verbose.output;
  }
}

TEST(Zip, RefusesATimeAZipCannotHold) {
  // Each time breaks one bound: the year too early, the year too late, month 13, day 0 and hour
  // 24. The archive has no files, so the time is refused even when there is nothing to date.
  for (ZipTime t : {ZipTime{1979, 12, 31, 23, 59, 58}, ZipTime{2108, 1, 1, 0, 0, 0}, ZipTime{2026, 13, 1, 0, 0, 0},
                    ZipTime{2026, 1, 0, 0, 0, 0}, ZipTime{2026, 1, 1, 24, 0, 0}})
    EXPECT_THROW(StoredZip({}, t), std::invalid_argument) << t.year << "-" << int(t.month) << "-" << int(t.day);
}

}  // namespace
