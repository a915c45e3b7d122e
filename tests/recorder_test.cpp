// The recorder: its PNG and GIF files against the simulated PC's frames.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <errno.h>
#include <math.h>
#include <string.h>
#include <sys/stat.h>

#include <array>
#include <map>
#include <random>

#include "player/record/gif_writer.h"
#include "player/record/png_folder_writer.h"
#include "png/png_file.h"
#include "tests/player_support.h"

// Records with the dotwave program, then runs the same intro in a simulated session and compares
// the pictures pixel by pixel. GIFs are first decoded into full pictures, since their frames hold
// only changes. The remaining tests look at what a recording leaves on disk: permissions, folders,
// and nothing half-written after a failure or a signal. These run through a shell, which sets the
// limits, sends the signals and lists the folder afterwards.
TEST(Recorder, APngFrameEqualsTheSimulatedFrame) {
  std::string path = testing::TempDir() + "/five.png";
  CommandResult r = RunDotwave("--record " + path + " --from 5 --scale 2");
  ASSERT_EQ(r.code, 0) << r.output;
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(path, w, h, rgb), "");
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  // Frames count from 1. At 70.086 frames a second, 5 seconds are 350.43 frames, rounded to 350,
  // so the recording starts with frame 351.
  int frame = int(lround(5 * kFramesPerSecond)) + 1;
  // The key is pressed one frame after the wanted one, so it ends the run without touching the
  // picture compared.
  EXPECT_EQ(rgb, SimulatedFrames({frame}, 640, 480, frame + 1)[frame]);
}

TEST(Recorder, ABeamViewPngEqualsTheViewOfTheSimulatedFrame) {
  std::string path = testing::TempDir() + "/beam.png";
  CommandResult r = RunDotwave("--record " + path + " --from 5 --beam-view");
  ASSERT_EQ(r.code, 0) << r.output;
  int w, h;
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(path, w, h, rgb), "");
  ASSERT_EQ(w, kBeamViewWidth);
  ASSERT_EQ(h, kBeamViewHeight);
  int frame = int(lround(5 * kFramesPerSecond)) + 1;
  // A plain comparison keeps a failure from printing both pictures byte by byte.
  EXPECT_TRUE(rgb == SimulatedBeamViews({frame}, frame + 1)[frame]);
}

namespace {

// A decoded GIF: each picture as a viewer shows it, every frame drawn over the
// one before within its rectangle, and what the test learnt of the file.
struct DecodedGif {
  // RGB, three bytes a pixel, at the full size of the GIF's screen.
  std::vector<std::vector<uint8_t>> pictures;
  // In hundredths of a second, the GIF unit, with the same index as pictures.
  std::vector<int> delays;
  int partial_frames = 0;      // frames smaller than the picture
  int transparent_frames = 0;  // frames with a transparent colour
};

DecodedGif DecodeGif(const std::string& path) {
  DecodedGif out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  EXPECT_NE(gif, nullptr) << path;
  // EXPECT_NE records a failure but goes on, so the function has to leave by itself before it uses
  // the null pointer.
  if (!gif) return out;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  // Lives outside the loop because each frame is drawn over the result of those before it; it
  // starts black.
  std::vector<uint8_t> picture(size_t(gif->SWidth) * gif->SHeight * 3);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& d = image.ImageDesc;
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
    // Only these disposal modes leave the picture in place for the next frame, which the drawing
    // below relies on.
    EXPECT_TRUE(control.DisposalMode == DISPOSE_DO_NOT || control.DisposalMode == DISPOSAL_UNSPECIFIED) << i;
    EXPECT_TRUE(d.Left >= 0 && d.Top >= 0 && d.Left + d.Width <= gif->SWidth && d.Top + d.Height <= gif->SHeight) << i;
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        int index = image.RasterBits[size_t(y) * d.Width + x];
        // A transparent pixel keeps the colour of the earlier frames. Without a transparent colour
        // the value is -1, which no index equals.
        if (index == control.TransparentColor) continue;
        const GifColorType& c = map->Colors[index];
        // Frame coordinates are shifted by the rectangle's corner. On a screen 320 wide, the first
        // pixel of a frame at left 10, top 5 is at (5 * 320 + 10) * 3 = 4830.
        uint8_t* p = &picture[(size_t(d.Top + y) * gif->SWidth + d.Left + x) * 3];
        p[0] = c.Red;
        p[1] = c.Green;
        p[2] = c.Blue;
      }
    out.pictures.push_back(picture);
    out.delays.push_back(control.DelayTime);
    out.partial_frames += d.Width * d.Height < gif->SWidth * gif->SHeight;
    out.transparent_frames += control.TransparentColor != NO_TRANSPARENT_COLOR;
  }
  DGifCloseFile(gif, &error);
  return out;
}

}  // namespace

