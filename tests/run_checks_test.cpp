// The checks made before a run: what the run can reach, options that cannot go
// together, outputs that cannot be written; and what a run that was asked for
// something it did not do says afterwards.
#include <gtest/gtest.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "png/png_file.h"
#include "player/cli/run_checks.h"
#include "tests/player_support.h"

namespace {

std::string FreshFolder(const std::string& name) {
  std::string dir = testing::TempDir() + "/checks-" + name;
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  return dir;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The lines of a run's output that are the player's own messages.
std::vector<std::string> Messages(const std::string& output) {
  std::vector<std::string> messages;
  for (const std::string& line : Lines(output))
    if (line.rfind("dotwave: ", 0) == 0) messages.push_back(line);
  return messages;
}

// A command line refused before any run: the exit code and one line that says why.
void ExpectRefused(const std::string& args, int code, const std::string& says) {
  CommandResult r = RunDotwave(args);
  EXPECT_EQ(r.code, code) << args << ": " << r.output;
  EXPECT_EQ(Lines(r.output).size(), 1u) << args << ": " << r.output;
  EXPECT_NE(r.output.find(says), std::string::npos) << args << ": " << r.output;
}

}  // namespace

TEST(RunChecks, ValuesBeyondWhatTheRunReachesAreRefusedWithTheRange) {
  const RunReach reach = ReachWithin(pc::MachineConfig{}.time_limit);
  const std::string frames = "0 to " + std::to_string(reach.latest_frame);
  const std::string seconds = "0 to " + std::to_string(reach.latest_seconds);
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--headless --frames 253000", frames},
      {"--headless --frames 99999999999999999999999", frames},
      {"--headless --key-at 700000", seconds},
      {"--record out.png --from 3650", seconds},
      {"--record out.gif --to 3601", seconds},
      {"--record h.gif --seconds 3600", std::to_string(reach.latest_seconds)},
      {"--record h.gif --from 3000 --seconds 700", std::to_string(reach.latest_seconds)},
      {"--record h.gif --seconds 0", "above 0"},
      {"--record h.mkv --fps 2 --seconds 0.2", "holds no frame; a frame lasts 0.5 s"},
      {"--headless --shot 300000:a.png", "1 to " + std::to_string(reach.latest_frame)},
      {"--headless --frames 100 --shot 500:a.png", "frames 1 to 99"},
      {"--headless --frames 60 --raw 60:a.png", "frames 1 to 59"},
      {"--headless --shot 350:a.png", "frames 1 to 349"},
      {"--headless --frames 1 --shot 1:a.png", "no frame"},
      {"--record x.gif --frames 100", "past the key at frame 100"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, kUsageError, c.says);
}

TEST(RunChecks, TheLatestKeyAndFrameAllowedStillEndTheRunInTime) {
  // A short time limit stands for the hour: the margin must hold on every
  // processor that runs the intro, for a key at a frame and at a time.
  const pc::Time limit = pc::Seconds(6);
  const RunReach reach = ReachWithin(limit);
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386})
    for (bool by_time : {false, true}) {
      SessionConfig config;
      config.machine.cpu = cpu;
      config.machine.time_limit = limit;
      if (by_time) {
        config.frames.reset();
        config.key_time = pc::Seconds(reach.latest_seconds);
      } else {
        config.frames = reach.latest_frame;
      }
      Session session(config);
      int code = -1;
      EXPECT_NO_THROW(code = session.Run()) << cpu->name << (by_time ? " by time" : " by frame");
      EXPECT_EQ(code, 0) << cpu->name;
    }
}

