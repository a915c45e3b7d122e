// dotwave make SOURCE OUTPUT, and --intro SOURCE: a made intro written out whole or
// not at all, and played by every kind of run.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "colour/colour.h"
#include "maker/dotwave_page.h"
#include "maker/load_made_intro.h"
#include "maker/made_files.h"
#include "maker/made_page.h"
#include "pc/vga.h"
#include "player/record/made_output.h"
#include "png/png_file.h"
#include "tests/player_support.h"

namespace {

const std::string kExample = std::string(SOURCE_DIR) + "/docs/example-intro/INVITE";

// A fresh folder of the test's own.
std::string Fresh(const std::string& name) {
  std::string dir = testing::TempDir() + "/make_" + name;
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  return dir;
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

MadeIntro Example() {
  MadeIntro intro;
  EXPECT_EQ(LoadMadeIntro(kExample, intro), "");
  return intro;
}

TEST(MakeCommand, WritesTheProgramTheReleaseThePageAndAPreviewOfTheMadeIntro) {
  const std::string dir = Fresh("example"), out = dir + "/out";
  const time_t before = time(nullptr);
  CommandResult r = RunDotwave("make " + kExample + " " + out);
  const time_t after = time(nullptr);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output,
            "dotwave: made INVITE in " + out + ": INVITE.EXE, INVITE-dos.zip, INVITE.html and INVITE-preview.png\n");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"out"}) << "nothing left beside it";
  EXPECT_EQ(Entries(out),
            (std::set<std::string>{"INVITE.EXE", "INVITE-dos.zip", "INVITE.html", "INVITE-preview.png"}));
  const MadeIntro intro = Example();
  EXPECT_TRUE(Bytes(Slurp(out + "/INVITE.EXE")) == MadeExe(intro));
  const std::string zip = out + "/INVITE-dos.zip";
  CommandResult test = RunCommand("unzip -t " + zip);
  EXPECT_EQ(test.code, 0) << test.output;
  for (const MadeFile& f : MadeDosRelease(intro))
    EXPECT_TRUE(Bytes(RunCommand("unzip -p " + zip + " " + f.name).output) == f.bytes) << f.name;
  // Dated when it was made, in local time as DOS keeps it (to the two seconds a
  // zip holds), as unzip reads it back.
  CommandResult listing = RunCommand("unzip -Z -T " + zip + " INVITE.EXE");
  struct tm dated {};
  const size_t stamp = listing.output.find(" stor ");
  ASSERT_NE(stamp, std::string::npos) << listing.output;
  ASSERT_NE(strptime(listing.output.c_str() + stamp + 6, "%Y%m%d.%H%M%S", &dated), nullptr) << listing.output;
  dated.tm_isdst = -1;
  const time_t made = mktime(&dated);
  EXPECT_GE(made, before - 2) << listing.output;
  EXPECT_LE(made, after) << listing.output;
  // The page the player carries, with the made intro in its place.
  const std::string page = Slurp(out + "/INVITE.html");
  EXPECT_TRUE(page == MakeMadePage(DotwavePage(), intro));
  size_t data = page.find(kMadeIntroElementStart) + kMadeIntroElementStart.size();
  std::optional<MadeIntro> carried = ReadMadeIntroData(page.substr(data, page.find(kMadeIntroElementEnd, data) - data));
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->name, "INVITE");
  EXPECT_EQ(carried->scroll_text, intro.scroll_text);
  EXPECT_EQ(carried->background, intro.background);
  EXPECT_EQ(carried->credits, intro.credits);
  // Its link preview's card is the large one, and its picture is the preview
  // beside the page, at the 1200x630 (1.91:1) that card asks for.
  EXPECT_NE(page.find("<meta name=\"twitter:card\" content=\"summary_large_image\">"), std::string::npos);
  const std::string image_tag = "<meta property=\"og:image\" content=\"";
  size_t image_at = page.find(image_tag);
  ASSERT_NE(image_at, std::string::npos);
  image_at += image_tag.size();
  const std::string image = page.substr(image_at, page.find('"', image_at) - image_at);
  EXPECT_EQ(Entries(out).count(image), 1u) << image << " is not beside the page";
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(out + "/" + image, w, h, rgb), "") << image;
  const Preview preview = MadePreview(BlocksOf(intro));
  EXPECT_EQ(w, 1200);
  EXPECT_EQ(h, 630);
  EXPECT_TRUE(rgb == preview.rgb);
}

TEST(MakeCommand, AnEmptyFolderMakesDotwaveExeByteForByteIntoAnEmptyOutput) {
  const std::string dir = Fresh("empty"), source = dir + "/dotwave", out = dir + "/out";
  RunCommand("mkdir -p " + source + " " + out);
  // An empty output folder is taken, with a slash after its name or without.
  CommandResult r = RunDotwave("make " + source + " " + out + "/");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(Slurp(out + "/DOTWAVE.EXE"), Slurp(std::string(DOS_BUILD_DIR) + "/DOTWAVE.EXE"));
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"dotwave", "out"}));
}