TEST(Recorder, AGifShowsEverySecondFrameAtTheIntrosSpeed) {
  std::string path = testing::TempDir() + "/two.gif";
  CommandResult r = RunDotwave("--record " + path + " --from 1 --seconds 2 --scale 1");
  ASSERT_EQ(r.code, 0) << r.output;
  DecodedGif gif = DecodeGif(path);
  int frames = int(2 * kFramesPerSecond + 0.5);
  // Rounded up, as the first frame is always taken: 140 frames give 70 pictures, and 7 would give
  // 4.
  ASSERT_EQ(gif.pictures.size(), size_t(frames + 1) / 2);
  int total_delay = 0;
  for (size_t i = 0; i < gif.delays.size(); ++i) {
    // Two frames last about 2.85 hundredths of a second, but a GIF delay is a whole number, so 2
    // and 3 have to be mixed to keep the speed.
    EXPECT_TRUE(gif.delays[i] == 2 || gif.delays[i] == 3) << i;
    total_delay += gif.delays[i];
  }
  EXPECT_NEAR(total_delay, 200, 3) << "two seconds";
  // Picture i of the GIF is recorded frame 2i, exactly.
  int first = int(lround(1 * kFramesPerSecond)) + 1;
  std::vector<int> numbers;
  for (size_t i = 0; i < gif.pictures.size(); ++i) numbers.push_back(first + 2 * int(i));
  // The key comes right after the last recorded frame, so the simulated run covers the whole
  // recording undisturbed.
  auto expected = SimulatedFrames(numbers, 320, 240, first + frames);
  for (size_t i = 0; i < gif.pictures.size(); ++i) EXPECT_TRUE(gif.pictures[i] == expected[numbers[i]]) << "picture " << i;
  // The frames are stored as what changed, with unchanged pixels transparent.
  EXPECT_GT(gif.partial_frames, 0);
  EXPECT_GT(gif.transparent_frames, 0);
}

TEST(Recorder, AGifOfTheBeamViewHoldsTheViews) {
  std::string path = testing::TempDir() + "/beam.gif";
  CommandResult r = RunDotwave("--record " + path + " --from 1 --seconds 0.1 --beam-view");
  ASSERT_EQ(r.code, 0) << r.output;
  DecodedGif gif = DecodeGif(path);
  // A tenth of a second is 7 frames, of which the 1st, 3rd, 5th and 7th are kept.
  ASSERT_EQ(gif.pictures.size(), 4u);
  int first = int(lround(1 * kFramesPerSecond)) + 1;
  std::vector<int> numbers;
  for (size_t i = 0; i < gif.pictures.size(); ++i) numbers.push_back(first + 2 * int(i));
  auto expected = SimulatedBeamViews(numbers, numbers.back() + 1);
  for (size_t i = 0; i < gif.pictures.size(); ++i) EXPECT_TRUE(gif.pictures[i] == expected[numbers[i]]) << "picture " << i;
}

namespace {

// A fresh, empty folder for one test's files.
std::string FreshFolder(const std::string& name) {
  std::string dir = testing::TempDir() + "/" + name;
  RunCommand("rm -rf " + dir + " && mkdir -p " + dir);
  return dir;
}

// What ls finds in a folder, one name a line.
std::string Listing(const std::string& dir) { return RunCommand("ls -A " + dir).output; }

}  // namespace