TEST(RunChecks, OptionsThatCannotGoTogetherAreRefused) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--record a.gif --shot 3:b.png", "--shot cannot go with --record"},
      {"--record a.gif --raw 3:b.png", "--raw cannot go with --record"},
      {"--record a.gif --headless", "--headless cannot go with --record"},
      {"--trace-passes 3 --headless", "cannot go with --trace-passes"},
      {"--trace-passes 3 --cpu 386sx-16", "--cpu cannot go with --trace-passes"},
      {"--headless --key-at 3 --frames 4", "--key-at cannot go with --frames"},
      {"--record a.gif --to 3 --seconds 2", "--to cannot go with --seconds"},
      {"--from 3", "--from goes only with --record"},
      {"--shot 3:b.png", "--shot goes only with --headless"},
      {"--headless --fullscreen", "--fullscreen cannot go with --headless"},
      {"--headless --shot 3:b.png --raw 4:./b.png", "are the same file"},
      {"--headless --shot 3:b.png --shot 4:b.png", "two outputs go to b.png"},
      {"--fps 60", "--fps goes only with --record"},
      {"--record a.png --fps 30", "--fps goes only with a recording of many frames"},
      {"--record a.gif --fps 60", "--fps takes up to 50 for a GIF"},
      {"--record a.mp4 --fps 0", "--fps takes a whole number from 1 to 240"},
      {"--record a.mp4 --fps 241", "--fps takes a whole number from 1 to 240"},
      {"--record a.mp4 --fps 29.97", "--fps takes a whole number"},
      {"--record a.mp4 --size 1080p --scale 2", "--size cannot go with --scale"},
      {"--record a.mp4 --size 1080p --beam-view", "--size cannot go with --beam-view"},
      {"--record a.mp4 --size 480p", "--size: unknown size '480p'; sizes: 720p, 1080p, 1440p, 2160p"},
      {"--size 1080p", "--size goes only with --record"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, kUsageError, c.says);
}

TEST(RunChecks, OutputsThatCannotBeWrittenFailBeforeTheRun) {
  std::string dir = FreshFolder("outputs");
  RunCommand("mkdir " + dir + "/earlier && touch " + dir + "/earlier/frame_00001.png " + dir + "/earlier/notes.txt");
  RunCommand("mkdir " + dir + "/folder.png");
  // A file whose name only begins like a recording's lock is a file like any other.
  RunCommand("mkdir " + dir + "/lookalike && touch " + dir + "/lookalike/.dotwave-recordingXYZ");
  struct Case {
    std::string args;
    std::string names;
  };
  // Each would run for seconds if it ran: they must stop at once.
  const Case cases[] = {
      {"--record /proc/x.gif --seconds 30", "/proc/x.gif"},
      {"--record " + dir + "/missing/x.gif --seconds 30", dir + "/missing/x.gif"},
      {"--record " + dir + "/folder.png --seconds 30", dir + "/folder.png"},
      {"--record " + dir + "/earlier/ --seconds 30", dir + "/earlier/"},
      {"--record " + dir + "/lookalike/ --seconds 30", "the folder " + dir + "/lookalike/ already holds files"},
      {"--record " + dir + "/missing/frames/ --seconds 30", dir + "/missing/frames/"},
      {"--headless --frames 200000 --shot 2:/proc/x.png", "/proc/x.png"},
      {"--headless --frames 200000 --shot 2:" + dir + "/a.png --raw 3:" + dir + "/missing/b.png",
       dir + "/missing/b.png"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, kPlayerFailure, c.names);
  EXPECT_EQ(RunCommand("ls -A " + dir + "/earlier").output, "frame_00001.png\nnotes.txt\n") << "left as it was";
  EXPECT_FALSE(Exists(dir + "/a.png")) << "no run, no file";
  // The root folder holds files: no recording scatters frames into it.
  EXPECT_NE(CheckOutputFolder("/"), "");
}

// A folder that another recording writes into is refused naming that recording,
// whether it holds frames yet or not, and whichever of two recordings started at
// once into a missing folder made it.
TEST(RunChecks, AFolderThatAnotherRecordingHoldsIsRefusedNamingIt) {
  std::string dir = FreshFolder("held");
  const std::string record = DotwaveCommand("--record " + dir + "/same/ --seconds 100 --scale 1");
  const std::string lock = dir + "/same/.dotwave-recording";
  std::ofstream(dir + "/run.sh") << record << " > first.txt 2>&1 & P=$!\n"
                                 << "for i in $(seq 1 1200); do [ -e " << lock << " ] && break; sleep 0.05; done\n"
                                 << record << "; echo status $?\n"
                                 << "for i in $(seq 1 1200); do ls " << dir << "/same | grep -q png$ && break; sleep 0.05; done\n"
                                 << record << "; echo status $?\n"
                                 << "kill -TERM $P; wait $P\n"
                                 // Two at once, again and again: the one that loses says why.
                                 << "for i in 1 2 3 4 5 6; do rm -rf " << dir << "/same; " << record << " > a.txt 2>&1 & A=$!; "
                                 << record << " > b.txt 2>&1 & B=$!; wait -n $A $B; kill -TERM $A $B 2>/dev/null; wait; "
                                 << "grep -h 'dotwave: ' a.txt b.txt | grep -v 'interrupted'; done\n";
  CommandResult r = RunCommand("cd " + dir + " && bash run.sh 2>&1");
  const std::vector<std::string> messages = Messages(r.output);
  ASSERT_EQ(messages.size(), 8u) << r.output;
  for (const std::string& m : messages)
    EXPECT_EQ(m, "dotwave: another recording is writing into " + dir + "/same/ (its lock: " + lock + ")") << r.output;
  const std::vector<std::string> lines = Lines(r.output);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "status 1"), 2) << r.output;
}

