/*
 * Turns a run away before it starts when its options clash, a value lies beyond what the simulated
 * PC reaches, or an output could not be written. Each check answers with an error text, or an
 * empty string to go on, and the first error ends the checking. CheckOptions weighs the options
 * against each other and against the time limit, which reaches CheckReach through TimeLimitOf and
 * ReachWithin. CheckOutputs is a call of its own that asks the file system about each path, with
 * probe files that are removed again. Nothing stays reserved afterwards, so the writing itself can
 * still fail.
 */
#include "player/cli/run_checks.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "pc/machine.h"
#include "player/record/gif_writer.h"
#include "player/record/headless.h"
#include "player/files/output_file.h"
#include "player/record/recorder.h"
#include "player/record/recording.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"
#include "player/record/video_writer.h"
#include "player/window/window.h"

namespace {

// Room left before the time limit for the set-up before frame 1 (a tenth of a
// second on the slow processor) and the pass and shutdown after the key.
constexpr int64_t kRunMarginSeconds = 1;

// Options that say the same thing two ways: one of each pair at most.
constexpr const char* kEitherOr[][2] = {{"--key-at", "--frames"}, {"--to", "--seconds"}};

// Asks whether the option was typed, which its value cannot always tell: o.seconds holds a number
// either way.
bool Given(const Options& o, std::string_view name) {
  for (const std::string& g : o.given)
    if (g == name) return true;
  return false;
}

// Null for a window run, which no option asks for; CheckCombinations words its message by that.
const char* ModeOption(RunMode mode) {
  switch (mode) {
    case kRecordRun: return "--record";
    case kHeadlessRun: return "--headless";
    case kTraceRun: return "--trace-passes";
    case kMakeRun: return kMakeCommand;
    case kWindowRun: break;
  }
  return nullptr;
}

// The modes are bits of one mask: with those of kRecordRun and kTraceRun set, the text is
// "--record or --trace-passes".
std::string ModesFor(unsigned modes) {
  std::string names;
  for (RunMode mode : {kRecordRun, kHeadlessRun, kTraceRun})
    if (modes & mode) names += std::string(names.empty() ? "" : " or ") + ModeOption(mode);
  return names;
}

// Finds an option by its first name only, so o.given must hold that spelling; the table's first
// entry stands in for an unknown name, and the table must not be empty.
const OptionInfo& InfoOf(const std::string& name) {
  for (const OptionInfo& option : OptionTable())
    if (option.names[0] == name) return option;
  return OptionTable().front();
}

std::string CheckCombinations(const Options& o) {
  RunMode mode = ModeOf(o);
  for (const std::string& name : o.given) {
    const OptionInfo& option = InfoOf(name);
    if (option.modes & mode) continue;
    // With a mode option on the line, the message names the clash; a window run has none to name,
    // so it lists the modes the option needs.
    if (const char* mode_option = ModeOption(mode)) return name + " cannot go with " + mode_option;
    return name + " goes only with " + ModesFor(option.modes);
  }
  for (auto [one, other] : kEitherOr)
    if (Given(o, one) && Given(o, other)) return std::string(one) + " cannot go with " + other;
  if (o.beam_view && Given(o, "--scale")) return "--scale cannot go with --beam-view, which has a size of its own";
  if (o.lossless && !IsVideoFile(o.record)) return "--lossless goes only with a video (--record FILE.mp4, .mkv or .webm)";
  if (o.size && Given(o, "--scale")) return "--size cannot go with --scale: it is a size of its own";
  if (o.size && o.beam_view) return "--size cannot go with --beam-view, which has a size of its own";
  if (o.fps && RecordingKindFor(o.record)->one_frame)
    return "--fps goes only with a recording of many frames (a GIF, a video or a folder)";
  // At 2/100 s a frame, a GIF shows 50 frames per second.
  if (o.fps && IsGifFile(o.record) && *o.fps > kGifFastestFps)
    return "--fps takes up to " + std::to_string(kGifFastestFps) +
           " for a GIF: browsers slow down frames shorter than 2/100 s";
  return "";
}

// %g drops trailing zeros: 3.0 becomes "3" and 2.50 becomes "2.5".
std::string Seconds(double seconds) {
  char text[32];
  snprintf(text, sizeof text, "%g", seconds);
  return text;
}

// Relies on CheckCombinations having run first: --to and --seconds, or --key-at and --frames, no
// longer come together here.
std::string CheckReach(const Options& o) {
  const RunMode mode = ModeOf(o);
  const RunReach reach = ReachWithin(TimeLimitOf(mode));
  const std::string latest = std::to_string(reach.latest_seconds);
  if (o.frames && *o.frames > reach.latest_frame)
    return "--frames takes a frame number from 0 to " + std::to_string(reach.latest_frame);
  if (o.key_at && *o.key_at > reach.latest_seconds) return "--key-at takes seconds from 0 to " + latest;
  if (mode == kRecordRun) {
    if (o.from && *o.from > reach.latest_seconds) return "--from takes seconds from 0 to " + latest;
    if (o.to && *o.to > reach.latest_seconds) return "--to takes seconds from 0 to " + latest;
    if (o.seconds <= 0) return "--seconds takes seconds above 0";
    // --to is a moment after power-on, --seconds a length counted from --from: --from 2 --seconds
    // 3 and --from 2 --to 5 both end at 5.
    double end = o.to ? *o.to : o.from.value_or(0) + o.seconds;
    // Start and length can each be within reach and their sum not: if the latest second is 59,
    // --from 50 --seconds 20 would end at 70.
    if (end > reach.latest_seconds)
      return "the recording would end at " + Seconds(end) + " s; a recording ends by " + latest + " s";
    if (RecordedFrameCount(o) < 1)
      return "the recording from " + Seconds(o.from.value_or(0)) + " s to " + Seconds(end) +
             " s holds no frame; a frame lasts " + Seconds(1 / (o.fps ? *o.fps : kFramesPerSecond)) + " s";
    if (o.key_at && *o.key_at <= o.from.value_or(0))
      return "the key at " + Seconds(*o.key_at) + " s comes before the recording starts at " +
             Seconds(o.from.value_or(0)) + " s";
    // A recording may end in the key's own frame but not after it: with --frames 300, an end in
    // frame 300 passes and one in frame 301 is refused. A .png is exempt.
    if (o.frames && !HasExtension(o.record, ".png") && FrameAt(end) > *o.frames)
      return "the recording runs to frame " + std::to_string(FrameAt(end)) + ", past the key at frame " +
             std::to_string(*o.frames);
  }
  // A frame to save must come before the key: the key at a moment comes during
  // the frame on the screen then, which the run's frame timing tells.
  const bool saves = !o.shots.empty() || !o.raws.empty();
  // From here on key_frame serves only the --shot and --raw checks, so the frame timing for
  // --key-at is worked out only when there is a frame to save.
  int key_frame = o.frames.value_or(kDefaultFrames);
  std::string key = "the key enters at frame " + std::to_string(key_frame);
  if (o.key_at && saves) {
    const SessionConfig session = SessionFor(o);
    const std::optional<int> during = FrameOnScreenAt(session, *session.key_time);
    // No frame at all counts as key frame 0, which makes the loop below refuse every frame asked
    // for.
    key_frame = during.value_or(0);
    key = !during        ? "the intro ends before its first frame on this PC"
          : key_frame > 0 ? "the key at " + Seconds(*o.key_at) + " s comes during frame " + std::to_string(key_frame)
                          : "the key at " + Seconds(*o.key_at) + " s comes before frame 1";
  }
  for (const auto* files : {&o.shots, &o.raws})
    for (const FrameFile& f : *files) {
      const char* option = files == &o.shots ? "--shot" : "--raw";
      if (f.frame > reach.latest_frame)
        return std::string(option) + " takes frames from 1 to " + std::to_string(reach.latest_frame);
      // The key's own frame is refused too: with the key at frame 300, --shot 299 passes and
      // --shot 300 does not. A key frame of 1 or 0 leaves no frame to save.
      if (f.frame >= key_frame)
        return std::string(option) + " " + std::to_string(f.frame) + ": the run shows " +
               (key_frame > 1 ? "frames 1 to " + std::to_string(key_frame - 1) : std::string("no frame")) + " (" +
               key + ")";
    }
  return "";
}

// Reads errno, so it must come straight after the call that failed.
std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + strerror(errno);
}

