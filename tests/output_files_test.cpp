// How the player writes its files: a temporary file of its own beside each name,
// renamed over it only when whole and uninterrupted; names planted beforehand,
// recordings that meet, write failures, signals, and what is checked before a run.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "player/files/output_file.h"
#include "png/png_file.h"
#include "tests/player_support.h"

namespace {

std::string FreshFolder(const std::string& name) {
  std::string dir = testing::TempDir() + "/files-" + name;
  // Write permission is given back first, since rm cannot empty a folder that has lost it. A
  // failing chmod, as on the first run when there is no folder, is ignored. Calling this again
  // with the same name empties the folder, so each turn of a loop starts afresh.
  RunCommand("chmod -R u+w " + dir + " 2>/dev/null; rm -rf " + dir + " && mkdir -p " + dir);
  return dir;
}

// The -A shows hidden names too, so a lock file or a hidden temporary file left behind makes a
// comparison fail.
std::string Listing(const std::string& dir) { return RunCommand("ls -A " + dir).output; }

// The player's own lines in what a run printed.
std::vector<std::string> Messages(const std::string& output) {
  std::vector<std::string> messages;
  for (const std::string& line : Lines(output))
    if (line.rfind("dotwave: ", 0) == 0) messages.push_back(line);
  return messages;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  // lstat looks at the name itself: a link to a regular file is not one, which is how the tests
  // tell a replaced link from one written through.
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsPng(const std::string& path) {
  int w, h;
  std::vector<uint8_t> rgb;
  return ReadPng(path, w, h, rgb).empty();
}

// A command run in a folder by bash, with its exit status.
CommandResult RunIn(const std::string& dir, const std::string& script) {
  // The script stands between single quotes, so it may hold none itself; its double quotes and
  // dollar signs reach the inner bash untouched. A failed cd ends the script, so nothing runs in
  // the wrong folder.
  return RunCommand("bash -c 'cd " + dir + " || exit; " + script + "'");
}

// Waits (for a minute at most) until a shell test on a file holds; the script's text.
std::string WaitFor(const std::string& test) {
  // 1200 turns of 0.05 seconds make the minute. When time runs out the script simply goes on, so
  // the checks after it must notice that the condition was not met. The text ends in a semicolon
  // and a space, ready for the next command.
  return "for i in $(seq 1 1200); do " + test + " && break; sleep 0.05; done; ";
}

// What a video file decodes to, every packet decoded with errors made fatal.
struct DecodedCount {
  int frames = 0, width = 0, height = 0;
  // False until a decoder says otherwise, so an early return for a file that will not open counts
  // as a failure.
  bool clean = false;
};

// Each step needs the one before it: no video stream gives index -1, that gives no codec, and no
// codec gives no decoder. Then clean is false, both decoding parts are skipped and control falls
// through to the frees, which accept null pointers.
DecodedCount DecodeVideoFile(const std::string& path) {
  DecodedCount out;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return out;
  int index = avformat_find_stream_info(format, nullptr) >= 0
                  ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                  : -1;
  const AVCodec* codec = index >= 0 ? avcodec_find_decoder(format->streams[index]->codecpar->codec_id) : nullptr;
  AVCodecContext* decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
  bool clean = decoder && avcodec_parameters_to_context(decoder, format->streams[index]->codecpar) >= 0;
  if (clean) {
    // Decoders tend to hide small damage and carry on. These flags make them check checksums and
    // the bitstream and return an error instead, so a file cut short or mixed from two recordings
    // is less likely to pass as whole.
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_CRCCHECK | AV_EF_BITSTREAM;
    clean = avcodec_open2(decoder, codec, nullptr) == 0;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // One packet may give no frame or several, so frames are taken until the decoder has no more
  // ready. Width and height end up as those of the last frame.
  auto receive = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      ++out.frames;
      out.width = frame->width;
      out.height = frame->height;
    }
  };
  while (clean && av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == index) {
      clean = avcodec_send_packet(decoder, packet) >= 0;
      receive();
    }
    // Packets of other streams are released here as well, since av_read_frame hands over a
    // reference each time.
    av_packet_unref(packet);
  }
  if (clean) {
    // A null packet tells the decoder that the input has ended. It then gives up the frames it
    // held back for reordering, without which the count could fall short.
    avcodec_send_packet(decoder, nullptr);
    receive();
  }
  out.clean = clean;
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return out;
}

// What a GIF holds: its pictures' count and size, and whether it read whole.
DecodedCount DecodeGifFile(const std::string& path) {
  DecodedCount out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif) return out;
  // DGifSlurp reads every picture up to the end of the file, so a file that breaks off gives an
  // error here. The size below is that of the whole canvas, not of a single picture, which may
  // cover only part of it.
  out.clean = DGifSlurp(gif) == GIF_OK;
  out.frames = gif->ImageCount;
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  DGifCloseFile(gif, &error);
  return out;
}