TEST(RunChecks, AFolderOfAnEarlierRecordingIsNotMixedWithANewOne) {
  std::string dir = FreshFolder("again") + "/frames/";
  CommandResult first = RunDotwave("--record " + dir + " --seconds 0.2 --scale 1");
  ASSERT_EQ(first.code, 0) << first.output;
  std::string listing = RunCommand("ls " + dir).output;
  CommandResult again = RunDotwave("--record " + dir + " --seconds 0.05 --scale 1");
  EXPECT_EQ(again.code, kPlayerFailure) << again.output;
  EXPECT_EQ(Lines(again.output).size(), 1u) << again.output;
  EXPECT_EQ(RunCommand("ls " + dir).output, listing);
}

TEST(RunChecks, EveryFrameToSaveIsTriedAndEachOneNotSavedIsReported) {
  std::string dir = FreshFolder("shots");
  // A file size limit stands for a full disk: the shot (30 KB) is larger than it,
  // the smaller video memory picture (14 KB) is not.
  CommandResult r = RunCommand("bash -c \"trap '' XFSZ; ulimit -f 20; " +
                               DotwaveCommand("--headless --frames 20 --shot 2:" + dir + "/full.png --raw 3:" + dir +
                                              "/good.png") +
                               "\"");
  EXPECT_EQ(r.code, kPlayerFailure) << r.output;
  EXPECT_EQ(Messages(r.output).size(), 1u) << r.output;
  EXPECT_NE(r.output.find("full.png: " + std::string(strerror(EFBIG))), std::string::npos)
      << "what failed, not libpng's words: " << r.output;
  int w, h;
  std::vector<uint8_t> rgb;
  EXPECT_EQ(ReadPng(dir + "/good.png", w, h, rgb), "") << "the later shot is still saved";

  // A processor too slow for the intro falls behind the frame timing that the
  // checks know: the frames it shows are known only afterwards.
  CommandResult late = RunDotwave("--headless --cpu dosbox-200 --key-at 10 --shot 600:" + dir + "/late.png --raw 4:" +
                                  dir + "/early.png");
  EXPECT_EQ(late.code, kPlayerFailure) << late.output;
  ASSERT_EQ(Messages(late.output).size(), 1u) << late.output;
  EXPECT_NE(Messages(late.output)[0].find("frame 600 was not shown"), std::string::npos) << late.output;
  EXPECT_FALSE(Exists(dir + "/late.png"));
  EXPECT_TRUE(Exists(dir + "/early.png"));
}

// A processor too slow for the intro skips frame numbers: a frame asked for that
// it skipped is an error too, and the frames shown are saved.
TEST(RunChecks, AFrameThatASlowProcessorSkippedIsReported) {
  constexpr int kFrames = 30;
  std::set<int> shown;
  SessionConfig config;
  config.machine.cpu = &pc::kDosBox200;
  config.frames = kFrames;
  Session session(config);
  session.on_frame = [&](int number, const pc::Frame&) { shown.insert(number); };
  session.Run();
  std::vector<int> skipped, saved;
  for (int n = 1; n < kFrames; ++n) (shown.count(n) ? saved : skipped).push_back(n);
  ASSERT_GE(skipped.size(), 2u);
  ASSERT_GE(saved.size(), 1u);
  std::string dir = FreshFolder("skipped");
  CommandResult r = RunDotwave("--headless --cpu dosbox-200 --frames " + std::to_string(kFrames) + " --shot " +
                               std::to_string(skipped[1]) + ":" + dir + "/b.png --raw " + std::to_string(saved[0]) +
                               ":" + dir + "/saved.png --shot " + std::to_string(skipped[0]) + ":" + dir + "/a.png");
  EXPECT_EQ(r.code, kPlayerFailure) << r.output;
  ASSERT_EQ(Messages(r.output).size(), 1u) << r.output;
  EXPECT_TRUE(Messages(r.output)[0].find("frames " + std::to_string(skipped[0]) + ", " + std::to_string(skipped[1]) +
                                         " were skipped") != std::string::npos)
      << r.output;
  EXPECT_TRUE(Exists(dir + "/saved.png"));
  EXPECT_FALSE(Exists(dir + "/a.png"));
  EXPECT_FALSE(Exists(dir + "/b.png"));
}