TEST(Recorder, RecordedFilesGetThePermissionsTheUmaskGives) {
  std::string dir = FreshFolder("umask");
  for (int umask : {022, 027, 002})
    for (const char* name : {"a.gif", "a.png", "a.mp4"}) {
      std::string path = dir + "/" + name;
      char mask[8];
      snprintf(mask, sizeof mask, "%03o", umask);
      // The umask is set in the shell that starts the recorder, which inherits it. The old file is
      // removed first so that the mode is that of a newly created one.
      CommandResult r =
          RunCommand(std::string("umask ") + mask + " && rm -f " + path + " && " + DotwaveCommand("--record " + path + " --seconds 0.1 --scale 1"));
      ASSERT_EQ(r.code, 0) << r.output;
      struct stat st;
      ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
      // For umask 027 this is 0666 & ~027 = 0640.
      EXPECT_EQ(st.st_mode & 0777, 0666u & ~unsigned(umask)) << name << " under umask " << mask;
    }
}

TEST(Recorder, AFolderOfFramesIsCreatedOneLevelDeep) {
  std::string dir = FreshFolder("new-folder");
  CommandResult made = RunDotwave("--record " + dir + "/frames/ --from 0 --seconds 0.05 --scale 1");
  ASSERT_EQ(made.code, 0) << made.output;
  // From second 0 the first frame is lround(0) + 1 = 1, padded to five digits.
  EXPECT_NE(Listing(dir + "/frames").find("frame_00001.png"), std::string::npos);
  CommandResult deeper = RunDotwave("--record " + dir + "/two/levels/ --seconds 0.05 --scale 1");
  EXPECT_EQ(deeper.code, 1);
  EXPECT_EQ(Lines(deeper.output).size(), 1u) << deeper.output;
  EXPECT_NE(deeper.output.find(dir + "/two/levels/"), std::string::npos) << deeper.output;
  // The parent folder two must not be left behind either.
  EXPECT_EQ(Listing(dir), "frames\n") << "nothing made of the deeper folder";
}

TEST(Recorder, AFailedRecordingLeavesNoFileUnderItsName) {
  struct Case {
    const char* what;
    std::string record;
    const char* limit;  // bash's file size limit in KiB, standing in for a full disk
  };
  std::string dir = FreshFolder("failed");
  for (const Case& c : {Case{"a GIF on a full disk", "out.gif", "100"}, Case{"a PNG on a full disk", "out.png", "20"},
                        Case{"frames on a full disk", "frames/", "4"}, Case{"a GIF in a missing folder", "none/out.gif", ""},
                        Case{"a PNG in a missing folder", "none/out.png", ""},
                        Case{"a video on a full disk", "out.mp4", "100"}, Case{"a WebM on a full disk", "out.webm", "100"},
                        Case{"a video in a missing folder", "none/out.mkv", ""}}) {
    RunCommand("rm -rf " + dir + "/*");
    // Passing the size limit normally ends a process with SIGXFSZ. The empty trap makes the shell
    // ignore that signal, the recorder inherits this, and its write then fails with an error it
    // can report.
    std::string limit = *c.limit ? std::string("trap '' XFSZ; ulimit -f ") + c.limit + "; " : "";
    CommandResult r = RunCommand("bash -c \"cd " + dir + " && " + limit +
                                 DotwaveCommand("--record " + c.record + " --from 1 --seconds 5") + "\"");
    EXPECT_EQ(r.code, 1) << c.what << ": " << r.output;
    EXPECT_EQ(Lines(r.output).size(), 1u) << c.what << ": " << r.output;
    EXPECT_EQ(r.output.find(".part"), std::string::npos) << c.what << ": the error names the file asked for";
    // Listing uses ls -A, so a leftover with a hidden name would be seen too.
    EXPECT_EQ(Listing(dir), "") << c.what;
  }
}