DecodedCount Decode(const std::string& path) {
  return HasExtension(path, ".gif") ? DecodeGifFile(path) : DecodeVideoFile(path);
}

// With the line end that echo adds, so that a file can be compared whole.
const std::string kPrecious = "precious\n";

}  // namespace

TEST(OutputFiles, NamesPlantedBeforehandAreNeverWrittenThrough) {
  struct Writer {
    const char* what;
    const char* name;
    std::string args;
    bool png;
  };
  const Writer writers[] = {
      {"a GIF", "x.gif", "--record x.gif --seconds 0.1 --scale 1", false},
      {"a video", "x.mp4", "--record x.mp4 --seconds 0.1 --scale 1", false},
      {"one PNG", "x.png", "--record x.png --scale 1", true},
      {"a shot", "x.png", "--headless --frames 3 --shot 2:x.png", true},
      {"a raw frame", "x.png", "--headless --frames 3 --raw 2:x.png", true},
  };
  struct Planted {
    const char* what;
    const char* plant;   // a shell command, in the folder
    const char* keeps;   // the shell test that must still hold after the run
  };
  // The first two must survive the run, which shows that the temporary file does not use the plain
  // name NAME.part. A link at NAME itself is meant to be replaced, so its test is just "true";
  // victim.txt shows that the link was not followed.
  const Planted planted[] = {
      {"a link at NAME.part", "ln -s victim.txt NAME.part", "[ -L NAME.part ] && [ $(readlink NAME.part) = victim.txt ]"},
      {"an unrelated NAME.part", "echo mine > NAME.part", "[ \"$(cat NAME.part)\" = mine ]"},
      {"a link at NAME", "ln -s victim.txt NAME", "true"},
  };
  for (const Writer& w : writers)
    for (const Planted& p : planted) {
      std::string dir = FreshFolder("planted");
      auto named = [&](std::string text) {
        // Puts the writer's file name in for each NAME: for x.gif, "echo mine > NAME.part" becomes
        // "echo mine > x.gif.part". The loop ends because no writer's name contains NAME itself.
        for (size_t at; (at = text.find("NAME")) != std::string::npos;) text.replace(at, 4, w.name);
        return text;
      };
      RunIn(dir, "echo precious > victim.txt && " + named(p.plant));
      CommandResult r = RunIn(dir, DotwaveCommand(w.args));
      std::string where = std::string(w.what) + ", " + p.what + ": ";
      EXPECT_EQ(r.code, 0) << where << r.output;
      EXPECT_EQ(Slurp(dir + "/victim.txt"), kPrecious) << where << "the link's target is untouched";
      EXPECT_EQ(RunIn(dir, named(p.keeps)).code, 0) << where << "the planted file is as it was";
      EXPECT_TRUE(IsRegularFile(dir + "/" + w.name)) << where << "the file took its name";
      if (w.png) EXPECT_TRUE(IsPng(dir + "/" + w.name)) << where;
      else EXPECT_TRUE(Decode(dir + "/" + w.name).clean) << where;
      // Counts the names that are neither victim.txt, the output file nor the planted .part file.
      // Any other name would be a temporary file left over, so the count must be 0.
      EXPECT_EQ(RunIn(dir, "ls | grep -c -v -e victim.txt -e \"^" + std::string(w.name) + "\\(.part\\)\\?$\"").output, "0\n")
          << where << "no temporary file left: " << Listing(dir);
    }
}

// The two recordings differ in length, size and starting time, so the finished file shows which of
// them it came from, and a mixture would match neither.
TEST(OutputFiles, TwoRecordingsToOneNameEachGiveAWholeFile) {
  for (const char* name : {"mix.gif", "mix.mp4"}) {
    std::string dir = FreshFolder("two-to-one");
    const bool gif = HasExtension(name, ".gif");
    // The first is under way (its temporary file is there) when the second starts.
    CommandResult r = RunIn(dir, DotwaveCommand("--record " + std::string(name) + " --seconds 6") + " & P=$!; " +
                                     WaitFor("ls " + std::string(name) + "*.part >/dev/null 2>&1") +
                                     DotwaveCommand("--record " + std::string(name) + " --seconds 2 --scale 1 --from 20") +
                                     "; echo second $?; wait $P; echo first $?");
    EXPECT_TRUE(Contains(r.output, "second 0") && Contains(r.output, "first 0")) << name << ": " << r.output;
    DecodedCount file = Decode(dir + "/" + name);
    EXPECT_TRUE(file.clean) << name;
    // Whichever renamed last, the file is all of one recording.
    const int first_frames = int(lround(6 * kFramesPerSecond)), second_frames = int(lround(2 * kFramesPerSecond));
    // The GIF holds one picture for every two frames, rounded up: 7 frames are stored as 4
    // pictures. A video holds them all.
    auto stored = [&](int frames) { return gif ? (frames + 1) / 2 : frames; };
    // The first recording gives no --scale and comes out at 640 by 480; the second asks for scale
    // 1, which is 320 by 240.
    const bool is_first = file.frames == stored(first_frames) && file.width == 640 && file.height == 480;
    const bool is_second = file.frames == stored(second_frames) && file.width == 320 && file.height == 240;
    EXPECT_TRUE(is_first || is_second) << name << ": " << file.frames << " frames of " << file.width << "x"
                                       << file.height;
    EXPECT_EQ(Listing(dir), std::string(name) + "\n") << name << ": no temporary file left";
  }
}

