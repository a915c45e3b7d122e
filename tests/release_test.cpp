// dotwave-dos.zip, the DOS release, and a made intro's NAME-dos.zip: what each
// holds, and that its texts are what DOS users and BBS lists expect (line ends,
// widths, the PC's character set).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "assets/credits.h"
#include "maker/made_files.h"
#include "machine/machine_services.h"
#include "tests/test_support.h"

namespace {

// Checks a release archive from the outside: unzip lists and extracts its members, and each is
// compared with the DOS build's files, with the sources or with fixed limits. The fixture's SetUp
// chooses the archive and the program's name before each test body, which then reads members
// through Member. Every test runs twice, once on the built release and once on an archive made on
// the spot, so expectations use program_ where the two differ. The helpers above the fixture split
// texts into DOS lines and configurations into sections.
const std::string kZip = RELEASE_ZIP;
const std::string kSourceDir = SOURCE_DIR;

// The lines of a DOS text, each of which must end with CR LF.
std::vector<std::string> DosLines(const std::string& text, const std::string& name) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Text that ends with CR LF gives no extra empty line. "A\r\nB" gives "A" and "B" and one
  // failure; at then lies past the end, which stops the loop.
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << name << ": the last line has no CR LF";
      end = text.size();
    }
    std::string line = text.substr(at, end - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": a lone CR or LF in \"" << line << "\"";
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// Whether bytes from at on form one UTF-8 sequence of two bytes or more.
bool Utf8SequenceAt(const std::string& s, size_t at) {
  // Plain char may be signed, so the byte is made unsigned before the range checks.
  uint8_t lead = uint8_t(s[at]);
  size_t more = 0;
  if (lead >= 0xC2 && lead < 0xE0) more = 1;
  if (lead >= 0xE0 && lead < 0xF0) more = 2;
  if (lead >= 0xF0 && lead < 0xF5) more = 3;
  // A byte that cannot lead a sequence, or a sequence cut off by the end of the text, does not
  // count.
  if (more == 0 || at + more >= s.size()) return false;
  // C3 A9 is a sequence, because A9 has the top bits 10. C4 C4, a piece of a horizontal line in
  // code page 437, is not: its second byte has the top bits 11.
  for (size_t k = 1; k <= more; ++k)
    if ((uint8_t(s[at + k]) & 0xC0) != 0x80) return false;
  return true;
}

bool Mentions(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The sections of a DOSBox configuration and their lines, comments left out.
std::map<std::string, std::vector<std::string>> Sections(const std::string& conf) {
  // Keys keep their brackets, as in "[autoexec]"; lines ahead of the first header go under the
  // empty key.
  std::map<std::string, std::vector<std::string>> sections;
  std::string section;
  std::istringstream lines(conf);
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the LF. Without this, the CR LF lines of the release would never equal
    // the LF lines of the sources, and a blank line would not look empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[')
      section = line;
    else
      sections[section].push_back(line);
  }
  return sections;
}

}  // namespace

// dotwave's own release, or a made intro's of the longest name, with every part
// of its own.
struct ReleaseKind {
  const char* label;
  bool made;
};

// Called both to build the archive and to compute the expected program, so it must give the same
// intro each time.
MadeIntro MadeForTheRelease() {
  MadeIntro m;
  m.name = "INVITE26";
  m.scroll_text = std::vector<uint8_t>(kScrollTextBytes, uint8_t('A' + ScrambleOffset));
  m.background = std::vector<uint8_t>(kBackgroundBytes, kGradientFirstEntry);
  m.credits = std::vector<std::string>{"Come to the party"};
  return m;
}

// googletest finds this by the argument's type, so it must stay in the namespace of ReleaseKind.
void PrintTo(const ReleaseKind& k, std::ostream* os) { *os << k.label; }

