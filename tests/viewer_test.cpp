// The viewer on runs of the intro, through a front end whose viewer acts at chosen
// moments: pause, frame and scanline steps and where they stop, the step keys
// held down, a key or a close that ends a pause and the intro, the beam view
// turned on while paused, and frames that come too late to show.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "machine/hardware.h"
#include "player/session/viewer.h"
#include "tests/player_support.h"

namespace {

// Acts as the script says at the end of frame k (counted as the beam ends them,
// numbered or not, from 1) and at each look while paused in turn; a script that
// runs out presses Esc, which ends the intro. Notes what the viewer asks.
class ScriptedFrontEnd final : public ViewerFrontEnd {
 public:
  std::map<int, std::function<void(Viewer&)>> at_frame_end;
  std::vector<std::function<void(Viewer&)>> while_paused;
  std::set<int> too_late;
  bool beam_view = false;

  // What the viewer asked: ShowPause's texts in order, the pictures shown at
  // frames' ends and while paused, and each numbered frame by the count of
  // frames ended then.
  struct Shown {
    std::string paused;  // where, or empty at a frame's end
    bool graphics;
    pc::Time start;  // of the frame shown
    bool view;
    std::vector<uint8_t> paused_view;  // the beam view shown while paused
  };
  std::vector<std::string> pauses;
  std::vector<Shown> shown;
  std::map<int, int> number_at;
  std::map<int, pc::Time> start_of;  // of each numbered frame
  int frames_ended = 0;

  bool BeamViewWanted() const override { return beam_view; }
  bool WaitForFrame(Viewer& viewer, pc::Time) override {
    ++frames_ended;
    if (auto action = at_frame_end.find(frames_ended); action != at_frame_end.end()) action->second(viewer);
    return !too_late.count(frames_ended);
  }
  void WaitWhilePaused(Viewer& viewer) override {
    if (looks_ < while_paused.size()) {
      while_paused[looks_++](viewer);
    } else if (!pressed_esc_) {
      viewer.PressKey(kEscKey, false);
      pressed_esc_ = true;
    } else {
      ADD_FAILURE() << "still paused after a key for the intro";
      viewer.Take(ViewerCommand::kPause, false);
    }
  }
  void Show(ViewerPicture picture) override {
    shown.push_back({paused_, picture.frame && picture.frame->graphics, picture.frame ? picture.frame->start : -1,
                     picture.beam != nullptr,
                     paused_.empty() || !picture.beam ? std::vector<uint8_t>{} : BeamViewRgb(*picture.frame, *picture.beam)});
  }
  void ShowPause(const std::string& where) override {
    pauses.push_back(where);
    paused_ = where;
  }
  void FrameEnded(Viewer&, int number, const pc::Frame& frame) override {
    number_at[frames_ended] = number;
    start_of[number] = frame.start;
  }

  std::vector<Shown> ShownWhilePaused() const {
    std::vector<Shown> paused;
    for (const Shown& s : shown)
      if (!s.paused.empty()) paused.push_back(s);
    return paused;
  }