TEST(OutputFiles, ASecondRecordingIntoAFolderInUseIsRefused) {
  for (bool made_before : {false, true}) {
    std::string dir = FreshFolder("folder-in-use");
    if (made_before) RunIn(dir, "mkdir fr");
    // A hundred seconds keep the first recording busy while the second tries. The second starts
    // only once the lock file is there, or the two could race for the folder.
    CommandResult r = RunIn(dir, DotwaveCommand("--record fr/ --seconds 100 --scale 1") + " & P=$!; " +
                                     WaitFor("[ -e fr/.dotwave-recording ]") +
                                     DotwaveCommand("--record fr/ --seconds 1 --from 30 --scale 2") +
                                     "; echo second $?; kill -TERM $P; wait $P; echo first $?");
    const char* what = made_before ? "an empty folder" : "a new folder";
    EXPECT_TRUE(Contains(r.output, "second 1")) << what << ": " << r.output;
    // A shell reports a program ended by a signal as 128 plus its number, and SIGTERM is 15: 143.
    EXPECT_TRUE(Contains(r.output, "first 143")) << what << ": " << r.output;
    EXPECT_EQ(Messages(r.output).size(), 2u) << what << ": one line of the refusal, one of the interruption\n"
                                             << r.output;
    // Every frame there is the first recording's: scale 1.
    for (const std::string& frame : Lines(Listing(dir + "/fr"))) {
      int w = 0, h = 0;
      std::vector<uint8_t> rgb;
      ASSERT_EQ(ReadPng(dir + "/fr/" + frame, w, h, rgb), "") << what << ": " << frame;
      // The refused recording asked for scale 2, so a frame of its own would be 640 wide.
      EXPECT_EQ(w, 320) << what << ": " << frame;
    }
  }
}

// A folder whose lock is held (here by the test's shell) is refused at once,
// before any frame: the lock is never waited for. Held as a recording holds it,
// the check before the run refuses it; held shared, as another recording's check
// holds it for a moment, it passes that check, and taking the lock itself
// refuses. The bound only ends a run that waits, with KILL: a recording takes
// TERM as a request to stop between frames.
TEST(OutputFiles, AFolderWhoseLockIsHeldIsRefusedAtOnce) {
  for (const char* hold : {"flock -n 9", "flock -s -n 9"}) {
    std::string dir = FreshFolder("held-lock");
    CommandResult r = RunIn(dir, "mkdir fr && exec 9>>fr/.dotwave-recording && " + std::string(hold) +
                                     " && timeout -s KILL 60 " + DotwaveCommand("--record fr/ --seconds 1 --scale 1") +
                                     " 9>&-; echo code $?");
    EXPECT_TRUE(Contains(r.output, "code 1\n")) << hold << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, "another recording is writing into fr/")) << hold << ": " << r.output;
    EXPECT_EQ(Listing(dir + "/fr"), ".dotwave-recording\n") << hold << ": no frame";
  }
}