TEST(RunChecks, EveryFrameBeforeTheKeyIsShown) {
  // The help promises frames 1 to N-1 with the key at frame N, on every processor.
  std::string dir = FreshFolder("before-key");
  for (const char* cpu : {"486dx2-66", "386sx-16"})
    for (int n = 2; n <= 70; n += 17) {
      std::string path = dir + "/f" + std::to_string(n) + cpu + ".png";
      CommandResult r = RunDotwave("--headless --cpu " + std::string(cpu) + " --frames " + std::to_string(n) +
                                   " --shot " + std::to_string(n - 1) + ":" + path);
      EXPECT_EQ(r.code, 0) << cpu << " " << n << ": " << r.output;
      EXPECT_TRUE(Exists(path)) << cpu << " " << n;
    }
}

// With the key at a moment, the run shows the frames before the one on the screen
// then, by the processor's frame timing: the frame of the key and those after it
// are refused before the run, each one before it is saved.
TEST(RunChecks, WithTheKeyAtAMomentTheFramesBeforeItsFrameAreShown) {
  std::string dir = FreshFolder("key-at");
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386, &pc::kDosBox600})
    for (double seconds : {0.5, 2.37, 4.001}) {
      const std::string key = " --cpu " + std::string(cpu->name) + " --key-at " + std::to_string(seconds);
      SessionConfig config;
      config.machine.cpu = cpu;
      const int frame = FrameOnScreenAt(config, pc::Milliseconds(int64_t(seconds * 1000))).value_or(0);
      ASSERT_GT(frame, 1) << key;
      const std::string path = dir + "/" + std::string(cpu->name) + std::to_string(frame) + ".png";
      CommandResult shown = RunDotwave("--headless" + key + " --shot " + std::to_string(frame - 1) + ":" + path);
      EXPECT_EQ(shown.code, 0) << key << ": " << shown.output;
      EXPECT_TRUE(Exists(path)) << key;
      ExpectRefused("--headless" + key + " --raw " + std::to_string(frame) + ":" + path, kUsageError,
                    "frames 1 to " + std::to_string(frame - 1) + " (the key at");
    }
  // The latest key: its frame is well before the one the hour's limit would
  // allow (the run, 12 s long, shows frames 1 to 252237).
  ExpectRefused("--headless --key-at 3599 --shot 252242:" + dir + "/a.png", kUsageError,
                "the run shows frames 1 to 252236 (the key at 3599 s comes during frame 252237)");
  ExpectRefused("--headless --key-at 0.01 --shot 1:" + dir + "/a.png", kUsageError,
                "no frame (the key at 0.01 s comes before frame 1)");
  ExpectRefused("--headless --cpu 286-12 --key-at 5 --shot 1:" + dir + "/a.png", kUsageError, "no frame");
}

TEST(RunChecks, AWriteErrorOnStandardOutputIsAFailureWithOneLine) {
  // The longest trace stops at the first write that failed, long before its end.
  for (const char* args : {"--headless --frames 3", "--help", "--version", "--trace-passes 100",
                           "--trace-passes 1000000000"}) {
    // Standard error to the pipe, standard output to a full device.
    CommandResult r = RunCommand("(timeout 300 " + DotwaveCommand(args) + " 2>&1 >/dev/full)");
    EXPECT_NE(r.code, 0) << args;
    EXPECT_EQ(Lines(r.output).size(), 1u) << args << ": " << r.output;
    EXPECT_NE(r.output.find("standard output"), std::string::npos) << args << ": " << r.output;
  }
}
