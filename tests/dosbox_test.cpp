// DOTWAVE.EXE itself, in two independent emulators, DOSBox 0.74 and DOSBox-X: exit
// codes, the text screen it leaves, the clock afterwards, and its frames against
// the simulated PC's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "dos/tools/cp865_glyphs.h"
#include "machine/hardware.h"
#include "maker/made_files.h"
#include "pc/vga.h"
#include "png/png_file.h"
#include "tests/made_intro_support.h"
#include "tests/test_support.h"

namespace {

const std::string kDosBuild = DOS_BUILD_DIR;
const std::string kSourceDir = SOURCE_DIR;
const std::string kZip = RELEASE_ZIP;
// DOSBox's runners end it after this long (tests/dosbox/window.sh), and its frames
// come no faster than the wall clock's: a simulated run as long holds them all.
constexpr int kRunnerTimeLimitSeconds = 120;

const int kUnfit = MachineUnfitExitCode;

// The captures in DIR/cap, named after the program running at the time (the
// shell's are "dosbox").
std::vector<std::string> CapturesIn(const std::string& dir, const std::string& program) {
  std::vector<std::string> files;
  for (int i = 0;; ++i) {
    char name[64];
    snprintf(name, sizeof name, "/cap/%s_%03d.png", program.c_str(), i);
    struct stat st;
    if (stat((dir + name).c_str(), &st) != 0) break;
    files.push_back(dir + name);
  }
  return files;
}

// A folder that the emulator mounts as C:, with the intro, the test tools and a
// batch that runs the given lines and turns the intro's exit code into RC.TXT.
// The runner command takes the folder, the number of captures, the seconds
// between them and, for DOSBox 0.74, another machine type than the PC's own; a
// speed other than the PC's own comes through DOSBOX_CYCLES.
class DosBoxRun {
 public:
  DosBoxRun(const std::string& runner, const std::string& name, const std::string& before,
            const std::string& after = "SCRDUMP\r\nCLKCHK\r\n", const std::string& program = "DOTWAVE")
      : runner_(runner) {
    dir_ = testing::TempDir() + "/" + name;
    RunCommand("rm -rf " + dir_ + " && mkdir -p " + dir_ + " && cp " + kDosBuild + "/*.EXE " + dir_);
    std::ofstream(dir_ + "/RUN.BAT") << "@ECHO OFF\r\n" << before
                                     << program << " > OUT.TXT\r\n"
                                        "IF ERRORLEVEL 204 GOTO other\r\n"
                                        "IF ERRORLEVEL 203 GOTO e203\r\n"
                                     << "IF ERRORLEVEL " << kUnfit + 1 << " GOTO other\r\n"
                                     << "IF ERRORLEVEL " << kUnfit << " GOTO unfit\r\n"
                                        "IF ERRORLEVEL 1 GOTO other\r\n"
                                        "ECHO 0> RC.TXT\r\n"
                                        "GOTO after\r\n"
                                        ":e203\r\n"
                                        "ECHO 203> RC.TXT\r\n"
                                        "GOTO after\r\n"
                                        ":unfit\r\n"
                                     << "ECHO " << kUnfit << "> RC.TXT\r\n"
                                        "GOTO after\r\n"
                                        ":other\r\n"
                                        "ECHO other> RC.TXT\r\n"
                                        ":after\r\n"
                                     << after;
  }
  void Run(int captures = 0, double gap = 1, const std::string& machine = "", int cycles = 0,
           const std::string& environment = "") {
    std::string speed = cycles ? "DOSBOX_CYCLES=" + std::to_string(cycles) + " " : "";
    CommandResult r = RunCommand(environment + speed + runner_ + " " + dir_ + " " + std::to_string(captures) + " " +
                                 std::to_string(gap) + " " + machine);
    ASSERT_EQ(r.code, 0) << r.output;
    // What a runner says of a run that passed (DOSBox-X's own failed attempts,
    // made again) goes with the test's output, not hidden by the pass.
    std::cout << r.output;
  }
  std::string File(const std::string& name) const { return Slurp(dir_ + "/" + name); }
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::string ExitCode() const {
    std::string rc = File("RC.TXT");
    return rc.substr(0, rc.find_first_of("\r\n "));
  }
  std::vector<std::string> Captures(const std::string& program = "dotwave") const { return CapturesIn(dir_, program); }
  // Rows of the text screen that SCRDUMP saved, trailing blanks and rows left out.
  std::vector<std::string> TextScreen() const {
    std::string dump = File("SCREEN.BIN");
    std::vector<std::string> rows;
    for (int r = 0; r < 25 && dump.size() >= 4002; ++r) {
      std::string row;
      for (int c = 0; c < 80; ++c) row += dump[2 * (r * 80 + c)];
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }
  int CursorRow() const { return uint8_t(File("SCREEN.BIN").at(4001)); }

 private:
  std::string runner_, dir_;
};

std::vector<std::string> SimulatedCredits(pc::ProgramImage image = {}) {
  SessionConfig c;
  c.frames = 3;
  c.image = image;
  Session s(c);
  s.Run();
  return s.TextScreen();
}

using Rgb = std::array<uint8_t, 3>;

// A colour as DOSBox's capture has it: the DAC's 6 bits widened to 8, through a
// 16-bit 5:6:5 surface and widened back, each time by repeating the top bits.
Rgb ThroughSurface565(Rgb dac) {
  auto widen = [](unsigned v, int bits) { return uint8_t(v << (8 - bits) | v >> (2 * bits - 8)); };
  Rgb c;
  for (int k = 0; k < 3; ++k) {
    int bits = k == 1 ? 6 : 5;
    c[k] = widen(widen(dac[k], 6) >> (8 - bits), bits);
  }
  return c;
}

// DOSBox-X hands out its frames in 8 bits a component, widened from the DAC's 6.
Rgb Widened(Rgb dac) { return {pc::DacTo8Bits(dac[0]), pc::DacTo8Bits(dac[1]), pc::DacTo8Bits(dac[2])}; }

// What differs between the two emulators, for the same batches and checks.
struct Emulator {
  const char* name;
  std::string runner;           // command that runs a folder's RUN.BAT
  std::string needs;            // shell test for what it needs
  std::string missing;          // said when that is not there
  std::string lacking_memory;   // a LOADFIX line that leaves too little for the two buffers
  Rgb (*shown)(Rgb dac);        // a DAC colour as its frames have it
  bool captures_by_program;     // names its captures after the program, else dotwave_NNN
};

const std::string kMachineConf = kSourceDir + "/tests/dosbox/machine.conf";
const std::string kEmulatorsDist = EMULATORS_DIST;

const Emulator kEmulators[] = {
    {"DosBox074", kSourceDir + "/tests/dosbox/run.sh", "command -v dosbox && command -v Xvfb && command -v xdotool",
     "dosbox, Xvfb or xdotool is not installed (tools/setup.sh installs them)", "LOADFIX -440 > NUL\r\n",
     ThroughSurface565, true},
    // DOSBox-X has more of the first megabyte to give: with 440 KB taken it
    // cannot load the program at all.
    {"DosBoxX", "node " + kSourceDir + "/tests/dosbox_x/run.js " + kEmulatorsDist + " " + kMachineConf,
     "command -v node && test -f " + kEmulatorsDist + "/emulators.js",
     "node or npm's emulators package is missing (tools/setup.sh installs node, the build the package)",
     "LOADFIX -400 > NUL\r\n", Widened, false},
};

// Test names say the emulator.
void PrintTo(const Emulator& e, std::ostream* os) { *os << e.name; }

// Every cell of one of code page 865's three letters on the text screen SCREEN
// must show its glyph in the capture: lit exactly where the glyph has a bit, and
// the ninth column dark.
void ExpectCp865Letters(const std::string& capture, const std::vector<std::string>& screen) {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(capture, width, height, rgb), "");
  const int kCellWidth = width / kTextColumns, kCellHeight = height / kTextRows;
  ASSERT_EQ(kCellHeight, kGlyphRows);
  int cells = 0;
  for (int row = 0; row < int(screen.size()); ++row)
    for (int column = 0; column < int(screen[row].size()); ++column)
      for (const Cp865Glyph& g : kCp865Glyphs) {
        if (uint8_t(screen[row][column]) != g.code) continue;
        ++cells;
        for (int y = 0; y < kCellHeight; ++y)
          for (int x = 0; x < kCellWidth; ++x) {
            const uint8_t* p = &rgb[(size_t(row * kCellHeight + y) * width + column * kCellWidth + x) * 3];
            bool lit = p[0] + p[1] + p[2] > 0;
            bool want = x < 8 && (g.rows[y] >> (7 - x) & 1);
            EXPECT_EQ(lit, want) << "letter " << int(g.code) << " at row " << row << ", column " << column << ": pixel "
                                 << x << "," << y;
          }
      }
  EXPECT_GT(cells, 0) << "no letter of code page 865 on the screen";
}

// The captures of the running intro (those of other screens left out by their
// size) must be frames of the simulated PC, in order, each with the raster bars on
// its letters: more than one colour where the scroller's colour 1 is. The first
// letters scroll in a few frames after the picture appears, so the first capture
// alone may be of a frame that has none. The simulated intro, of image (dotwave's
// own if empty), runs as --frames FRAMES.
void ExpectFramesOfTheSimulatedPc(const std::vector<std::string>& files, Rgb (*shown)(Rgb dac), int frames,
                                  pc::ProgramImage image = {}) {
  struct Capture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    int matched_frame = 0;
    int bar_offset = 0;
    int bar_colours = 0;
  };
  std::vector<Capture> captures;
  for (const std::string& file : files) {
    Capture c;
    ASSERT_EQ(ReadPng(file, c.width, c.height, c.rgb), "");
    if (c.width == 640 && c.height == 400) captures.push_back(c);
  }
  ASSERT_GE(captures.size(), 4u) << "captures of the running intro";