TEST(MadePreview, ShowsTheLettersThoughTheTextBeginsWithAGap) {
  // Ten spaces: the first letter enters only after two and a half seconds.
  MadeIntro intro;
  intro.name = "GAP";
  intro.scroll_text = std::vector<uint8_t>(kScrollTextBytes, ScrambleOffset);
  const std::string text = "          HI THERE";
  for (size_t i = 0; i < text.size(); ++i) (*intro.scroll_text)[i] = uint8_t(text[i] + ScrambleOffset);
  const Preview preview = MadePreview(BlocksOf(intro));
  EXPECT_GT(LetterPixels(preview.rgb), 2000);
  EXPECT_GT(LetterPixels(MadePreview(BlocksOf(Example())).rgb), 2000);
}

// Everything under a folder: each file's type, size, link target and name.
std::string Tree(const std::string& dir) {
  return RunCommand("cd " + dir + " && find . -printf '%y %s %l %p\\n' | sort").output;
}

// A refused source or output: one line, the exit code of any file not written,
// and every file and folder as it was (no temporary folder left).
TEST(MakeCommand, ARefusalLeavesEverythingAsItWas) {
  const std::string too_long(256, 'n');  // one more than the longest name a folder takes
  struct Case {
    const char* what;
    std::string setup;  // shell lines in the test's folder
    std::string output;
    std::string says;  // DIR stands for the test's folder
    std::string source = "SOURCE";
    bool as_nobody = false;  // run as another user than root, whom no folder's mode stops
  } cases[] = {
      {"a character the font lacks", "mkdir SOURCE && printf 'HELLO~' > SOURCE/scroll.txt", "OUTPUT",
       "DIR/SOURCE/scroll.txt:1:6: character the font cannot show"},
      {"a source that is not there", "", "OUTPUT", "DIR/SOURCE: no such folder"},
      {"a source that is a file", "echo keep > SOURCE", "OUTPUT", "DIR/SOURCE: not a folder"},
      {"a source whose name is too long", "", "OUTPUT", "DIR/" + too_long + ": File name too long", too_long},
      {"an output folder that holds a file", "mkdir SOURCE OUTPUT && echo keep > OUTPUT/keep.txt", "OUTPUT",
       "the folder DIR/OUTPUT already holds files"},
      {"an output folder that holds a hidden file", "mkdir SOURCE OUTPUT && echo keep > OUTPUT/.keep", "OUTPUT",
       "the folder DIR/OUTPUT already holds files"},
      {"an output folder that holds an empty folder", "mkdir -p SOURCE OUTPUT/inner", "OUTPUT",
       "the folder DIR/OUTPUT already holds files"},
      {"an output that is a file", "mkdir SOURCE && echo keep > OUTPUT", "OUTPUT",
       "DIR/OUTPUT: is there already and is no folder"},
      {"an output that is a link to an empty folder", "mkdir SOURCE empty && ln -s empty OUTPUT", "OUTPUT",
       "DIR/OUTPUT: is there already and is no folder"},
      {"an output in a folder that is not there", "mkdir SOURCE", "missing/OUTPUT",
       "DIR/missing/OUTPUT: cannot create the folder: No such file or directory"},
      {"an output in a file", "mkdir SOURCE && echo keep > file", "file/OUTPUT",
       "DIR/file/OUTPUT: cannot create the folder: Not a directory"},
      {"an output whose name is too long", "mkdir SOURCE", too_long,
       "DIR/" + too_long + ": cannot create the folder: File name too long"},
      {"an empty output named by .", "mkdir SOURCE OUTPUT", "OUTPUT/.",
       "DIR/OUTPUT/.: names a folder by .; make into a new or empty folder by its own name"},
      {"an output named by ..", "mkdir -p SOURCE OUTPUT/inner", "OUTPUT/inner/..",
       "DIR/OUTPUT/inner/..: names a folder by ..; make into a new or empty folder by its own name"},
      {"an output in a folder one may not write to", "mkdir SOURCE locked && chmod 555 locked", "locked/OUTPUT",
       "DIR/locked/OUTPUT: cannot create the folder: Permission denied", "SOURCE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.as_nobody && geteuid() != 0) continue;  // only root may run a command as another user
    const std::string dir = Fresh("refused");
    ASSERT_EQ(RunCommand("cd " + dir + " && " + (c.setup.empty() ? "true" : c.setup)).code, 0);
    const std::string before = Tree(dir), kept = Slurp(dir + "/OUTPUT/keep.txt") + Slurp(dir + "/OUTPUT");
    const std::string command = DotwaveCommand("make " + dir + "/" + c.source + " " + dir + "/" + c.output);
    CommandResult r = RunCommand(c.as_nobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups " + command : command);
    EXPECT_EQ(r.code, kPlayerFailure) << r.output;
    std::string says = c.says;
    if (size_t at = says.find("DIR"); at != std::string::npos) says.replace(at, 3, dir);
    EXPECT_EQ(r.output.rfind("dotwave: ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(says), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
    EXPECT_EQ(Tree(dir), before) << "nothing made, nothing removed";
    EXPECT_EQ(Slurp(dir + "/OUTPUT/keep.txt") + Slurp(dir + "/OUTPUT"), kept);
  }
  for (const char* args : {"make", "make ONE", "make ONE TWO THREE", "make '' TWO", "make ONE ''"})
    EXPECT_EQ(RunDotwave(args).code, kUsageError) << args;
}

// A full disk wherever the folder's making meets it: a small tmpfs of the test's
// own (mounting it needs root), with room for fewer of the files each time.
TEST(MakeCommand, AFullDiskLeavesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to mount a small tmpfs as the full disk";
  const std::string dir = Fresh("full"), made = dir + "/made", disk = dir + "/disk";
  ASSERT_EQ(RunDotwave("make " + kExample + " " + made).code, 0);
  // The disk's room in its pages, as tmpfs counts it: the program is written
  // first, then its release, and the preview last.
  const long page = sysconf(_SC_PAGESIZE);
  auto pages = [&](const std::string& name) {
    struct stat st {};
    EXPECT_EQ(stat((made + "/" + name).c_str(), &st), 0) << name;
    return (long(st.st_size) + page - 1) / page;
  };
  long all = 0;
  for (const std::string& name : Entries(made)) all += pages(name);
  const long exe = pages("INVITE.EXE"), zip = pages("INVITE-dos.zip");
  auto room = [&](long pages) { return "size=" + std::to_string(pages * page); };
  struct Case {
    const char* what;
    std::string options;  // the tmpfs's
    const char* says;     // "" where it is written
  } cases[] = {
      {"no room for the folder", "nr_inodes=1", "DISK/out: cannot create the folder: No space left on device"},
      {"no room for the program", room(exe - 1), "DISK/out/INVITE.EXE: No space left on device"},
      {"room for the program only", room(exe + zip - 1), "DISK/out/INVITE-dos.zip: No space left on device"},
      {"room for all but the preview", room(all - 1), "DISK/out/INVITE-preview.png: No space left on device"},
      {"room for all", room(all), ""},
  };
  RunCommand("umount " + disk + " 2>/dev/null; mkdir -p " + disk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandResult mounted = RunCommand("mount -t tmpfs -o " + c.options + " dotwave-test " + disk);
    if (mounted.code != 0) GTEST_SKIP() << "cannot mount a tmpfs here: " << mounted.output;
    CommandResult r = RunDotwave("make " + kExample + " " + disk + "/out");
    const std::string listing = RunCommand("ls -A " + disk).output, written = RunCommand("ls -A " + disk + "/out").output;
    RunCommand("umount " + disk);
    if (!*c.says) {
      EXPECT_EQ(r.code, 0) << r.output;
      EXPECT_EQ(written, RunCommand("ls -A " + made).output);
      continue;
    }
    std::string says = c.says;
    says.replace(says.find("DISK"), 4, disk);
    EXPECT_EQ(r.code, kPlayerFailure) << r.output;
    EXPECT_EQ(r.output, "dotwave: " + says + "\n");
    EXPECT_EQ(listing, "") << "nothing left on the disk";
  }
}

// A signal that ends a program (Ctrl+C among them) at each step of the writing,
// sent by strace as the program makes the call: nothing is left, and the program
// ends as the signal ends it; one that comes as the folder takes its name finds
// it whole.
TEST(MakeCommand, ASignalWhileItWritesLeavesNothingOrTheWholeFolder) {
  if (RunCommand("command -v strace").code != 0) GTEST_SKIP() << "no strace here (tools/setup.sh installs it)";
  if (CommandResult traced = RunCommand("strace -o /dev/null true"); traced.code != 0)
    GTEST_SKIP() << "strace cannot trace a program here: " << traced.output;
  const std::string dir = Fresh("signal"), made = dir + "/made", out = dir + "/out", log = dir + "/calls.txt";
  ASSERT_EQ(RunDotwave("make " + kExample + " " + made).code, 0);
  const std::string make = DotwaveCommand("make " + kExample + " " + out);
  // The count of the call that a line of strace's shows, in a run that is let be
  // (the same program makes the same calls in the same order).
  auto count_of = [&](const std::string& call, const std::string& shows) {
    RunCommand("rm -rf " + out + " && strace -o " + log + " -e trace=" + call + " " + make);
    const std::vector<std::string> calls = Lines(Slurp(log));
    for (size_t k = 0; k < calls.size(); ++k)
      if (calls[k].find(shows) != std::string::npos) return int(k + 1);
    ADD_FAILURE() << "no " << call << " shows " << shows << " in\n" << Slurp(log);
    return 0;
  };
  struct Case {
    const char* what;
    const char* call;
    std::string shows;  // in the line of the call that the signal comes at
    int signal;
    bool whole;
  } cases[] = {
      {"as the program's first bytes are written", "write", "\"MZ", SIGINT, false},
      {"as the folder is made", "mkdir", ".part\"", SIGTERM, false},
      {"as the program takes its name", "rename", "/INVITE.EXE\")", SIGHUP, false},
      {"as the preview, the last file, takes its name", "rename", "/INVITE-preview.png\")", SIGINT, false},
      {"as the folder takes its name", "rename", "\"" + out + "\")", SIGTERM, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int when = count_of(c.call, c.shows);
    RunCommand("rm -rf " + out);
    const std::string inject = std::string(c.call) + ":signal=" + std::to_string(c.signal) + ":when=" + std::to_string(when);
    CommandResult r = RunCommand("(strace -o /dev/null -e trace=" + std::string(c.call) + " -e inject=" + inject + " " +
                                 make + " 2>&1; echo status $?)");
    EXPECT_NE(r.output.find("status " + std::to_string(128 + c.signal)), std::string::npos) << r.output;
    if (c.whole) {
      EXPECT_NE(r.output.find("dotwave: made INVITE in " + out), std::string::npos) << r.output;
      EXPECT_EQ(Entries(out), Entries(made));
    } else {
      EXPECT_NE(r.output.find("dotwave: interrupted; " + out + " is not written"), std::string::npos) << r.output;
    }
    const std::set<std::string> beside =
        c.whole ? std::set<std::string>{"calls.txt", "made", "out"} : std::set<std::string>{"calls.txt", "made"};
    EXPECT_EQ(Entries(dir), beside)
        << "nothing left beside it";
  }
}

// Every session a run makes plays --intro's made intro: the text screen it ends
// with, a recorded frame, a beam view.
TEST(IntroOption, EveryKindOfRunPlaysTheMadeIntro) {
  const MadeBlocks blocks = BlocksOf(Example());
  const pc::ProgramImage image = MadeProgramImage(blocks);
  CommandResult headless = RunDotwave("--intro " + kExample + " --headless --frames 30");
  EXPECT_EQ(headless.code, 0) << headless.output;
  EXPECT_NE(headless.output.find("Heimst\xC3\xB8len, Bl\xC3\xA5\x62\xC3\xA6rvegen 7"), std::string::npos) << headless.output;
  EXPECT_EQ(headless.output.find("Parallax are"), std::string::npos);

  const std::string dir = Fresh("intro");
  const int frame = FrameAt(3);
  ASSERT_EQ(RunDotwave("--intro " + kExample + " --record " + dir + "/frame.png --from 3 --scale 2").code, 0);
  ASSERT_EQ(RunDotwave("--intro " + kExample + " --record " + dir + "/beam.png --from 3 --beam-view").code, 0);
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(dir + "/frame.png", w, h, rgb), "");
  EXPECT_TRUE(rgb == SimulatedFrames({frame}, w, h, frame + 1, image)[frame]);
  EXPECT_FALSE(rgb == SimulatedFrames({frame}, w, h, frame + 1)[frame]) << "dotwave's own frame";
  ASSERT_EQ(ReadPng(dir + "/beam.png", w, h, rgb), "");
  EXPECT_TRUE(rgb == SimulatedBeamViews({frame}, frame + 1, image)[frame]);

  // The window's session comes from the same place.
  Options options;
  options.intro_blocks = std::make_shared<const MadeBlocks>(blocks);
  SessionConfig config = SessionFor(options);
  EXPECT_EQ(config.image.scroll_text.data(), options.intro_blocks->scroll_text.data());
  EXPECT_EQ(config.image.background.data(), options.intro_blocks->background.data());
  EXPECT_EQ(config.image.credits.data(), options.intro_blocks->credits.data());
}

TEST(IntroOption, AFolderItRefusesStopsTheRunWithOneLine) {
  const std::string dir = Fresh("intro_refused");
  RunCommand("mkdir -p " + dir + "/BAD && printf 'A\\n\\tB' > " + dir + "/BAD/credits.txt");
  CommandResult r = RunDotwave("--intro " + dir + "/BAD --headless --frames 30");
  EXPECT_EQ(r.code, kPlayerFailure);
  EXPECT_EQ(r.output.rfind("dotwave: " + dir + "/BAD/credits.txt:2:1: ", 0), 0u) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

}  // namespace