TEST(Recorder, AnInterruptedRecordingLeavesNoFileUnderItsName) {
  std::string dir = FreshFolder("interrupted");
  for (auto [signal, name] : {std::pair{"TERM", "out.gif"}, {"HUP", "out.gif"}, {"INT", "out.gif"}, {"INT", "out.mp4"}}) {
    // The recording is stopped once its temporary file holds the file's first
    // bytes (the check before the run makes an empty one and removes it); a job that
    // ignores SIGINT (a background job of a script) is given a terminal's job
    // control so that it hears it.
    std::string part = std::string(name) + ".*.part";
    // Looks for the file up to 200 times, 0.05 seconds apart, so about 10 seconds at most. The 100
    // seconds asked for leave the recording unfinished when the signal comes.
    std::string script = "set -m; cd " + dir + "; " + DotwaveCommand("--record " + std::string(name) + " --seconds 100") +
                         " & P=$!; for i in $(seq 1 200); do [ -s \"$(ls " + part + " 2>/dev/null)\" ] && break; sleep 0.05; done; kill -" +
                         signal + " $P; wait $P; echo status $?";
    CommandResult r = RunCommand("bash -c '" + script + "'");
    EXPECT_NE(r.output.find("interrupted; " + std::string(name) + " not written"), std::string::npos)
        << signal << ": " << r.output;
    // The shell reports death by a signal as 128 plus its number: 143 for TERM, 129 for HUP, 130
    // for INT. The text searched for is the beginning they share.
    EXPECT_NE(r.output.find("status 1"), std::string::npos) << signal << ": ended by the signal, " << r.output;
    EXPECT_EQ(Listing(dir), "") << signal << " " << name;
  }
}