// A file or a link already at the temporary name drawn is left as it is: the
// temporary file is made only where nothing is, under the next name drawn.
TEST(OutputFiles, ATemporaryNameThatIsTakenIsPassedOver) {
  struct Planted {
    const char* what;
    const char* plant;  // a shell command, in the folder, that puts it at TAKEN
    const char* keeps;  // the shell test that must still hold after the write
  };
  const Planted planted[] = {
      {"a file", "echo mine > TAKEN", "[ \"$(cat TAKEN)\" = mine ]"},
      {"a link", "ln -s victim.txt TAKEN", "[ -L TAKEN ] && [ $(readlink TAKEN) = victim.txt ]"},
      {"a link to nothing", "ln -s nothing TAKEN", "[ -L TAKEN ] && [ ! -e nothing ]"},
  };
  const std::string drawn[] = {"Taken0", "Free00"};
  for (const Planted& p : planted) {
    std::string dir = FreshFolder("taken");
    const std::string path = dir + "/out.txt", taken = TemporaryNameFor(path, drawn[0]);
    auto at_taken = [&](std::string text) {
      for (size_t at; (at = text.find("TAKEN")) != std::string::npos;) text.replace(at, 5, taken);
      return text;
    };
    RunIn(dir, "echo precious > victim.txt && " + at_taken(p.plant));
    size_t draws = 0;
    PendingFile file(path, [&] { return drawn[std::min(draws++, std::size(drawn) - 1)]; });
    ASSERT_EQ(file.Open(), "") << p.what;
    EXPECT_EQ(file.temporary(), TemporaryNameFor(path, drawn[1])) << p.what;
    ASSERT_EQ(write(file.fd(), "new\n", 4), 4) << p.what;
    ASSERT_EQ(file.Finish(), "") << p.what;
    EXPECT_EQ(Slurp(path), "new\n") << p.what;
    EXPECT_EQ(Slurp(dir + "/victim.txt"), kPrecious) << p.what << ": the link's target is untouched";
    EXPECT_EQ(RunIn(dir, at_taken(p.keeps)).code, 0) << p.what << ": the planted one is as it was";
  }
}

// Its frames cleared away by hand (rm fr/* leaves the hidden lock), the folder of
// a recording that was killed takes a new one.
TEST(OutputFiles, TheLockOfAKilledRecordingIsTakenOver) {
  // SIGKILL cannot be caught, so the killed recording has no chance to remove its lock. The lock
  // file's presence alone must therefore not be enough to refuse the folder.
  std::string dir = FreshFolder("stale-lock");
  CommandResult r = RunIn(dir, DotwaveCommand("--record fr/ --seconds 100 --scale 1") + " & P=$!; " +
                                   WaitFor("[ -e fr/.dotwave-recording ]") + "kill -KILL $P; wait $P; rm -f fr/*; " +
                                   DotwaveCommand("--record fr/ --seconds 0.1 --scale 1") + "; echo again $?");
  EXPECT_TRUE(Contains(r.output, "again 0")) << r.output;
  EXPECT_EQ(Lines(Listing(dir + "/fr")).size(), 7u) << "seven whole frames, and no lock left";
}

TEST(OutputFiles, AFailedWriteKeepsTheFileThatWasThere) {
  struct Case {
    const char* what;
    std::string args;
    const char* limit;  // bash's file size limit in KiB, standing in for a full disk
  };
  const Case cases[] = {
      {"a shot", "--headless --frames 10 --shot 5:out.png", "8"},
      {"a raw frame", "--headless --frames 10 --raw 5:out.png", "8"},
      {"a PNG recording", "--record out.png --scale 2", "8"},
      {"a GIF recording", "--record out.gif --from 1 --seconds 5", "100"},
      {"a video recording", "--record out.mp4 --from 1 --seconds 5", "100"},
  };
  for (const Case& c : cases)
    for (bool link : {false, true}) {
      std::string dir = FreshFolder("full");
      // Seven characters are "out." and a three-letter extension, so the name comes out as
      // "out.png", "out.gif" or "out.mp4". A case with a longer extension would be cut short.
      std::string name = c.args.substr(c.args.find("out."), 7);
      RunIn(dir, "echo precious > victim.txt" + std::string(link ? " && ln -s victim.txt " : " && cp victim.txt ") + name);
      // Going over the limit normally kills a program with SIGXFSZ. The empty trap makes bash and
      // the player it starts ignore that signal, so the write returns an error, as it would on a
      // full disk.
      CommandResult r = RunIn(dir, "trap \"\" XFSZ; ulimit -f " + std::string(c.limit) + "; " + DotwaveCommand(c.args));
      std::string where = std::string(c.what) + (link ? " over a link: " : " over a file: ");
      EXPECT_EQ(r.code, kPlayerFailure) << where << r.output;
      EXPECT_EQ(Messages(r.output).size(), 1u) << where << r.output;
      EXPECT_FALSE(Contains(r.output, ".part")) << where << "the error names the file asked for: " << r.output;
      // Slurp reads through a link, so in that case this also shows that victim.txt was not
      // changed.
      EXPECT_EQ(Slurp(dir + "/" + name), kPrecious) << where << "the old file is kept";
      EXPECT_EQ(IsRegularFile(dir + "/" + name), !link) << where << "a link stays a link";
      EXPECT_EQ(Listing(dir), name + "\nvictim.txt\n") << where << "no temporary file left";
    }
}