  SessionConfig config;
  config.frames = frames;
  config.image = image;
  Session s(config);
  s.on_frame = [&](int number, const pc::Frame& f) {
    for (Capture& c : captures) {
      if (c.matched_frame) continue;
      // Every pixel but the letters' must be equal; the letters' colour 1 may
      // come from the scanline above or below where the raster phase falls
      // close to a line boundary.
      bool equal = true;
      int offset = 0;
      std::set<Rgb> bar_colours;
      for (int line = 0; line < 400 && equal; ++line)
        for (int x = 0; x < 320 && equal; ++x) {
          const uint8_t* got = &c.rgb[(size_t(line) * 640 + 2 * x) * 3];
          if (f.Index(x, line) == 1) bar_colours.insert({got[0], got[1], got[2]});
          auto want = shown(f.Colour(x, line));
          if (got[0] == want[0] && got[1] == want[1] && got[2] == want[2]) continue;
          equal = false;
          if (f.Index(x, line) != 1) break;
          for (int d : {-1, 1}) {
            if (line + d < 0 || line + d >= 400) continue;
            const pc::Palette& p = f.PaletteOf(line + d);
            auto near = shown({p[3], p[4], p[5]});
            if (got[0] == near[0] && got[1] == near[1] && got[2] == near[2]) {
              equal = true;
              offset = d;
            }
          }
        }
      if (equal) {
        c.matched_frame = number;
        c.bar_offset = offset;
        c.bar_colours = int(bar_colours.size());
      }
    }
  };
  ASSERT_EQ(s.Run(), 0);
  int previous = 0, offsets = 0;
  for (size_t i = 0; i < captures.size(); ++i) {
    EXPECT_GT(captures[i].matched_frame, previous) << "capture " << i << " matches no later simulated frame";
    previous = std::max(previous, captures[i].matched_frame);
    offsets += captures[i].bar_offset != 0;
    if (!captures[i].matched_frame) continue;
    if (captures[i].bar_colours == 0) {
      EXPECT_EQ(i, 0u) << "capture " << i << " is of a frame with no letters";
    } else {
      EXPECT_GT(captures[i].bar_colours, 1) << "capture " << i << ": no raster bars on the letters";
    }
  }
  testing::Test::RecordProperty("captures", int(captures.size()));
  testing::Test::RecordProperty("bars_one_line_apart", offsets);
}

}  // namespace