TEST(Recorder, AnInterruptedFolderHoldsOnlyWholeFrames) {
  std::string dir = FreshFolder("interrupted-frames");
  // Waits for ten PNG files before the signal. No job control is needed here, because a background
  // job does not ignore SIGTERM as it may SIGINT.
  std::string script = "cd " + dir + "; " + DotwaveCommand("--record frames/ --seconds 100") +
                       " & P=$!; for i in $(seq 1 200); do [ $(ls frames | grep -c png$) -ge 10 ] && break; sleep 0.05; done; "
                       "kill -TERM $P; wait $P; echo status $?";
  CommandResult r = RunCommand("bash -c '" + script + "'");
  EXPECT_NE(r.output.find("interrupted; the frames so far are in frames/"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("status 143"), std::string::npos) << r.output;
  std::vector<std::string> names = Lines(Listing(dir + "/frames"));
  EXPECT_GE(names.size(), 10u);
  // Goes through all names in the folder, so a leftover temporary file or a cut-off frame fails as
  // an unreadable PNG.
  for (const std::string& name : names) {
    int w, h;
    std::vector<uint8_t> rgb;
    EXPECT_EQ(ReadPng(dir + "/frames/" + name, w, h, rgb), "") << name;
  }
}

TEST(Recorder, AFolderHoldsEveryFrameEqualToTheSimulatedOne) {
  std::string dir = FreshFolder("every-frame");
  CommandResult r = RunDotwave("--record " + dir + "/frames/ --from 1 --seconds 0.5 --scale 1");
  ASSERT_EQ(r.code, 0) << r.output;
  int first = int(lround(1 * kFramesPerSecond)) + 1, count = int(lround(0.5 * kFramesPerSecond));
  std::vector<int> numbers;
  std::string names;
  for (int n = first; n < first + count; ++n) {
    numbers.push_back(n);
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png\n", n);
    names += name;
  }
  // The padded numbers make the sorted order of ls the frame order, so one comparison finds
  // missing, extra and misnamed files.
  ASSERT_EQ(Listing(dir + "/frames"), names);
  auto expected = SimulatedFrames(numbers, 320, 240, first + count);
  for (int n : numbers) {
    int w, h;
    std::vector<uint8_t> rgb;
    char name[32];
    snprintf(name, sizeof name, "/frames/frame_%05d.png", n);
    ASSERT_EQ(ReadPng(dir + name, w, h, rgb), "");
    EXPECT_TRUE(rgb == expected[n]) << name;
  }
}

TEST(Recorder, ShowsProgressOnATerminalOnly) {
  std::string dir = FreshFolder("progress");
  std::string record = DotwaveCommand("--record " + dir + "/p.gif --seconds 3 --scale 1");
  // script gives the recorder a terminal for its standard error.
  CommandResult terminal = RunCommand("script -qec '" + record + "' /dev/null");
  ASSERT_EQ(terminal.code, 0) << terminal.output;
  // Both lines count the intro's frames, of which the GIF shows every second.
  const std::string frames = std::to_string(lround(3 * kFramesPerSecond));
  EXPECT_NE(terminal.output.find("frame 1 of " + frames + ", "), std::string::npos) << terminal.output;
  EXPECT_NE(terminal.output.find(" a second"), std::string::npos) << terminal.output;
  // A carriage return and the erase-to-end-of-line sequence remove the progress line, so that the
  // shorter summary leaves no remains of it.
  EXPECT_NE(terminal.output.find("\r\033[Kdotwave: recorded " + frames + " frames of "), std::string::npos)
      << "the line is cleared first: " << terminal.output;
  CommandResult pipe = RunCommand(record);
  ASSERT_EQ(pipe.code, 0) << pipe.output;
  EXPECT_EQ(pipe.output.find("of " + frames + ","), std::string::npos) << pipe.output;
  // With its output going to a pipe, the recorder prints the summary line alone.
  EXPECT_EQ(Lines(pipe.output).size(), 1u) << pipe.output;
  CommandResult one = RunDotwave("--record " + dir + "/one.png");
  EXPECT_NE(one.output.find("recorded 1 frame of "), std::string::npos) << one.output;
}

// A processor too slow for the intro skips frame numbers: the recording still
// ends where it was asked to and keeps its time, the frame after each gap standing
// in for the frames skipped, as many as the gap is long.
TEST(Recorder, AtASpeedThatSkipsFramesTheFrameAfterAGapStandsInForIt) {
  std::string dir = FreshFolder("skipping");
  const int first = int(lround(1 * kFramesPerSecond)) + 1, count = int(lround(0.5 * kFramesPerSecond));
  CommandResult r = RunDotwave("--cpu dosbox-200 --record " + dir + "/frames/ --from 1 --seconds 0.5 --scale 1");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("stand in for frames that the processor skipped"), std::string::npos) << r.output;
  // The frames at their times as the slow processor shows them.
  std::vector<std::vector<uint8_t>> expected;
  int skipped = 0;
  {
    SessionConfig config;
    config.machine.cpu = &pc::kDosBox200;
    config.frames = first + count;
    Session session(config);
    pc::Time first_start = -1;
    session.on_frame = [&](int n, const pc::Frame& f) {
      if (n < first) return;
      if (first_start < 0) first_start = f.start;
      const size_t until = size_t((f.start + pc::kFrameTime - first_start) / pc::kFrameTime);
      skipped += std::max(0, int(std::min(until, size_t(count))) - int(expected.size()) - 1);
      while (expected.size() < std::min(until, size_t(count))) expected.push_back(ScaleFrame(f, kPictureWidth, kPictureHeight));
    };
    session.Run();
  }
  ASSERT_EQ(expected.size(), size_t(count));
  ASSERT_GT(skipped, 0) << "dosbox-200 skips frames";
  std::string names;
  for (int n = first; n < first + count; ++n) {
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png\n", n);
    names += name;
  }
  ASSERT_EQ(Listing(dir + "/frames"), names);
  for (int n = first; n < first + count; ++n) {
    int w, h;
    std::vector<uint8_t> rgb;
    char name[32];
    snprintf(name, sizeof name, "/frames/frame_%05d.png", n);
    ASSERT_EQ(ReadPng(dir + name, w, h, rgb), "");
    EXPECT_TRUE(rgb == expected[size_t(n - first)]) << name;
  }
  // A GIF from the picture on, on both DOSBox speeds, lasts what it was asked to.
  for (const char* cpu : {"dosbox-200", "dosbox-600"}) {
    const std::string path = dir + "/" + cpu + ".gif";
    CommandResult gif_run = RunDotwave("--cpu " + std::string(cpu) + " --record " + path + " --seconds 2 --scale 1");
    ASSERT_EQ(gif_run.code, 0) << cpu << ": " << gif_run.output;
    DecodedGif gif = DecodeGif(path);
    int total_delay = 0;
    for (int delay : gif.delays) total_delay += delay;
    EXPECT_NEAR(total_delay, 200, 3) << cpu << ": two seconds";
  }
}

