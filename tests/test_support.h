// Helpers shared by the tests: running the intro or a small program of the test's
// own on the simulated PC, and reading what happened.
#pragma once
#include <stdint.h>

#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/intro.h"
#include "machine/machine_services.h"
#include "pc/machine.h"
#include "player/session/frame_timing.h"
#include "player/session/session.h"

// Port writes and service calls, with the timer vector of the moment.
struct TraceLog {
  std::vector<pc::TraceEvent> events;
  void Attach(pc::Machine& m) {
    m.on_trace = [this](const pc::TraceEvent& e) { events.push_back(e); };
  }
  // Index of the first event that matches from position from on, or -1.
  int Find(pc::TraceEvent::Kind kind, uint16_t a, int b = -1, int from = 0) const {
    for (int i = from; i < int(events.size()); ++i)
      if (events[i].kind == kind && events[i].port_or_vector == a &&
          (b < 0 || (kind == pc::TraceEvent::kServiceCall ? ServiceFunction(events[i].value_or_ax) : events[i].value_or_ax) == b))
        return i;
    return -1;
  }
};

inline bool SameAddress(FarAddress a, FarAddress b) { return a.offset == b.offset && a.segment == b.segment; }

// One interrupt delivered: when, which body, and QuitFlag as the handler found it.
struct PhaseEvent {
  pc::Time time;
  InterruptBody body;
  uint8_t quit_flag;
};

inline void RecordPhases(pc::Machine& m, std::vector<PhaseEvent>& phases) {
  m.on_interrupt = [&m, &phases, before = m.on_interrupt](uint8_t vector, FarAddress handler) {
    phases.push_back({m.now(), m.BodyAt(handler), QuitFlag});
    if (before) before(vector, handler);
  };
}

// The colour-1 red, green and blue on a scanline of a frame.
inline std::vector<uint8_t> ColourOne(const pc::Frame& f, int line) {
  const pc::Palette& p = f.PaletteOf(line);
  return {p[3], p[4], p[5]};
}

inline std::vector<uint8_t> Raster(int m) {
  return {RasterColours[m][0], RasterColours[m][1], RasterColours[m][2]};
}

// The scanline from which RasterColours entry 1 shows, or -1.
inline int FirstBarLine(const pc::Frame& f) {
  for (int line = 0; line < pc::Frame::kHeight; ++line)
    if (ColourOne(f, line) == Raster(1)) return line;
  return -1;
}

// Runs body as a program on a fresh simulated PC and returns its exit code; the
// machine stays for inspection.
inline std::function<void()>& ProgramBody() {
  static std::function<void()> body;
  return body;
}
inline int RunAsProgram(pc::Machine& m, std::function<void()> body, pc::ProgramImage image = {}) {
  ProgramBody() = std::move(body);
  if (image.background.empty()) image = EmbeddedProgramImage();
  return m.Run([] { ProgramBody()(); ExitProgram(0); }, image);
}

// A shell command's exit code and everything it printed.
struct CommandResult {
  int code;
  std::string output;
};
inline CommandResult RunCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  CommandResult r{-1, ""};
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A whole file's bytes; empty when it cannot be read.
inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