class DosEmulator : public testing::TestWithParam<Emulator> {
 protected:
  void SetUp() override {
    if (RunCommand(GetParam().needs).code != 0) GTEST_SKIP() << GetParam().missing;
  }
  DosBoxRun Folder(const std::string& name, const std::string& before, const std::string& after = "SCRDUMP\r\nCLKCHK\r\n",
                   const std::string& program = "DOTWAVE") {
    return DosBoxRun(GetParam().runner, std::string(GetParam().name) + "_" + name, before, after, program);
  }
};

INSTANTIATE_TEST_SUITE_P(On, DosEmulator, testing::ValuesIn(kEmulators),
                         [](const testing::TestParamInfo<Emulator>& info) { return std::string(info.param.name); });

TEST_P(DosEmulator, AKeyEndsTheIntroWithTheCreditsAndTheClockRight) {
  // Ten seconds of intro: the BIOS time of day would be a minute ahead if nothing
  // set it right afterwards.
  DosBoxRun run = Folder("key", "KEYAT 1400\r\n");
  run.Run();
  EXPECT_EQ(run.ExitCode(), "0");
  EXPECT_EQ(run.File("OUT.TXT"), "") << "nothing on the standard output";
  EXPECT_EQ(run.TextScreen(), SimulatedCredits());
  EXPECT_EQ(run.CursorRow(), 8);
  // CLKCHK: ticks, real-time clock seconds, highest timer count seen.
  std::istringstream clock(run.File("CLOCK.TXT"));
  double ticks = 0, seconds = 0, highest = 0;
  clock >> ticks >> seconds >> highest;
  // The emulated timer may fall a little behind the host's clock, which the
  // real-time clock reads: a second or two, where nothing correcting would be 60.
  EXPECT_NEAR(ticks * 65536 / 1193182, seconds, 2.5) << "time of day against the real-time clock";
  EXPECT_GT(highest, 60000) << "the timer runs at its standard rate again";
}