// A recording whose intro has a key of its own still to come stops the run at its
// last frame: the simulated hour to the key is not run (which would take the
// processor time that the limit here does not give).
TEST(Recorder, ARecordingEndsTheRunAtItsLastFrame) {
  std::string dir = FreshFolder("ends-run");
  for (const char* key : {"--key-at 3598", "--frames 250000"}) {
    CommandResult r = RunCommand("bash -c 'ulimit -t 5; " +
                                 DotwaveCommand("--record " + dir + "/a.gif --seconds 0.3 --scale 1 " + key) + "'");
    EXPECT_EQ(r.code, 0) << key << ": " << r.output;
    EXPECT_EQ(DecodeGif(dir + "/a.gif").pictures.size(), size_t(lround(0.3 * kFramesPerSecond) + 1) / 2) << key;
  }
}

// Frames are written side by side: when one fails, some after it may be written
// already. What is left says which frames the folder holds, gaps and all, and the
// error says what failed.
TEST(Recorder, AFolderThatFailedMidwaySaysWhichFramesItHolds) {
  std::string dir = FreshFolder("gaps");
  constexpr int kWidth = 32, kHeight = 24, kFrames = 40, kBlocked = 5;
  InterruptWatch watch;  // as a recording runs
  PngFolderWriter writer(dir + "/f/", kWidth, kHeight, false);
  ASSERT_EQ(writer.Open(), "");
  // A folder in the place of one frame's file: that frame cannot take its name.
  char blocked[32];
  snprintf(blocked, sizeof blocked, "frame_%05d.png", kBlocked);
  RunCommand("mkdir " + dir + "/f/" + blocked);
  // The blocked frame comes after a few later ones, as a slow worker's would.
  std::vector<int> order;
  for (int n = 1; n <= kFrames; ++n)
    if (n != kBlocked) order.push_back(n);
  order.insert(order.begin() + kBlocked + 2, kBlocked);
  std::string error;
  for (size_t i = 0; i < order.size() && error.empty(); ++i)
    error = writer.Add(int(i), order[i],
                       Picture{nullptr, std::vector<uint8_t>(size_t(kWidth) * kHeight * 3, uint8_t(order[i]))});
  if (error.empty()) error = writer.Finish();
  EXPECT_EQ(error, dir + "/f/" + blocked + ": " + strerror(EISDIR));
  const std::string left = writer.Abandon();
  RunCommand("rmdir " + dir + "/f/" + blocked);
  // The frames there, in runs of numbers one after the other.
  std::vector<int> there;
  for (const std::string& name : Lines(Listing(dir + "/f"))) there.push_back(atoi(name.c_str() + strlen("frame_")));
  ASSERT_FALSE(there.empty());
  std::vector<std::string> runs;
  for (size_t i = 0; i < there.size();) {
    size_t j = i;
    while (j + 1 < there.size() && there[j + 1] == there[j] + 1) ++j;
    runs.push_back(i == j ? std::to_string(there[i]) : std::to_string(there[i]) + " to " + std::to_string(there[j]));
    i = j + 1;
  }
  ASSERT_GE(runs.size(), 2u) << "a gap where the blocked frame is";
  std::string said;
  for (size_t i = 0; i < runs.size(); ++i) said += (i == 0 ? "" : i + 1 == runs.size() ? " and " : ", ") + runs[i];
  EXPECT_EQ(left, "the frames so far are in " + dir + "/f/ (frames " + said + ")");
}