class Release : public testing::TestWithParam<ReleaseKind> {
 protected:
  void SetUp() override {
    // The made release is skipped too when the built one is absent. A skip in SetUp keeps the test
    // body from running.
    if (RunCommand("test -f " + kZip + " && command -v unzip").code != 0)
      GTEST_SKIP() << "no release here: it needs the DOS build and zip, and its check unzip (tools/setup.sh installs them)";
    zip_ = kZip;
    if (GetParam().made) {
      const MadeIntro made = MadeForTheRelease();
      program_ = made.name;
      // A file of each test's own: ctest runs the tests at the same time.
      std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
      // A parameterized test's name reads "Test/Made"; the part from the slash on is cut, as it
      // would name a folder.
      zip_ = testing::TempDir() + "/" + test.substr(0, test.find('/')) + "-" + MadeZipName(made);
      const std::vector<uint8_t> bytes = MadeDosZip(made, ZipTime{2026, 6, 1, 12, 0, 0});
      // The temporary stream closes at the end of this statement, so the file is complete before
      // unzip opens it.
      std::ofstream(zip_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
  }
  // A member of the archive, byte for byte.
  std::string Member(const std::string& name) const {
    CommandResult r = RunCommand("unzip -p " + zip_ + " " + name + " 2>/dev/null");
    // A failure here does not stop the test: the caller goes on with whatever unzip wrote.
    EXPECT_EQ(r.code, 0) << name;
    return r.output;
  }
  std::string zip_, program_ = "DOTWAVE";
};

INSTANTIATE_TEST_SUITE_P(Of, Release, testing::Values(ReleaseKind{"Dotwave", false}, ReleaseKind{"Made", true}),
                         [](const testing::TestParamInfo<ReleaseKind>& info) { return info.param.label; });

TEST_P(Release, HoldsTheProgramsTheTextsTheDosBoxConfigurationAndTheLicence) {
  CommandResult listing = RunCommand("unzip -Z1 " + zip_);
  ASSERT_EQ(listing.code, 0) << listing.output;
  std::istringstream names(listing.output);
  // A set, so the order of members in the archive does not matter.
  std::set<std::string> got;
  for (std::string name; std::getline(names, name);) got.insert(name);
  EXPECT_EQ(got, (std::set<std::string>{program_ + ".EXE", "CP865.EXE", "WAITKEY.EXE", "FILE_ID.DIZ", "README.TXT",
                                        "DOTWAVE.CONF", "LICENSE.TXT"}));
  for (const char* program : {"CP865.EXE", "WAITKEY.EXE"})
    EXPECT_EQ(Member(program), Slurp(std::string(DOS_BUILD_DIR) + "/" + program)) << program;
  std::string exe = Slurp(std::string(DOS_BUILD_DIR) + "/DOTWAVE.EXE");
  // Only the main program differs between the two kinds; the expected bytes are made again from
  // the same intro.
  if (GetParam().made) {
    std::vector<uint8_t> made = MadeExe(MadeForTheRelease());
    exe.assign(made.begin(), made.end());
  }
  EXPECT_EQ(Member(program_ + ".EXE"), exe);
  // The configuration starts the program that the archive holds.
  const std::vector<std::string> autoexec = Sections(Member("DOTWAVE.CONF"))["[autoexec]"];
  // One line must be exactly the program's name, without extension or arguments.
  EXPECT_NE(std::find(autoexec.begin(), autoexec.end(), program_), autoexec.end());
}

TEST_P(Release, TextsKeepToTheirLimits) {
  struct Limits {
    const char* name;
    size_t lines, columns;
    bool ascii;  // else any byte of code page 437, but no UTF-8
  };
  for (const Limits& t : {Limits{"FILE_ID.DIZ", 10, 45, true}, Limits{"README.TXT", 0, 78, false},
                          Limits{"DOTWAVE.CONF", 0, 78, true},
                          Limits{"LICENSE.TXT", 0, 78, false}}) {
    std::string text = Member(t.name);
    ASSERT_FALSE(text.empty()) << t.name;
    std::vector<std::string> lines = DosLines(text, t.name);
    // A limit of 0 lines means that the length is not checked.
    if (t.lines) {
      EXPECT_LE(lines.size(), t.lines) << t.name;
    }
    for (const std::string& line : lines) {
      // One byte is one column in a DOS character set, so the byte count is the width.
      EXPECT_LE(line.size(), t.columns) << t.name << ": \"" << line << "\"";
      for (size_t i = 0; i < line.size(); ++i) {
        uint8_t c = uint8_t(line[i]);
        // Tabs fail here as well.
        EXPECT_FALSE(c < 0x20 || c == 0x7F) << t.name << ": control byte " << int(c) << " in \"" << line << "\"";
        if (t.ascii) {
          EXPECT_LT(c, 0x80) << t.name << ": \"" << line << "\"";
        }
        EXPECT_FALSE(c >= 0x80 && Utf8SequenceAt(line, i)) << t.name << ": UTF-8 in \"" << line << "\"";
      }
    }
  }
}

TEST_P(Release, DescriptionSaysWhatItIsAndWhatItNeeds) {
  std::string diz = Member("FILE_ID.DIZ");
  // The year comes from the licence, so dotwave's own description must change along with it.
  std::string license = Slurp(kSourceDir + "/LICENSE");
  std::smatch year;
  ASSERT_TRUE(std::regex_search(license, year, std::regex("Copyright \\(c\\) ([0-9]{4}) ")));
  std::vector<std::string> says = {program_ + " - a VGA intro ", "386", "VGA", " KB", "no coprocessor"};
  if (GetParam().made) {
    says.push_back("made with dotwave");
  } else {
    says.insert(says.end(), {GROUP_NAME, year[1].str()});
  }
  for (const std::string& what : says) EXPECT_TRUE(Mentions(diz, what)) << "FILE_ID.DIZ lacks " << what << ":\n" << diz;
}

TEST_P(Release, ReadmeListsEveryExitCodeAndTheDosBoxSettingsTheTestsUse) {
  std::string readme = Member("README.TXT");
  // Each code must stand alone between spaces at the start of an indented line, so 0 is not found
  // inside a longer number.
  for (unsigned code : {0u, unsigned(MachineUnfitExitCode), unsigned(kRuntimeErrorOutOfMemory)})
    EXPECT_TRUE(std::regex_search(readme, std::regex("\r\n +" + std::to_string(code) + "  [A-Z]")))
        << "exit code " << code << " is not listed";
  // The line it writes then, perhaps wrapped.
  EXPECT_TRUE(Mentions(std::regex_replace(readme, std::regex("\r\n +"), " "), MachineNeededLine));
  std::smatch cycles;
  std::string conf = Slurp(kSourceDir + "/tests/dosbox/machine.conf");
  ASSERT_TRUE(std::regex_search(conf, cycles, std::regex("cycles=fixed [0-9]+")));
  EXPECT_TRUE(Mentions(readme, cycles[0].str()));
  EXPECT_TRUE(Mentions(readme, "machine=vgaonly"));
  EXPECT_TRUE(Mentions(readme, GROUP_NAME));
  EXPECT_EQ(readme.rfind(program_ + "\r\n", 0), 0u) << "its name first";
  EXPECT_TRUE(Mentions(readme, "type " + program_ + " and press Enter"));
  // Checked both ways: a made intro must say this, and dotwave's own release must not.
  EXPECT_EQ(Mentions(readme, program_ + ".EXE was made with dotwave"), GetParam().made);
  // How to start it in each emulator, a line each, and the tool for the letters.
  for (const char* what : {"\r\n  dosbox -conf DOTWAVE.CONF ", "\r\n  dosbox-x -conf DOTWAVE.CONF ", "CP865.EXE"})
    EXPECT_TRUE(Mentions(readme, what)) << what;
}

TEST_P(Release, DosBoxConfigurationHasEverySettingOfTheTestedPc) {
  auto release = Sections(Member("DOTWAVE.CONF"));
  auto tested = Sections(Slurp(kSourceDir + "/tests/dosbox/machine.conf"));
  // With nothing parsed, the loop below would pass without checking anything.
  ASSERT_FALSE(tested.empty());
  for (const auto& [section, settings] : tested)
    for (const std::string& setting : settings) {
      // A section that the release lacks becomes an empty list here, so each of its settings is
      // reported. Extra settings in the release are allowed.
      const std::vector<std::string>& got = release[section];
      EXPECT_NE(std::find(got.begin(), got.end(), setting), got.end()) << section << " " << setting;
    }
}

TEST_P(Release, LicenceIsTheSourcesMitLicenceOfTheGroup) {
  std::string license = Slurp(kSourceDir + "/LICENSE");
  EXPECT_EQ(license.rfind("MIT License\n", 0), 0u);
  EXPECT_TRUE(std::regex_search(license, std::regex("Copyright \\(c\\) [0-9]{4} " GROUP_NAME "\n")));
  std::string dos;
  // Each LF becomes CR LF and all else stays, so the member must match the source licence byte for
  // byte after that change.
  for (char c : license) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(Member("LICENSE.TXT"), dos);
}