TEST_P(DosEmulator, TooSlowForTheBarsAKeyStillEndsItWithTheCreditsAndTheTimerBack) {
  // At 599 cycles each bar takes two or three scanlines; low on the screen the bars
  // ran past the display's end, and the two timer phases then followed each other
  // with no time for the frame loop between them: it never ended.
  constexpr int kTooSlowForTheBars = 599;
  DosBoxRun run = Folder("slow", "KEYAT 700\r\n");
  run.Run(0, 1, "", kTooSlowForTheBars);
  EXPECT_EQ(run.ExitCode(), "0");
  EXPECT_EQ(run.TextScreen(), SimulatedCredits());
  std::istringstream clock(run.File("CLOCK.TXT"));
  double ticks = 0, seconds = 0, highest = 0;
  clock >> ticks >> seconds >> highest;
  EXPECT_GT(highest, 60000) << "the timer runs at its standard rate again";
}

TEST_P(DosEmulator, AKeyAlreadyWaitingGivesOnePassAndTheCredits) {
  DosBoxRun run = Folder("waiting", "KEYAT 0\r\n");
  run.Run();
  EXPECT_EQ(run.ExitCode(), "0");
  EXPECT_EQ(run.TextScreen(), SimulatedCredits());
}

TEST_P(DosEmulator, AtTheTestedSpeedNoFrameIsSkipped) {
  // The measuring build for about ten seconds: after the credits it prints its
  // frame phases and passes, and every phase but the last must have started one.
  DosBoxRun run = Folder("speed", "KEYAT 1500\r\n", "SCRDUMP\r\n", "DOTWAVEM");
  run.Run();
  EXPECT_EQ(run.ExitCode(), "0");
  std::string screen;
  for (const std::string& row : run.TextScreen()) screen += row + "\n";
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(screen, counts, std::regex("frame phases ([0-9]+) passes ([0-9]+)"))) << screen;
  int phases = std::stoi(counts[1]), passes = std::stoi(counts[2]);
  EXPECT_GT(passes, 0);
  EXPECT_LE(phases - passes, 1) << phases << " frame phases, " << passes << " passes";
}