TEST(OutputFiles, ASignalLateInARecordingEndsItAndTheMessageIsTrue) {
  struct Case {
    std::string name;
    std::string args;
  };
  // The signal comes once the temporary file holds more than its header: the
  // frame is being written, or the last frames are (a few large frames of a
  // video reach the file only in the encoder's final flush). The recording is
  // stopped first: when its temporary file is still there, the signal comes
  // before the rename, and the exit must be the signal's with the old file kept.
  // On a busy machine the recording may have taken its name by then, or ended:
  // then the file is new, and the message says so.
  const Case cases[] = {
      {"x.png", "--scale 16"},
      {"x.mp4", "--seconds 0.5 --scale 4"},
      {"x.mp4", "--seconds 0.1 --scale 16"},
      {"x.gif", "--seconds 1 --scale 4"},
  };
  constexpr int kHeaderBytes = 1000;
  for (const Case& c : cases) {
    std::string dir = FreshFolder("late-signal");
    // The old content is what tells the two outcomes apart below: still "old" when the recording
    // was interrupted, something else once it took the name.
    RunIn(dir, "echo old > " + c.name);
    // SIGTERM, which a background job of a script hears without job control.
    CommandResult r = RunIn(dir, DotwaveCommand("--record " + c.name + " " + c.args) + " & P=$!; " +
                                     WaitFor("{ [ \"$(stat -c %s " + c.name + "*.part 2>/dev/null || echo 0)\" -gt " +
                                             std::to_string(kHeaderBytes) + " ] || ! kill -0 $P; }") +
                                     "kill -STOP $P; ls " + c.name + "*.part >/dev/null 2>&1 && echo before the rename; " +
                                     "kill -TERM $P; kill -CONT $P; wait $P; echo status $?");
    // The script waits for a temporary file of more than kHeaderBytes, or for the recording to be
    // gone, then stops the process so that its state cannot change while ls looks. SIGTERM sent to
    // a stopped process waits until SIGCONT lets it run again.
    const bool not_written = Contains(r.output, "interrupted; " + c.name + " not written");
    const bool written = Contains(r.output, "recorded ");
    // Exactly one of the two messages must appear: both or neither fails.
    EXPECT_NE(not_written, written) << c.name << ": one true message: " << r.output;
    if (Contains(r.output, "before the rename")) {
      EXPECT_TRUE(not_written) << c.name << ": " << r.output;
      EXPECT_TRUE(Contains(r.output, "status 143")) << c.name << ": " << r.output;
    } else {
      // With no temporary file left when the process was stopped, the signal may still have caught
      // it before its end, giving 143, or have come too late, giving 0. Both are right.
      EXPECT_TRUE(Contains(r.output, "status 143") || Contains(r.output, "status 0")) << c.name << ": " << r.output;
    }
    if (not_written) EXPECT_EQ(Slurp(dir + "/" + c.name), "old\n") << c.name << ": the old file is kept";
    else EXPECT_NE(Slurp(dir + "/" + c.name), "old\n") << c.name << ": it was written";
    EXPECT_EQ(Listing(dir), c.name + "\n") << c.name << ": no temporary file left";
  }
}

// Every signal whose default action ends the program ends a recording of any kind
// as it would have (128 + its number), with its temporary files and the folder's
// lock gone: only whole frames stay in a folder.
TEST(OutputFiles, EverySignalThatEndsTheProgramClearsWhatTheRecordingMade) {
  struct Case {
    std::string record;
    std::vector<std::string> signals;
  };
  const std::vector<std::string> every = {"QUIT", "PIPE", "USR1", "USR2", "XFSZ", "ALRM", "VTALRM", "PROF",
                                          "XCPU", "IO", "PWR", "TERM", "INT", "HUP", "RTMIN", "RTMAX"};
  // Every one for one kind; for the others, those that the probe found leaving files.
  const Case cases[] = {{"x.gif", every}, {"frames/", {"QUIT", "PIPE", "USR1", "XFSZ", "RTMIN"}}, {"x.mp4", {"QUIT", "XFSZ"}}};
  for (const Case& c : cases)
    for (const std::string& signal : c.signals) {
      const std::string what = c.record + " " + signal;
      std::string dir = FreshFolder("every-signal");
      // Under way: the temporary file holds more than its first bytes, or the
      // folder a few frames. With job control, a background job hears SIGINT and
      // SIGQUIT; no core file is left of SIGQUIT's end.
      const std::string under_way = c.record.back() == '/' ? "[ $(ls frames 2>/dev/null | grep -c png$) -ge 3 ]"
                                                           : "[ $(stat -c %s x.*.part 2>/dev/null || echo 0) -gt 1000 ]";
      std::ofstream(dir + "/run.sh") << "set -m; ulimit -c 0; cd " << dir << "\n"
                                     << DotwaveCommand("--record " + c.record + " --seconds 100 --scale 1") << " & P=$!\n"
                                     << WaitFor(under_way) << "\n"
                                     << "kill -" << signal << " $P; wait $P; echo status $? signal $(kill -l " << signal
                                     << ")\n";
      CommandResult r = RunCommand("bash " + dir + "/run.sh 2>&1; rm " + dir + "/run.sh");
      int status = -1, number = -1;
      const std::vector<std::string> lines = Lines(r.output);
      ASSERT_FALSE(lines.empty()) << what;
      ASSERT_EQ(sscanf(lines.back().c_str(), "status %d signal %d", &status, &number), 2) << what << ": " << r.output;
      EXPECT_EQ(status, 128 + number) << what << ": " << r.output;
      EXPECT_TRUE(Contains(r.output, "interrupted; ")) << what << ": " << r.output;
      if (c.record.back() != '/') {
        EXPECT_EQ(Listing(dir), "") << what;
        continue;
      }
      std::vector<std::string> names = Lines(Listing(dir + "/frames"));
      EXPECT_GE(names.size(), 3u) << what;
      for (const std::string& name : names) {
        int w, h;
        std::vector<uint8_t> rgb;
        EXPECT_EQ(ReadPng(dir + "/frames/" + name, w, h, rgb), "") << what << ": " << name;
      }
    }
}

