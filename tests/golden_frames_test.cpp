// Golden frames: hashes of chosen frames of one fixed run, checked in as text in
// tests/golden_frames.txt. Any change to what the intro draws, or when, changes a
// hash; the test then prints the line to put in the list, so that a deliberate
// change is a one-line update and an accidental one is caught.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "player/session/beam_view.h"
#include "player/session/session.h"

namespace {

// The build whose frames this program checks: each test program is linked with
// one form of the intro and says which.
constexpr const char kBuild[] = GOLDEN_BUILD;
constexpr const char kListPath[] = SOURCE_DIR "/tests/golden_frames.txt";

// FNV-1a, 64 bits: small, stable across compilers and machines.
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;
uint64_t Mix(uint64_t hash, const uint8_t* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

std::string HashText(uint64_t hash) {
  char text[17];
  snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The picture the beam drew from video memory, then each scanline's colour 1,
// where the raster bars are.
std::string FrameHash(const pc::Frame& f) {
  uint64_t hash = Mix(kFnvOffset, f.pixels.data(), f.pixels.size());
  constexpr int kColourOne = 1;
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    hash = Mix(hash, &f.PaletteOf(line)[3 * kColourOne], 3);
  return HashText(hash);
}

// The list's frames and hashes for one build; '#' starts a comment line.
std::map<int, std::string> GoldenList(const std::string& build) {
  std::ifstream in(kListPath);
  std::map<int, std::string> hashes;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string which, hash;
    int frame;
    if (fields >> which >> frame >> hash && which == build) hashes[frame] = hash;
  }
  return hashes;
}

}  // namespace

// Runs to just after the last frame listed for `which` and checks the hashes of
// the frames listed: of the frame itself, or of its beam view.
void CheckGoldenFrames(const std::string& which, bool beam_view) {
  std::map<int, std::string> golden = GoldenList(which);
  ASSERT_FALSE(golden.empty()) << "no frames of " << which << " in " << kListPath;
  SessionConfig c;
  // The run ends just after the last chosen frame.
  c.frames = golden.rbegin()->first + 1;
  Session s(c);
  std::optional<BeamWatch> watch;
  BeamFrame activity;
  if (beam_view) {
    watch.emplace(s.machine());
    s.on_display = [&](const pc::Frame& f) { activity = watch->Take(f); };
  }
  std::map<int, std::string> seen;
  s.on_frame = [&](int number, const pc::Frame& f) {
    if (!golden.count(number)) return;
    if (!beam_view) {
      seen[number] = FrameHash(f);
      return;
    }
    std::vector<uint8_t> view = BeamViewRgb(f, activity);
    seen[number] = HashText(Mix(kFnvOffset, view.data(), view.size()));
  };
  ASSERT_EQ(s.Run(), 0);
  for (const auto& [frame, hash] : golden) {
    ASSERT_TRUE(seen.count(frame)) << "frame " << frame << " was never shown";
    EXPECT_EQ(seen[frame], hash) << "frame " << frame << " has a new hash; if the change is meant, the line is:\n"
                                 << which << " " << frame << " " << seen[frame];
  }
}

TEST(GoldenFrames, ChosenFramesOfAFixedRunKeepTheirHashes) { CheckGoldenFrames(kBuild, false); }

// The beam view of chosen frames, as whole pictures.
TEST(GoldenFrames, ChosenBeamViewsOfAFixedRunKeepTheirHashes) { CheckGoldenFrames(std::string(kBuild) + "-view", true); }
