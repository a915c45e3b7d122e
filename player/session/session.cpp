/*
 * Runs the intro on a simulated machine and numbers its frames by counting the interrupts that
 * reach FramePhaseHandler. SessionFor turns options into a config, the constructor hooks the
 * machine, and Run sets the power-on hook and starts IntroMain. The frame listener then reports
 * finished frames and presses the key, so on_display and on_frame must be set before Run to see
 * every frame.
 */
#include "player/session/session.h"

#include "assets/embedded_assets.h"
#include "engine/intro.h"
#include "maker/made_files.h"

SessionConfig SessionFor(const Options& o) {
  SessionConfig config;
  config.machine.cpu = o.cpu;
  config.machine.free_memory = o.free_memory;
  config.machine.video_card = o.video_card;
  config.frames = o.frames;
  // A key time replaces the frame, since a config with both set could press the key twice; 2.5
  // seconds becomes 2500 ms, and any fraction of a millisecond is dropped.
  if (o.key_at) {
    config.frames.reset();
    config.key_time = pc::Milliseconds(int64_t(*o.key_at * 1000));
  }
  config.key_code = o.key_code;
  config.hold = o.hold;
  if (o.intro_blocks) config.image = MadeProgramImage(*o.intro_blocks);
  return config;
}

pc::ProgramImage EmbeddedProgramImage() {
  return pc::ProgramImage{kEmbeddedScrollText, kEmbeddedBackground, kEmbeddedFont, kEmbeddedCredits};
}

pc::ProgramImage MadeProgramImage(const MadeBlocks& blocks) {
  return pc::ProgramImage{blocks.scroll_text, blocks.background, blocks.font, blocks.credits};
}

Session::Session(SessionConfig config) : config_(config), machine_(config.machine) {
  if (config_.image.background.empty()) config_.image = EmbeddedProgramImage();
  machine_.on_interrupt = [this](uint8_t, FarAddress handler) {
    if (machine_.BodyAt(handler) == &FramePhaseHandler) ++frame_phases_;
  };
  machine_.vga.SetFrameListener([this](const pc::Frame& frame) {
    if (on_display) on_display(frame);
    // phases_at_frame_start_ still holds the count from when this frame began, so a phase that
    // came during the frame numbers the next one. A frame with no new phase since the last
    // numbered one gets no number.
    if (phases_at_frame_start_ > last_numbered_) {
      last_numbered_ = phases_at_frame_start_;
      if (on_frame) on_frame(last_numbered_, frame);
    }
    phases_at_frame_start_ = frame_phases_;
    // The frame that begins now gets the next number: press the key at its start,
    // or at the start of the first frame after it when a slow processor skips it.
    if (config_.frames && !key_pressed_ && frame_phases_ > last_numbered_ && frame_phases_ >= *config_.frames) {
      PressKey(config_.key_code, config_.hold);
      key_pressed_ = true;
    }
  });
}

int Session::Run() {
  machine_.on_power_on = [this] {
    if (config_.frames && *config_.frames <= 0) {
      machine_.keyboard.Press(0, config_.key_code, config_.hold);
      // Keeps the frame listener from pressing the key a second time.
      key_pressed_ = true;
    }
    if (config_.key_time) machine_.keyboard.Press(*config_.key_time, config_.key_code, config_.hold);
  };
  return machine_.Run(&IntroMain, config_.image);
}

std::optional<int> FrameOnScreenAt(SessionConfig config, pc::Time moment) {
  struct FirstFrameShown {};
  config.frames.reset();
  config.key_time.reset();
  Session session(config);
  std::optional<pc::Time> first;
  session.on_frame = [&](int, const pc::Frame& frame) {
    first = frame.start;
    // Throwing out of the callback is what ends the run early, through Session::Run to the catch
    // below.
    throw FirstFrameShown{};
  };
  try {
    session.Run();
  } catch (const FirstFrameShown&) {
  }
  if (!first) return std::nullopt;
  if (moment < *first) return 0;
  // Two and a half frame times after the first frame's start gives 2 + 1 = frame 3.
  return int((moment - *first) / pc::kFrameTime) + 1;
}

void Session::PressKey(uint16_t code, bool hold) { machine_.keyboard.Press(machine_.now(), code, hold); }

void Session::ReleaseKey() { machine_.keyboard.Release(); }

const pc::Frame& Session::FrameSoFar() {
  machine_.vga.CatchUp(machine_.now());
  return machine_.vga.frame_so_far();
}

int Session::LinesDrawn() const { return machine_.vga.lines_drawn(); }

void Session::StopAt(pc::Time at, std::function<void()> stop) { machine_.SetAlarm(at, std::move(stop)); }

std::vector<std::string> Session::TextScreen() const {
  std::vector<std::string> rows;
  for (int row = 0; row < int(kTextRows); ++row) rows.push_back(machine_.bios.TextRow(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}
