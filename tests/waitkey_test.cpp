// WAITKEY, which the DOS release runs after the intro, on the simulated PC: it
// takes one key pressed after the key held at its start was let go, and no key
// that was there before.
#include <gtest/gtest.h>

#include "tests/test_support.h"

extern "C" void DosMain();

namespace {

TEST(WaitKey, TakesOneKeyPressedAfterItStartsAndNoKeyBefore) {
  using pc::Seconds;
  struct Press {
    pc::Time at;
    const char* key;
    std::optional<pc::Time> let_go;  // held until then (one key a case); none: let go at once
  };
  struct Case {
    const char* what;
    std::vector<Press> before;  // keys from the start, before WAITKEY's key
  };
  // WAITKEY starts at once; the key it is to take comes at kNewKey.
  constexpr pc::Time kNewKey = Seconds(3);
  const Case cases[] = {
      {"no key since the PC started, as when the intro refused the machine", {}},
      {"a key waiting in the buffer, let go", {{0, "a", std::nullopt}}},
      {"the key that ended the intro still held, repeating, let go later", {{0, "esc", Seconds(2)}}},
      {"two keys waiting, the last still held until later", {{0, "a", std::nullopt}, {0, "b", Seconds(1)}}},
  };
  for (const Case& c : cases) {
    pc::MachineConfig config;
    config.time_limit = kNewKey + Seconds(10);
    pc::Machine m(config);
    int code = -1;
    try {
      code = RunAsProgram(m, [&] {
        for (const Press& p : c.before) {
          m.keyboard.Press(p.at, *pc::KeyCodeByName(p.key), p.let_go.has_value());
          if (p.let_go) m.SetAlarm(*p.let_go, [&m] { m.keyboard.Release(); });
        }
        m.keyboard.Press(kNewKey, *pc::KeyCodeByName("space"), false);
        m.Idle(pc::Milliseconds(1));  // the keys of the start are in when it starts
        DosMain();
      });
    } catch (const pc::MachineFault& fault) {
      ADD_FAILURE() << c.what << ": it waited on for another key (" << fault.what() << ")";
      continue;
    }
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_GE(m.now(), kNewKey) << c.what << ": it ended before the new key";
    EXPECT_LT(m.now(), kNewKey + Seconds(1)) << c.what << ": it waited on after the new key";
    EXPECT_EQ(m.keyboard.BufferedKeys(), 0) << c.what << ": it took the new key";
  }
}

}  // namespace