// --fps: a GIF holds every output frame, each the intro frame on the screen at its
// time, its delays keeping that rate (2/100 s each at 50; 3, 3 and 4 at 30); a
// folder holds them numbered from 1.
TEST(Recorder, AGifAndAFolderAtAnotherRateHoldTheFrameOnTheScreenAtEachOfItsTimes) {
  const int first = int(lround(1 * kFramesPerSecond)) + 1;
  auto scale = [](const pc::Frame& f) { return ScaleFrame(f, 320, 240); };
  for (int fps : {50, 30}) {
    SCOPED_TRACE(fps);
    std::string path = testing::TempDir() + "/fps" + std::to_string(fps) + ".gif";
    CommandResult r = RunDotwave("--record " + path + " --from 1 --seconds 1 --scale 1 --fps " + std::to_string(fps));
    ASSERT_EQ(r.code, 0) << r.output;
    DecodedGif gif = DecodeGif(path);
    ASSERT_EQ(gif.pictures.size(), size_t(fps));
    int total = 0;
    // Picture i starts at i/fps s, to the hundredth.
    for (size_t i = 0; i < gif.delays.size(); ++i) {
      EXPECT_EQ(total, lround(double(i) * 100 / fps)) << i;
      EXPECT_GE(gif.delays[i], 2) << i;
      total += gif.delays[i];
    }
    EXPECT_EQ(total, 100) << "one second";
    auto expected = FramesOnTheScreen(first, fps, fps, scale);
    for (size_t i = 0; i < gif.pictures.size(); ++i) EXPECT_TRUE(gif.pictures[i] == expected[i]) << "picture " << i;
  }
  constexpr int kFps = 60, kFrames = 12;
  std::string dir = FreshFolder("fps-folder");
  CommandResult r = RunDotwave("--record " + dir + "/frames/ --from 1 --seconds 0.2 --scale 1 --fps " + std::to_string(kFps));
  ASSERT_EQ(r.code, 0) << r.output;
  std::string names;
  for (int k = 1; k <= kFrames; ++k) {
    char name[32];
    snprintf(name, sizeof name, "frame_%05d.png\n", k);
    names += name;
  }
  ASSERT_EQ(Listing(dir + "/frames"), names);
  auto expected = FramesOnTheScreen(first, kFps, kFrames, scale);
  for (int k = 1; k <= kFrames; ++k) {
    int w, h;
    std::vector<uint8_t> rgb;
    char name[32];
    snprintf(name, sizeof name, "/frames/frame_%05d.png", k);
    ASSERT_EQ(ReadPng(dir + name, w, h, rgb), "");
    EXPECT_TRUE(rgb == expected[size_t(k - 1)]) << name;
  }
}

// --fps with --to: the recording ends at that moment at the rate asked, from
// --from, or from the frame where the picture first shows (found here by a
// recording of the same end at the intro's own rate).
TEST(Recorder, AtAnotherRateToEndsWhereAsked) {
  const std::string dir = FreshFolder("fps-to");
  auto files = [](const std::string& folder) { return Lines(Listing(folder)).size(); };
  CommandResult from = RunDotwave("--record " + dir + "/from/ --from 1 --to 1.5 --scale 1 --fps 30");
  ASSERT_EQ(from.code, 0) << from.output;
  EXPECT_EQ(files(dir + "/from"), 15u);
  constexpr double kTo = 2;
  CommandResult own = RunDotwave("--record " + dir + "/own/ --to 2 --scale 1");
  ASSERT_EQ(own.code, 0) << own.output;
  const int first = FrameAt(kTo) - int(files(dir + "/own"));
  ASSERT_GT(first, 1);
  CommandResult at_30 = RunDotwave("--record " + dir + "/at30/ --to 2 --scale 1 --fps 30");
  ASSERT_EQ(at_30.code, 0) << at_30.output;
  EXPECT_EQ(files(dir + "/at30"), size_t(lround((kTo - SecondsAt(first)) * 30))) << "the picture first shows at frame " << first;
}

