// The session the player builds from its command line.
#include <gtest/gtest.h>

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