TEST_P(DosEmulator, LackingMemoryEndsWith203AndTheErrorLineAlone) {
  DosBoxRun run = Folder("memory", GetParam().lacking_memory, "");
  run.Run();
  EXPECT_EQ(run.ExitCode(), "203");
  std::string out = run.File("OUT.TXT");
  ASSERT_EQ(out.size(), 33u) << out;
  EXPECT_EQ(out.substr(0, 21), "Runtime error 203 at ");
  for (int i : {21, 22, 23, 24, 26, 27, 28, 29})
    EXPECT_TRUE(isdigit(out[i]) || (out[i] >= 'A' && out[i] <= 'F')) << out;
  EXPECT_EQ(out.substr(25, 1), ":");
  EXPECT_EQ(out.substr(30), ".\r\n");
}

// DOSBox 0.74 alone: its other machine types.
TEST(DosBox, WithoutAVgaItSaysWhatItNeedsAndLeavesTheMachineAsItWas) {
  const Emulator& dosbox = kEmulators[0];
  if (RunCommand(dosbox.needs).code != 0) GTEST_SKIP() << dosbox.missing;
  // Without the check the intro hangs on these machines, with interrupts off.
  for (const char* machine : {"hercules", "cga"}) {
    DosBoxRun run(dosbox.runner, std::string(dosbox.name) + "_novga_" + machine, "", "CLKCHK\r\n");
    run.Run(0, 1, machine);
    EXPECT_EQ(run.ExitCode(), std::to_string(kUnfit)) << machine;
    EXPECT_EQ(run.File("OUT.TXT"), std::string(MachineNeededLine) + "\r\n") << machine;
    std::istringstream clock(run.File("CLOCK.TXT"));
    double ticks = 0, seconds = 0, highest = 0;
    clock >> ticks >> seconds >> highest;
    EXPECT_NEAR(ticks * 65536 / 1193182, seconds, 2.5) << machine;
    EXPECT_GT(highest, 60000) << machine << ": the timer at its standard rate";
  }
}

// DOSBox 0.74 alone: run-dos.sh's font for the credits' letters, as the screen
// shows it.
TEST(DosBox, Cp865ShowsTheCreditsNordicLetters) {
  const Emulator& dosbox = kEmulators[0];
  if (RunCommand(dosbox.needs).code != 0) GTEST_SKIP() << dosbox.missing;
  // The screen is captured three seconds in, with the credits up; a key stuffed a
  // few seconds later ends the wait.
  DosBoxRun run(dosbox.runner, std::string(dosbox.name) + "_cp865", "KEYAT 100\r\n",
                "CP865\r\nSCRDUMP\r\nKEYAT 80\r\nPAUSE > NUL\r\n");
  run.Run(1, 1);
  EXPECT_EQ(run.ExitCode(), "0");
  std::vector<std::string> captures = run.Captures("dosbox");
  ASSERT_EQ(captures.size(), 1u);
  ExpectCp865Letters(captures[0], run.TextScreen());
}

// DOSBox 0.74 alone: the release as its users run it, unzipped, with its own
// DOTWAVE.CONF: the raster bars, a speed at which the frames are the simulated
// PC's, and the credits' Nordic letters.
TEST(DosBox, TheReleasesOwnConfigurationShowsTheIntroAsMeant) {
  const Emulator& dosbox = kEmulators[0];
  if (RunCommand(dosbox.needs).code != 0) GTEST_SKIP() << dosbox.missing;
  if (RunCommand("test -f " + kZip + " && command -v unzip").code != 0)
    GTEST_SKIP() << "no release here: it needs the DOS build and zip, and unzip (tools/setup.sh installs them)";
  const std::string work = testing::TempDir() + "/DosBox074_release", release = work + "/dotwave";
  ASSERT_EQ(RunCommand("rm -rf " + work + " && mkdir -p " + release + " && unzip -q " + kZip + " -d " + release).code, 0);
  CommandResult r = RunCommand(kSourceDir + "/tests/dosbox/release.sh " + release + " " + work + " 10 0.7");
  ASSERT_EQ(r.code, 0) << r.output;
  ExpectFramesOfTheSimulatedPc(CapturesIn(work, "dotwave"), ThroughSurface565, FrameAt(kRunnerTimeLimitSeconds));
  // The credits' captures come while WAITKEY waits for the key that closes DOSBox.
  std::vector<std::string> screen = CapturesIn(work, "waitkey");
  ASSERT_EQ(screen.size(), 2u);
  ExpectCp865Letters(screen.back(), SimulatedCredits());
}