TEST(OutputFiles, ASignalJustBeforeTheRenameKeepsTheOldFile) {
  // The moment no run can aim at from outside: the file complete, the signal
  // caught, the rename next.
  std::string dir = FreshFolder("signal-before-rename");
  const std::string path = dir + "/x.gif";
  RunIn(dir, "echo old > x.gif");
  {
    // The watch must exist before the signal is raised; with SIGTERM's default action the test
    // program itself would end. It also outlives the file, as locals are destroyed in reverse
    // order.
    InterruptWatch watch;
    PendingFile file(path);
    ASSERT_EQ(file.Open(), "");
    ASSERT_EQ(write(file.fd(), "new\n", 4), 4);
    raise(SIGTERM);
    // raise returns only after the handler has run, so the signal is already noted here and Finish
    // must see it.
    EXPECT_EQ(InterruptWatch::Signal(), SIGTERM);
    // Finish has to throw instead of renaming. The block then ends and clears up the pending file,
    // which is why the folder is checked only after it.
    EXPECT_THROW(file.Finish(), Interrupted);
  }
  EXPECT_EQ(Slurp(path), "old\n");
  EXPECT_EQ(Listing(dir), "x.gif\n") << "the temporary file is gone";
}

TEST(OutputFiles, WhatCannotRecordAFrameIsRefusedAtOnce) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--record x.mp4 --seconds 0.00001", "holds no frame"},
      {"--record fr/ --seconds 0.00001", "holds no frame"},
      {"--record x.gif --seconds 0.007", "holds no frame"},
      {"--record x.gif --from 1 --to 1.001", "holds no frame"},
      {"--record x.gif --to 0.01", "picture first shows"},
      {"--record fr/ --to 0.01", "picture first shows"},
      {"--record x.gif --key-at 0.5 --from 1", "before the recording starts"},
      {"--record x.gif --key-at 1 --from 1", "before the recording starts"},
      {"--record a.gif --record b.gif", "--record is given twice"},
      {"--record a.gif --seconds 1 --seconds 2", "--seconds is given twice"},
      {"--headless --frames 3 --frames 4", "--frames is given twice"},
      {"--trace-passes 0", "1 to 1000000000"},
      {"--trace-passes 1000000001", "1 to 1000000000"},
      {"--trace-passes 99999999999999999999999", "1 to 1000000000"},
  };
  // One folder serves every case, because none of them may make anything; the listing at the end
  // covers them all.
  std::string dir = FreshFolder("no-frame");
  for (const Case& c : cases) {
    CommandResult r = RunIn(dir, DotwaveCommand(c.args));
    EXPECT_EQ(r.code, kUsageError) << c.args << ": " << r.output;
    // A refusal is one line, so no part of the intro's own screen may have been printed before it.
    EXPECT_EQ(Lines(r.output).size(), 1u) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.says)) << c.args << ": " << r.output;
  }
  EXPECT_EQ(Listing(dir), "") << "nothing made";
}

