// The session the player builds from its command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "pc/keyboard.h"
#include "player/cli/command_line.h"
#include "player/session/session.h"

TEST(Session, SessionForCarriesTheOptionsToTheMachineAndTheKey) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> frames;
    std::optional<pc::Time> key_time;
    uint16_t key_code;
    bool hold;
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, kEscKey, false},
      {{"--frames", "12"}, 12, std::nullopt, kEscKey, false},
      {{"--frames", "12", "--key-at", "1.5"}, std::nullopt, pc::Milliseconds(1500), kEscKey, false},
      {{"--key", "f1", "--hold"}, std::nullopt, std::nullopt, *pc::KeyCodeByName("f1"), true},
  };
  for (const Case& c : cases) {
    Options o;
    ASSERT_EQ(ParseOptions(c.args, o), "");
    SessionConfig config = SessionFor(o);
    std::string name = "options:";
    for (const std::string& a : c.args) name += " " + a;
    EXPECT_EQ(config.frames, c.frames) << name;
    EXPECT_EQ(config.key_time, c.key_time) << name;
    EXPECT_EQ(config.key_code, c.key_code) << name;
    EXPECT_EQ(config.hold, c.hold) << name;
  }
  Options o;
  ASSERT_EQ(ParseOptions({"--cpu", "386sx-16", "--free-memory", "1000"}, o), "");
  SessionConfig config = SessionFor(o);
  EXPECT_EQ(config.machine.cpu, &pc::kSlow386);
  EXPECT_EQ(config.machine.free_memory, 1000u);
}

// On a processor too slow for the intro, frame numbers skip (a frame phase after a
// missed retrace counts twice): a key at a frame that is skipped enters at the
// first frame after it, so that the run still ends.
TEST(Session, AKeyAtASkippedFrameEntersAtTheNextFrame) {
  constexpr int kFirstFrames = 40;
  std::set<int> shown;
  {
    SessionConfig config;
    config.machine.cpu = &pc::kDosBox200;
    config.frames = kFirstFrames + 1;
    Session session(config);
    session.on_frame = [&](int number, const pc::Frame&) { shown.insert(number); };
    ASSERT_EQ(session.Run(), 0);
  }
  std::vector<int> skipped;
  for (int n = 1; n < kFirstFrames; ++n)
    if (!shown.count(n)) skipped.push_back(n);
  ASSERT_FALSE(skipped.empty()) << "dosbox-200 skips frames";
  // The run with the key at a skipped frame is the run with the key at the frame after it.
  auto last_with_key_at = [](int frames) {
    SessionConfig config;
    config.machine.cpu = &pc::kDosBox200;
    config.frames = frames;
    Session session(config);
    int last = 0;
    session.on_frame = [&](int number, const pc::Frame&) { last = number; };
    int code = -1;
    EXPECT_NO_THROW(code = session.Run()) << "the key at frame " << frames;
    EXPECT_EQ(code, 0) << frames;
    return last;
  };
  for (int n : skipped) {
    const int next = *std::upper_bound(shown.begin(), shown.end(), n);
    EXPECT_EQ(last_with_key_at(n), last_with_key_at(next)) << "the key at skipped frame " << n;
  }
}

// The frame on the screen at a moment, as the run's own frames show it: the frame
// numbered so began at or before the moment and had not ended; before frame 1
// there is none, and a PC that the intro refuses shows none at all.
TEST(Session, TheFrameOnTheScreenAtAMomentIsTheOneTheRunShowsThen) {
  for (const pc::CpuModel* cpu : {&pc::kFast486, &pc::kSlow386, &pc::kDosBox600}) {
    SessionConfig config;
    config.machine.cpu = cpu;
    config.frames = 300;
    std::map<int, pc::Time> starts;
    {
      Session session(config);
      session.on_frame = [&](int number, const pc::Frame& frame) { starts[number] = frame.start; };
      session.Run();
    }
    const pc::Time first = starts.at(1);
    // The first and last moments of frames, their middles, and moments before frame 1.
    for (pc::Time moment : {pc::Time(0), first - 1, first, first + 1, first + pc::kFrameTime - 1, first + pc::kFrameTime,
                            first + 7 * pc::kFrameTime / 2, starts.at(100), starts.at(101) - 1, starts.at(250) + 5}) {
      const std::optional<int> frame = FrameOnScreenAt(config, moment);
      ASSERT_TRUE(frame) << cpu->name;
      if (moment < first) {
        EXPECT_EQ(*frame, 0) << cpu->name << " at " << moment;
        continue;
      }
      ASSERT_TRUE(starts.count(*frame)) << cpu->name << " at " << moment << ": frame " << *frame;
      EXPECT_LE(starts[*frame], moment) << cpu->name << ": frame " << *frame;
      EXPECT_GT(starts[*frame] + pc::kFrameTime, moment) << cpu->name << ": frame " << *frame;
    }
  }
  SessionConfig refused;
  refused.machine.cpu = &pc::kAt286;
  EXPECT_EQ(FrameOnScreenAt(refused, pc::Seconds(5)), std::nullopt);
}