namespace {

// Each frame's codes in a GIF, read by the format's rules (the codes widen as the
// decoder's table grows; a clear code starts it over): the frame's pixels, as
// many as its rectangle holds, then the end code, and no byte after the one that
// holds it. Empty when all is so, else what is not.
std::string CodesEndWhole(const std::string& path) {
  const std::string file = Slurp(path);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  size_t at = 6 + 7;  // signature, screen descriptor (no global colour table)
  auto sub_blocks = [&] {
    std::vector<uint8_t> data;
    while (at < file.size() && bytes[at] != 0) {
      data.insert(data.end(), bytes + at + 1, bytes + std::min(file.size(), at + 1 + bytes[at]));
      at += 1 + bytes[at];
    }
    ++at;
    return data;
  };
  for (int frame = 1; at < file.size() && bytes[at] != 0x3B; ++frame) {
    while (at < file.size() && bytes[at] == 0x21) {  // an extension: its label, then its sub-blocks
      at += 2;
      sub_blocks();
    }
    if (bytes[at] != 0x2C) return "frame " + std::to_string(frame) + ": no image separator";
    const int width = bytes[at + 5] | bytes[at + 6] << 8, height = bytes[at + 7] | bytes[at + 8] << 8;
    const uint8_t flags = bytes[at + 9];
    at += 10 + ((flags & 0x80) ? 3 << ((flags & 7) + 1) : 0);
    const int code_size = bytes[at++];
    const std::vector<uint8_t> data = sub_blocks();
    const int clear = 1 << code_size, end = clear + 1;
    std::vector<int> length(4096, 0);
    for (int c = 0; c < clear; ++c) length[size_t(c)] = 1;
    int bits = code_size + 1, next = end + 1, previous = -1;
    size_t bit = 0;
    long pixels = 0;
    bool ended = false;
    while (!ended) {
      if (bit + size_t(bits) > data.size() * 8)
        return "frame " + std::to_string(frame) + ": the codes stop after " + std::to_string(pixels) + " of " +
               std::to_string(long(width) * height) + " pixels, with no end code";
      int code = 0;
      for (int i = 0; i < bits; ++i, ++bit) code |= (data[bit / 8] >> (bit % 8) & 1) << i;
      if (code == clear) {
        bits = code_size + 1;
        next = end + 1;
        previous = -1;
      } else if (code == end) {
        ended = true;
      } else {
        if (code > next || (previous < 0 && code >= clear)) return "frame " + std::to_string(frame) + ": a code never made";
        if (previous >= 0 && next < 4096) {
          length[size_t(next)] = length[size_t(previous)] + 1;
          if (++next == 1 << bits && bits < 12) ++bits;
        }
        pixels += length[size_t(code)];
        previous = code;
      }
    }
    if (pixels != long(width) * height)
      return "frame " + std::to_string(frame) + ": " + std::to_string(pixels) + " pixels for " + std::to_string(width) +
             "x" + std::to_string(height);
    if ((bit + 7) / 8 != data.size()) return "frame " + std::to_string(frame) + ": bytes after the end code";
  }
  return "";
}

// A GIF of these pictures, in turn, written by GifWriter; the error, if any.
std::string WriteGif(const std::string& path, int width, int height, const std::vector<std::vector<uint8_t>>& pictures) {
  GifWriter gif(path, width, height, kGifFastestFps);
  std::string error = gif.Open();
  for (size_t i = 0; error.empty() && i < pictures.size(); ++i) error = gif.AddPicture(pictures[i], 2);
  return error.empty() ? gif.Finish() : error;
}

// An 8-bit RGB picture of one colour.
std::vector<uint8_t> Plain(int width, int height, std::array<uint8_t, 3> colour) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), colour.begin(), colour.end());
  return rgb;
}

}  // namespace

// Every picture a GIF is given, it shows exactly, and each frame's codes end with
// the end code: at sizes whose codes end part way through a byte (where the last
// byte's bits are the end code's, and the last pixels'), and for a frame whose
// changed rectangle holds exactly 256 colours, which leave no index for the
// pixels it keeps (then it is stored as it stands).
TEST(Recorder, AGifShowsEachPictureItIsGivenAndItsCodesEndWhole) {
  struct Case {
    std::string what;
    int width, height;
    std::vector<std::vector<uint8_t>> pictures;
  };
  std::vector<Case> cases;
  std::mt19937 random(1);
  for (int width : {1, 2, 3, 5, 7, 11})
    for (int height : {1, 3}) {
      std::vector<uint8_t> noise(size_t(width) * height * kRgbBytes);
      for (uint8_t& b : noise) b = uint8_t(random() % 3 * 100);  // few colours, long strings
      cases.push_back({"noise " + std::to_string(width) + "x" + std::to_string(height), width, height, {noise}});
    }
  std::vector<uint8_t> all_colours;
  for (int i = 0; i < 256; ++i) all_colours.insert(all_colours.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2 + 1)});
  cases.push_back({"256 colours over one", 16, 16, {Plain(16, 16, {0, 0, 0}), all_colours}});
  for (const Case& c : cases) {
    const std::string path = testing::TempDir() + "/codes.gif";
    ASSERT_EQ(WriteGif(path, c.width, c.height, c.pictures), "") << c.what;
    EXPECT_EQ(CodesEndWhole(path), "") << c.what;
    DecodedGif gif = DecodeGif(path);
    EXPECT_TRUE(gif.pictures == c.pictures) << c.what;
  }
}