 private:
  size_t looks_ = 0;
  bool pressed_esc_ = false;
  std::string paused_;
};

// Where the script acts: well into the intro's picture.
constexpr int kActsAt = 40;

// A run that ends by itself (the key at frame kEndsAt) unless the script ends it.
constexpr int kEndsAt = 80;
int RunScripted(ScriptedFrontEnd& front_end, bool ends_by_itself = true) {
  SessionConfig config;
  if (ends_by_itself) config.frames = kEndsAt;
  else config.frames.reset();
  Viewer viewer(config, front_end);
  return viewer.Run();
}

auto Do(ViewerCommand command, bool repeated = false) {
  return [=](Viewer& v) { v.Take(command, repeated); };
}

TEST(Viewer, PausesAtAFrameAndStepsAFrameOrAScanlineOn) {
  ScriptedFrontEnd f;
  f.at_frame_end[kActsAt] = Do(ViewerCommand::kPause);
  f.while_paused = {Do(ViewerCommand::kStepFrame), Do(ViewerCommand::kStepLine), Do(ViewerCommand::kStepLine),
                    Do(ViewerCommand::kStepLine), Do(ViewerCommand::kPause)};
  EXPECT_EQ(RunScripted(f), 0);
  const int n = f.number_at.at(kActsAt);
  ASSERT_EQ(f.pauses.size(), 10u);
  EXPECT_EQ(f.pauses[0], "at frame " + std::to_string(n));
  EXPECT_EQ(f.pauses[2], "at frame " + std::to_string(n + 1));
  // A scanline step from a frame's end stops at the start of the next frame's
  // line 1, each further one at the next line's start.
  for (int line = 1; line <= 3; ++line)
    EXPECT_EQ(f.pauses[2 * line + 2], "in frame " + std::to_string(n + 2) + " at line " + std::to_string(line) + ", dot 0");
  for (size_t i = 1; i < f.pauses.size(); i += 2) EXPECT_EQ(f.pauses[i], "") << "each pause ends before the next";
  // Each stop shows its picture once: the frame it stopped at, or the one under
  // way drawn so far.
  std::vector<ScriptedFrontEnd::Shown> paused = f.ShownWhilePaused();
  ASSERT_EQ(paused.size(), 5u);
  EXPECT_EQ(paused[0].start, f.start_of.at(n));
  EXPECT_EQ(paused[1].start, f.start_of.at(n + 1));
  for (const auto& s : paused) EXPECT_TRUE(s.graphics && !s.view);
  EXPECT_EQ(f.number_at.rbegin()->second, kEndsAt - 1) << "the run went on to its own end";
}

// While the intro runs, a step key only pauses it, and one held down (repeating)
// does nothing until a pause; a pause key held down pauses only once.
TEST(Viewer, AStepKeyWhileRunningOnlyPausesAndKeysHeldDownRepeatOnlyWhilePaused) {
  struct Case {
    ViewerCommand command;
    bool repeated;
    bool pauses;
  } cases[] = {
      {ViewerCommand::kStepFrame, false, true}, {ViewerCommand::kStepLine, false, true},
      {ViewerCommand::kStepFrame, true, false}, {ViewerCommand::kStepLine, true, false},
      {ViewerCommand::kPause, true, false},     {ViewerCommand::kPause, false, true},
  };
  for (const Case& c : cases) {
    ScriptedFrontEnd f;
    f.at_frame_end[kActsAt] = Do(c.command, c.repeated);
    f.while_paused = {[](Viewer&) {}, Do(ViewerCommand::kStepFrame, true), Do(ViewerCommand::kPause)};
    EXPECT_EQ(RunScripted(f), 0);
    const std::string which = std::to_string(int(c.command)) + (c.repeated ? " repeated" : "");
    if (!c.pauses) {
      EXPECT_TRUE(f.pauses.empty()) << which;
      continue;
    }
    // Paused where it was asked, and stays so until a held step key steps a frame.
    const int n = f.number_at.at(kActsAt);
    EXPECT_EQ(f.pauses, (std::vector<std::string>{"at frame " + std::to_string(n), "",
                                                  "at frame " + std::to_string(n + 1), ""}))
        << which;
  }
}

// Every press of a step key steps once, however many come between two looks of
// the front end (ten commas in a hurry), and so does every repeat of one held
// down; each line step lands on the next line's start. A pause key drops the
// steps not yet taken.
TEST(Viewer, EveryStepPressAndRepeatStepsOnceWhateverComesAtOneLook) {
  constexpr int kPresses = 10, kRepeats = 7;
  ScriptedFrontEnd f;
  f.at_frame_end[kActsAt] = Do(ViewerCommand::kPause);
  f.while_paused = {
      [](Viewer& v) {
        for (int i = 0; i < kPresses; ++i) v.Take(ViewerCommand::kStepLine, false);
      },
      [](Viewer& v) {
        v.Take(ViewerCommand::kStepLine, false);
        for (int i = 0; i < kRepeats; ++i) v.Take(ViewerCommand::kStepLine, true);
      },
      [](Viewer& v) {
        v.Take(ViewerCommand::kStepFrame, false);
        v.Take(ViewerCommand::kStepFrame, true);
      },
      [](Viewer& v) {
        for (int i = 0; i < kPresses; ++i) v.Take(ViewerCommand::kStepLine, false);
        v.Take(ViewerCommand::kPause, false);
      }};
  EXPECT_EQ(RunScripted(f), 0);
  const int n = f.number_at.at(kActsAt);
  std::vector<std::string> stops;
  for (const std::string& p : f.pauses)
    if (!p.empty()) stops.push_back(p);
  std::vector<std::string> expected = {"at frame " + std::to_string(n)};
  for (int line = 1; line <= kPresses + 1 + kRepeats; ++line)
    expected.push_back("in frame " + std::to_string(n + 1) + " at line " + std::to_string(line) + ", dot 0");
  expected.push_back("at frame " + std::to_string(n + 1));
  expected.push_back("at frame " + std::to_string(n + 2));
  EXPECT_EQ(stops, expected);
  EXPECT_EQ(f.number_at.rbegin()->second, kEndsAt - 1) << "the pause key went on, the lines asked before it dropped";
}

// A key for the intro ends a pause and reaches the intro, which ends; so does the
// front end's close, as Esc.
TEST(Viewer, AKeyOrACloseEndsAPauseAndTheIntro) {
  for (bool close : {false, true}) {
    ScriptedFrontEnd f;
    f.at_frame_end[kActsAt] = Do(ViewerCommand::kPause);
    bool closed = false;
    f.while_paused = {[&](Viewer& v) {
      if (!close) return v.PressKey(*pc::KeyCodeByName("a"), false);
      v.Close();
      v.Close();
      closed = v.closed();
    }};
    SessionConfig config;
    config.frames.reset();
    Viewer viewer(config, f);
    EXPECT_EQ(viewer.Run(), 0) << close;
    EXPECT_EQ(closed, close);
    const int n = f.number_at.at(kActsAt);
    EXPECT_EQ(f.pauses, (std::vector<std::string>{"at frame " + std::to_string(n), ""})) << close;
    EXPECT_LT(f.number_at.rbegin()->second, n + 3) << "the intro ended at the key";
  }
}

// The beam view turned on while paused shows at once, and from then on at every
// frame's end.
TEST(Viewer, TheBeamViewTurnedOnWhilePausedShowsAtOnce) {
  ScriptedFrontEnd f;
  f.at_frame_end[kActsAt] = Do(ViewerCommand::kPause);
  f.while_paused = {[&](Viewer&) { f.beam_view = true; }, [&](Viewer&) {}, Do(ViewerCommand::kPause)};
  EXPECT_EQ(RunScripted(f), 0);
  std::vector<ScriptedFrontEnd::Shown> paused = f.ShownWhilePaused();
  ASSERT_EQ(paused.size(), 2u) << "shown again when the view came on, not at every look";
  EXPECT_FALSE(paused[0].view);
  EXPECT_TRUE(paused[1].view);
  EXPECT_TRUE(f.shown.back().view);
}

// Stopped by scanline steps part way through a frame, the beam view shows the
// frame as far as the beam has come and marks where it stands: the lines before
// the beam's as the view of the whole frame shows them, the lines after it all in
// the one colour of what the beam has not reached, the beam's own dot not.
TEST(Viewer, AScanlineStepInTheBeamViewShowsTheFrameUpToTheBeam) {
  constexpr int kLineSteps = 150;
  ScriptedFrontEnd f;
  f.beam_view = true;
  f.at_frame_end[kActsAt] = Do(ViewerCommand::kPause);
  f.while_paused = {Do(ViewerCommand::kStepFrame)};
  for (int i = 0; i < kLineSteps; ++i) f.while_paused.push_back(Do(ViewerCommand::kStepLine));
  f.while_paused.push_back(Do(ViewerCommand::kPause));
  EXPECT_EQ(RunScripted(f), 0);
  const int frame = f.number_at.at(kActsAt) + 2;
  std::smatch where;
  const std::string last_stop = f.pauses[f.pauses.size() - 2];
  ASSERT_TRUE(std::regex_match(last_stop, where, std::regex("in frame ([0-9]+) at line ([0-9]+), dot ([0-9]+)")))
      << last_stop;
  ASSERT_EQ(std::stoi(where[1]), frame);
  const int line = std::stoi(where[2]), dot = std::stoi(where[3]);
  ASSERT_EQ(line, kLineSteps);
  const std::vector<uint8_t> view = f.ShownWhilePaused().back().paused_view;
  ASSERT_EQ(view.size(), size_t(kBeamViewWidth) * kBeamViewHeight * kRgbBytes);
  const std::vector<uint8_t> whole = SimulatedBeamViews({frame}, kEndsAt)[frame];
  auto pixel = [](const std::vector<uint8_t>& rgb, int x, int y) {
    const uint8_t* p = &rgb[(size_t(kBeamPictureY + y) * kBeamViewWidth + kBeamPictureX + x) * kRgbBytes];
    return std::array<uint8_t, 3>{p[0], p[1], p[2]};
  };
  const std::array<uint8_t, 3> unreached = pixel(view, 0, pc::kLinesPerFrame - 1);
  int scanned_differ = 0, unreached_differ = 0;
  for (int y = 0; y < pc::kLinesPerFrame; ++y)
    for (int x = 0; x < pc::kDotsPerLine; ++x) {
      if (y == line || x == dot) continue;  // where the mark may stand
      if (y < line) scanned_differ += pixel(view, x, y) != pixel(whole, x, y);
      else unreached_differ += pixel(view, x, y) != unreached;
    }
  EXPECT_EQ(scanned_differ, 0) << "dots of the lines the beam has scanned that the view of the whole frame shows otherwise";
  EXPECT_EQ(unreached_differ, 0) << "dots of the lines after the beam's that show something";
  EXPECT_NE(pixel(view, dot, line), unreached) << "the beam's place is marked";
  EXPECT_NE(pixel(whole, 0, pc::kLinesPerFrame - 1), unreached) << "the whole frame shows the last line";
}

// A frame that comes too late is not shown; every other is, once.
TEST(Viewer, AFrameTooLateIsNotShown) {
  ScriptedFrontEnd f;
  f.too_late = {kActsAt, kActsAt + 1};
  EXPECT_EQ(RunScripted(f), 0);
  EXPECT_EQ(int(f.shown.size()), f.frames_ended - 2);
  EXPECT_TRUE(f.pauses.empty());
}

}  // namespace