TEST(OutputFiles, ARecordingOnAnUnfitMachineEndsWithTheIntrosCodeAndLine) {
  struct Machine {
    const char* args;
    int code;
    const char* line;
  };
  const Machine machines[] = {
      {"--cpu 8088-4.77", MachineUnfitExitCode, "This program needs an 80386 or later and a VGA."},
      {"--free-memory 0", kRuntimeErrorOutOfMemory, "Runtime error 203"},
  };
  // Each kind of output is tried, since a single file, a video and a folder of frames each have
  // something different to leave behind.
  for (const Machine& m : machines)
    for (const char* record : {"z.gif", "z.mp4", "z.png", "fr/"}) {
      std::string dir = FreshFolder("unfit");
      CommandResult r = RunIn(dir, DotwaveCommand("--record " + std::string(record) + " " + m.args));
      EXPECT_EQ(r.code, m.code) << record << " " << m.args << ": " << r.output;
      EXPECT_TRUE(Contains(r.output, m.line)) << record << " " << m.args << ": " << r.output;
      // The exit code and the words are those of the intro itself, so the player must add no
      // "dotwave: " line of its own.
      EXPECT_EQ(Messages(r.output).size(), 0u) << record << " " << m.args << ": the intro's words only: " << r.output;
      EXPECT_EQ(Listing(dir), "") << record << " " << m.args << ": nothing left behind";
    }
}

TEST(OutputFiles, WhatTheFinalRenameNeedsIsCheckedBeforeTheRun) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user";
  // Run as nobody: root may rename anything anywhere.
  const std::string as_nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  struct Case {
    const char* what;
    const char* setup;  // in the folder, as root
    const char* says;   // the refusal, or none where nobody may replace the file
  };
  const Case cases[] = {
      {"another user's file in a sticky folder",
       "chmod 1777 . && echo precious > shared.gif && chown 12345 shared.gif && chmod 666 shared.gif", "cannot replace"},
      {"a folder nobody may write to", "chmod 755 . && echo precious > shared.gif && chmod 666 shared.gif",
       "cannot write"},
      // In a sticky folder the folder's owner and the file's owner replace it.
      {"another user's file in nobody's sticky folder",
       "chown 65534 . && chmod 1777 . && echo precious > shared.gif && chown 12345 shared.gif && chmod 666 shared.gif",
       nullptr},
      {"nobody's own file in a sticky folder", "chmod 1777 . && echo precious > shared.gif && chown 65534 shared.gif",
       nullptr},
  };
  for (const Case& c : cases) {
    std::string dir = FreshFolder("rename");
    RunIn(dir, c.setup);
    if (!c.says) {
      CommandResult r = RunIn(dir, as_nobody + DotwaveCommand("--record shared.gif --seconds 0.1 --scale 1"));
      EXPECT_EQ(r.code, 0) << c.what << ": " << r.output;
      EXPECT_TRUE(DecodeGifFile(dir + "/shared.gif").clean) << c.what;
      EXPECT_EQ(Listing(dir), "shared.gif\n") << c.what;
      continue;
    }
    // It would record for a minute if it started.
    CommandResult r = RunIn(dir, as_nobody + DotwaveCommand("--record shared.gif --seconds 60"));
    EXPECT_EQ(r.code, kPlayerFailure) << c.what << ": " << r.output;
    EXPECT_EQ(Lines(r.output).size(), 1u) << c.what << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.says)) << c.what << ": " << r.output;
    EXPECT_EQ(Slurp(dir + "/shared.gif"), kPrecious) << c.what;
    EXPECT_EQ(Listing(dir), "shared.gif\n") << c.what;
  }
}

TEST(OutputFiles, ANameAsLongAsTheFolderTakesIsRecorded) {
  std::string dir = FreshFolder("long-name");
  // 255 bytes is the usual limit for one name. Even the shortest of these leaves no room for
  // ".part" to be added, as 251 and 5 make 256, so the temporary name cannot be the full name with
  // that ending.
  for (size_t length : {251, 255, 256}) {
    const std::string name = std::string(length - 4, 'n') + ".gif";
    CommandResult r = RunIn(dir, DotwaveCommand("--record " + name + " --seconds 0.1 --scale 1"));
    if (length <= 255) {
      EXPECT_EQ(r.code, 0) << length << ": " << r.output;
      EXPECT_EQ(Listing(dir), name + "\n") << length;
      EXPECT_TRUE(DecodeGifFile(dir + "/" + name).clean) << length;
    } else {
      EXPECT_EQ(r.code, kPlayerFailure) << length << ": " << r.output;
      EXPECT_EQ(Lines(r.output).size(), 1u) << length << ": " << r.output;
      EXPECT_TRUE(Contains(r.output, "cannot write")) << length << ": the check before the run: " << r.output;
      EXPECT_EQ(Listing(dir), "") << length;
    }
    // The folder is made once for all lengths, so it is emptied for the next turn's listing.
    RunIn(dir, "rm -f *");
  }
}