// DOSBox-X alone, which repeats a key held for half a second: the release's
// WAITKEY, after the intro, takes only a key pressed after the one that ended it
// was let go, so a key held longer leaves the credits up (PAUSE took its repeat).
TEST(DosBox, InDosBoxXAKeyHeldToEndTheIntroLeavesTheCreditsForANewKey) {
  const Emulator& dosbox_x = kEmulators[1];
  if (RunCommand(dosbox_x.needs).code != 0) GTEST_SKIP() << dosbox_x.missing;
  constexpr int kHeldLongerThanTheRepeatDelayMs = 1500;
  DosBoxRun run(dosbox_x.runner, std::string(dosbox_x.name) + "_held_key", "", "WAITKEY\r\n");
  run.Run(0, 1, "", 0, "DOSBOX_HELD_KEY_MS=" + std::to_string(kHeldLongerThanTheRepeatDelayMs) + " ");
  EXPECT_EQ(run.ExitCode(), "0");
  EXPECT_EQ(run.File("ENDED.TXT"), "after the new key");
}

TEST_P(DosEmulator, CapturedFramesAreFramesOfTheSimulatedPcInOrder) {
  // About fourteen seconds of intro, and ten captures in the seven seconds after it
  // has had three to start; the ones of other screens are left out by their size.
  DosBoxRun run = Folder("frames", "KEYAT 2000\r\n", "");
  run.Run(10, 0.7);
  EXPECT_EQ(run.ExitCode(), "0");
  ExpectFramesOfTheSimulatedPc(run.Captures(), GetParam().shown, 1500);
}

// A made intro, as dotwave make writes it: its own frames and its own credits.
TEST_P(DosEmulator, AMadeIntroShowsItsOwnFramesAndPrintsItsOwnCredits) {
  const MadeIntro made = InventedIntro();
  const MadeBlocks blocks = BlocksOf(made);
  DosBoxRun run = Folder("made", "KEYAT 2000\r\n", "SCRDUMP\r\n", made.name);
  run.Put(MadeExeName(made), MadeExe(made));
  run.Run(10, 0.7);
  EXPECT_EQ(run.ExitCode(), "0");
  std::string capture_name = "dotwave";
  if (GetParam().captures_by_program) {
    capture_name = made.name;  // in small letters
    for (char& c : capture_name) c = char(tolower(c));
  }
  ExpectFramesOfTheSimulatedPc(run.Captures(capture_name), GetParam().shown, 1500, MadeProgramImage(blocks));
  EXPECT_EQ(run.TextScreen(), *made.credits);
  EXPECT_EQ(SimulatedCredits(MadeProgramImage(blocks)), *made.credits);
  EXPECT_EQ(run.CursorRow(), int(made.credits->size()));
}

TEST(DosExecutable, HasNoCoprocessorInstructionAndFitsIn160KB) {
  struct stat st;
  ASSERT_EQ(stat((kDosBuild + "/DOTWAVE.EXE").c_str(), &st), 0);
  EXPECT_LT(st.st_size, 160 * 1024);
  CommandResult listing = RunCommand(std::string(OBJDUMP) + " -d --no-show-raw-insn --triple=i386-unknown-unknown-code16 " +
                                     kDosBuild + "/DOTWAVE.elf");
  ASSERT_EQ(listing.code, 0);
  ASSERT_NE(listing.output.find("<_Z12StepDotCurvev>:"), std::string::npos);
  std::istringstream lines(listing.output);
  int x87 = 0;
  for (std::string line; std::getline(lines, line);) {
    size_t tab = line.find(":\t");
    if (tab == std::string::npos || line.find_first_not_of(" 0123456789abcdef") != tab) continue;
    ++tab;
    std::string mnemonic = line.substr(tab + 1, line.find_first_of(" \t", tab + 1) - tab - 1);
    if (!mnemonic.empty() && mnemonic[0] == 'f' && mnemonic != "fs") {
      ++x87;
      ADD_FAILURE() << line;
    }
  }
  EXPECT_EQ(x87, 0);
}
