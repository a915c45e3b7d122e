/*
 * Runs the intro on a simulated PC and turns the machine's callbacks into numbered frames. Each
 * entry into FramePhaseHandler raises a count, and the listener at the end of a picture compares
 * counts to decide whether that picture has a number. The callbacks capture this, so a Session
 * must stay where it was built. The free functions turn its results into UTF-8 text and RGB
 * pixels.
 */
#include "player/session.h"

#include <string.h>

#include "assets/embedded_assets.h"
#include "engine/intro.h"

pc::ProgramImage EmbeddedProgramImage() {
  return pc::ProgramImage{kEmbeddedScrollText, kEmbeddedBackground, kEmbeddedFont};
}

Session::Session(SessionConfig config) : config_(config), machine_(config.machine) {
  // An empty background means no image was given: text and font are replaced along with it.
  if (config_.image.background.empty()) config_.image = EmbeddedProgramImage();
  machine_.on_interrupt = [this](uint8_t, FarAddress handler) {
    if (machine_.BodyAt(handler) == &FramePhaseHandler) ++frame_phases_;
  };
  machine_.vga.SetFrameListener([this](const pc::Frame& frame) {
    if (on_display) on_display(frame);
    // A picture is numbered by the phases counted when it began. If phase 1 enters during a
    // picture, that picture ends with 0 > 0 and stays unnumbered; the next one ends with 1 > 0 and
    // is frame 1.
    if (phases_at_frame_start_ > last_numbered_) {
      last_numbered_ = phases_at_frame_start_;
      if (on_frame) on_frame(last_numbered_, frame);
    }
    phases_at_frame_start_ = frame_phases_;
    // The frame that begins now gets the next number: press the key at its start.
    if (config_.key_frame && frame_phases_ > last_numbered_ && frame_phases_ == *config_.key_frame)
      machine_.keyboard.Press(machine_.now(), config_.key_code, config_.hold);
  });
}

int Session::Run() {
  machine_.on_power_on = [this] {
    // Frame 0 can never match in the listener, whose count must exceed last_numbered_, so its key
    // goes in at time 0. The two settings are independent: with both set, the key is pressed
    // twice.
    if (config_.key_frame && *config_.key_frame <= 0) machine_.keyboard.Press(0, config_.key_code, config_.hold);
    if (config_.key_time) machine_.keyboard.Press(*config_.key_time, config_.key_code, config_.hold);
  };
  return machine_.Run(&IntroMain, config_.image);
}

std::vector<std::string> Session::TextScreen() const {
  std::vector<std::string> rows;
  for (int row = 0; row < 25; ++row) rows.push_back(machine_.bios.TextRow(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string Cp865ToUtf8(const std::string& text) {
  std::string out;
  // The bytes must be unsigned, or the cases from 0x80 up could not match where char is signed.
  for (unsigned char c : text) {
    switch (c) {
      case 0x92: out += "\u00C6"; break;
      case 0x9D: out += "\u00D8"; break;
      case 0x8F: out += "\u00C5"; break;
      case 0x91: out += "\u00E6"; break;
      case 0x9B: out += "\u00F8"; break;
      case 0x86: out += "\u00E5"; break;
      default: out += c < 0x80 ? char(c) : '?';
    }
  }
  return out;
}

std::vector<uint8_t> FrameRgb(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(size_t(pc::Frame::kWidth) * pc::Frame::kHeight * 3);
  // A frame has a few dozen distinct DACs: convert each once.
  std::vector<std::array<uint8_t, 768>> wide(frame.palettes.size());
  for (size_t p = 0; p < wide.size(); ++p)
    for (int i = 0; i < 768; ++i) wide[p][i] = pc::DacTo8Bits(frame.palettes[p][i]);
  for (int line = 0; line < pc::Frame::kHeight; ++line) {
    const uint8_t* palette = wide[frame.line_palette[line]].data();
    const uint8_t* index = &frame.pixels[size_t(line) * pc::Frame::kWidth];
    uint8_t* out = &rgb[size_t(line) * pc::Frame::kWidth * 3];
    for (int x = 0; x < pc::Frame::kWidth; ++x, out += 3) memcpy(out, palette + 3 * index[x], 3);
  }
  return rgb;
}

std::vector<uint8_t> ScaleFrame(const pc::Frame& frame, int width, int height) {
  std::vector<uint8_t> rgb(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    int line = (2 * y + 1) * pc::Frame::kHeight / (2 * height);
    for (int x = 0; x < width; ++x) {
      auto c = frame.Colour((2 * x + 1) * pc::Frame::kWidth / (2 * width), line);
      uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
      for (int k = 0; k < 3; ++k) p[k] = pc::DacTo8Bits(c[k]);
    }
  }
  return rgb;
}