TEST(OutputFiles, NoVisibleDisplayIsNoWindow) {
  // Each would run the intro for up to a week, seen by nobody, if it ran.
  for (const char* env : {"DISPLAY=:987", "DISPLAY=", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    // All three variables are removed first, so the desktop on which the tests run cannot supply a
    // display, and then just one is set. Should the player start after all, timeout ends it after
    // two minutes with status 124.
    CommandResult r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(env) +
                                 " timeout 120 " + DotwaveCommand(""));
    EXPECT_EQ(r.code, kPlayerFailure) << env << ": " << r.output;
    // This must stop the test when there is no message, because the next line reads the first one.
    ASSERT_EQ(Messages(r.output).size(), 1u) << env << ": " << r.output;
    EXPECT_TRUE(Contains(Messages(r.output)[0], "no display")) << env << ": " << r.output;
  }
}

TEST(OutputFiles, TheWaveMotionTracesPastAnHoursPasses) {
  // A pipeline's status is normally that of its last command, here tail. With pipefail a failing
  // dotwave shows in the exit code as well.
  CommandResult r = RunCommand("bash -c 'set -o pipefail; " + DotwaveCommand("--trace-passes 3000000") + " | tail -n 1'");
  EXPECT_EQ(r.code, 0) << r.output;
  // Each traced line is expected to start with its pass number, so the last one shows that the
  // trace reached the number asked for.
  EXPECT_EQ(r.output.rfind("3000000 ", 0), 0u) << r.output;
  EXPECT_TRUE(Contains(RunDotwave("--help").output, "1 to 1000000000")) << "the help says the range";
}

TEST(OutputFiles, AnMp4HasItsIndexBeforeItsFrames) {
  std::string dir = FreshFolder("faststart");
  for (const char* args : {"", " --lossless"}) {
    ASSERT_EQ(RunDotwave("--record " + dir + "/x.mp4 --seconds 0.5 --scale 1" + std::string(args)).code, 0);
    // The top-level boxes in order: 32-bit big-endian size, then the type.
    std::string bytes = Slurp(dir + "/x.mp4"), order;
    for (size_t at = 0; at + 8 <= bytes.size();) {
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
      // The first byte is cast before the shift because a value of 128 or more, moved up by 24
      // bits, would not fit a signed int.
      uint32_t size = uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
      order += bytes.substr(at + 4, 4) + " ";
      // A size counts its own eight bytes of header, so a smaller one cannot be stepped over. The
      // format uses 0 for a box that runs to the end of the file and 1 for a 64-bit size; the walk
      // stops at either, after the type has been noted.
      if (size < 8) break;
      at += size;
    }
    // The moov box is the index and mdat holds the frames. An order such as "ftyp moov mdat " lets
    // a player start before it has the whole file.
    EXPECT_LT(order.find("moov"), order.find("mdat")) << args << ": " << order;
    EXPECT_TRUE(DecodeVideoFile(dir + "/x.mp4").clean) << args;
  }
}

TEST(OutputFiles, WithNoFromARecordingStartsAtTheFirstFrameThatShowsThePicture) {
  // A folder's first frame is the first that shows the picture, by number and
  // picture (RecordFrames holds it against the simulated frames).
  std::string dir = FreshFolder("first-picture");
  ASSERT_EQ(RunDotwave("--record " + dir + "/fr/ --seconds 0.1 --scale 1").code, 0);
  std::vector<std::string> frames = Lines(Listing(dir + "/fr"));
  ASSERT_EQ(frames.size(), size_t(lround(0.1 * kFramesPerSecond)));
  int w, h;
  std::vector<uint8_t> first;
  ASSERT_EQ(ReadPng(dir + "/fr/" + frames[0], w, h, first), "");
  EXPECT_NE(frames[0], "frame_00001.png") << "frame 1 is black";
  // One PNG waits for the first letter, later.
  ASSERT_EQ(RunDotwave("--record " + dir + "/first.png --scale 1").code, 0);
  std::vector<uint8_t> rgb;
  ASSERT_EQ(ReadPng(dir + "/first.png", w, h, rgb), "");
  EXPECT_NE(rgb, first);
  // A GIF's first picture is whole and the same.
  ASSERT_EQ(RunDotwave("--record " + dir + "/x.gif --seconds 0.1 --scale 1").code, 0);
  int error = 0;
  GifFileType* gif = DGifOpenFileName((dir + "/x.gif").c_str(), &error);
  ASSERT_NE(gif, nullptr);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  const SavedImage& image = gif->SavedImages[0];
  std::vector<uint8_t> picture;
  for (int i = 0; i < image.ImageDesc.Width * image.ImageDesc.Height; ++i) {
    const GifColorType& c = image.ImageDesc.ColorMap->Colors[image.RasterBits[i]];
    picture.insert(picture.end(), {c.Red, c.Green, c.Blue});
  }
  DGifCloseFile(gif, &error);
  EXPECT_EQ(picture, first);
}