// The path as the file system resolves it, so that two spellings of one file meet.
std::string Resolved(const std::string& path) {
  std::error_code error;
  // weakly_canonical also takes a path whose last parts do not exist yet, as a new output's do
  // not. On an error the path is compared as typed.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  return error ? path : resolved.string();
}

std::vector<std::string> OutputsOf(const Options& o) {
  std::vector<std::string> outputs;
  for (const auto* files : {&o.shots, &o.raws})
    for (const FrameFile& f : *files) outputs.push_back(f.path);
  if (!o.record.empty()) outputs.push_back(o.record);
  return outputs;
}

std::string CheckSamePaths(const Options& o) {
  std::vector<std::string> outputs = OutputsOf(o);
  for (size_t i = 0; i < outputs.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (Resolved(outputs[i]) == Resolved(outputs[j]))
        return outputs[j] == outputs[i] ? "two outputs go to " + outputs[i]
                                        : outputs[j] + " and " + outputs[i] + " are the same file";
  return "";
}

}  // namespace

// A trailing slash alone marks a folder of frames, and the folder checks join file names straight
// onto it. Paths must not be empty, because back() is called on them.
std::string CheckOutputs(const Options& o) {
  for (const std::string& path : OutputsOf(o)) {
    std::string error = path.back() == '/' ? CheckOutputFolder(path) : CheckOutputFile(path);
    if (!error.empty()) return error;
  }
  return "";
}

RunReach ReachWithin(pc::Time time_limit) {
  // Whole seconds only: a limit of 60 s gives 59 as the latest second.
  int64_t latest = time_limit / pc::kUnitsPerSecond - kRunMarginSeconds;
  return RunReach{latest, FrameAt(double(latest))};
}

pc::Time TimeLimitOf(RunMode mode) { return mode == kWindowRun ? kWindowRunLimit : pc::MachineConfig{}.time_limit; }

std::string CheckOptions(const Options& o) {
  if (o.help || o.version) return "";
  for (auto check : {CheckCombinations, CheckReach, CheckSamePaths}) {
    std::string error = check(o);
    if (!error.empty()) return error;
  }
  return "";
}

// The file is written beside path and renamed over it: what the folder must allow.
std::string CheckOutputFile(const std::string& path) {
  // Tested apart from the probe below, which would miss it: TemporaryNameFor shortens a long name
  // to fit, so the probe could succeed where the final rename fails.
  if (std::filesystem::path(path).filename().string().size() > LongestNameBeside(path))
    return "cannot write " + path + ": " + strerror(ENAMETOOLONG);
  struct stat st;
  // lstat looks at a link itself, not its target, since the rename replaces the link.
  if (lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "cannot write " + path + ": it is a folder";
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return "cannot write " + path + ": it is not a file";
    // A file its owner made read-only stays; a link is replaced, whatever it points at.
    if (S_ISREG(st.st_mode) && access(path.c_str(), W_OK) != 0) return SystemError("cannot write", path);
    // In a sticky folder (such as /tmp) only the owners of the file or the folder
    // may replace the file.
    struct stat folder;
    std::string name = std::filesystem::path(path).parent_path().string();
    const uid_t user = geteuid();
    // The probe below cannot show this: a sticky folder lets anyone with write access create a
    // file, yet refuses the rename over another user's. Root is exempt.
    if (stat(name.empty() ? "." : name.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && user != 0 &&
        st.st_uid != user && folder.st_uid != user)
      return "cannot replace " + path + ": it belongs to another user, in a folder where only owners replace files";
  }
  // Opens a temporary file beside path and drops it unfinished, so a file already at path is
  // untouched.
  std::string error = TryTemporaryFile(path);
  return error.empty() ? "" : "cannot write " + error;
}

std::string CheckOutputFolder(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // A new folder, one level deep, as mkdir makes it. Only asked of the folder
    // above, not tried: another recording into the same new folder, checked at
    // the same moment, must never meet a folder of this check's.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();  // no last slash
    // "a/b/" gives the folder "a/b" and above it "a"; "frames/" has nothing above it, so the
    // current folder is asked.
    const std::string above = folder.has_parent_path() ? folder.parent_path().string() : ".";
    std::string why;
    if (folder.filename().string().size() > LongestNameBeside(above + "/")) why = strerror(ENAMETOOLONG);
    else if (access(above.c_str(), W_OK | X_OK) != 0) why = strerror(errno);
    // Unless another recording made it meanwhile, which the checks below meet.
    if (stat(path.c_str(), &st) != 0) return why.empty() ? "" : "cannot make the folder " + path + ": " + why;
  }
  // st comes from the first stat, or from the second if the folder appeared in between.
  if (!S_ISDIR(st.st_mode)) return "cannot record into " + path + ": it is not a folder";
  // Asked before the files are counted, so that a folder in use is reported as such and not merely
  // as full.
  std::string error = FolderClaimedByAnother(path);
  if (!error.empty()) return error;
  // False can also mean that the folder could not be read; only the error text, tested next, tells
  // that from an empty one.
  if (FolderHoldsFiles(path, error)) return "the folder " + path + " already holds files; record into a new or empty folder";
  if (!error.empty()) return error;
  return TryWritingInto(path);
}
