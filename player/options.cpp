#include "player/options.h"

#include <stdlib.h>

#include "pc/keyboard.h"

namespace {

bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = strtoull(text.c_str(), nullptr, 10);
  return value <= max;
}

bool ParseFrameFile(const std::string& text, FrameFile& out) {
  size_t colon = text.find(':');
  uint64_t frame;
  if (colon == std::string::npos || !ParseUnsigned(text.substr(0, colon), 1000000000, frame)) return false;
  out = FrameFile{int(frame), text.substr(colon + 1)};
  return out.frame >= 1 && out.path.size() > 4 && out.path.substr(out.path.size() - 4) == ".png";
}

}  // namespace

std::string UsageText() {
  std::string cpus;
  for (const pc::CpuModel* m : pc::CpuModels())
    cpus += "                        " + std::string(m->name) + ": " + std::string(m->description) + "\n";
  return "Usage: dotwave --headless [options]\n"
         "Runs the dotwave intro on a simulated PC.\n"
         "\n"
         "  --headless            run with no window\n"
         "  --frames N            press the key at the start of frame N (0: before start; default 350)\n"
         "  --key NAME            the key: a letter or digit, esc, space, enter, f1..f12, left, ...\n"
         "  --hold                hold the key down, so that it repeats\n"
         "  --shot N:FILE.png     save frame N as the beam drew it (320x400)\n"
         "  --raw N:FILE.png      save the 320x200 video memory that frame N showed\n"
         "  --free-memory BYTES   conventional memory left beyond the program\n"
         "  --cpu MODEL           the simulated processor (default 486dx2-66):\n" +
         cpus +
         "  --trace-passes N      print the wave motion of N passes and exit\n"
         "  --help, --version\n";
}

std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    uint64_t n;
    if (a == "--help") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--hold") {
      o.hold = true;
    } else if (a == "--frames") {
      if (!value(v) || !ParseUnsigned(v, 100000000, n)) return "--frames takes a frame number";
      o.key_frame = int(n);
    } else if (a == "--key") {
      if (!value(v)) return "--key takes a key name";
      auto code = pc::KeyCodeByName(v);
      if (!code) return "--key: unknown key '" + v + "'";
      o.key_name = v;
      o.key_code = *code;
    } else if (a == "--shot" || a == "--raw") {
      FrameFile f;
      if (!value(v) || !ParseFrameFile(v, f)) return a + " takes FRAME:FILE.png, frames from 1";
      (a == "--shot" ? o.shots : o.raws).push_back(f);
    } else if (a == "--free-memory") {
      if (!value(v) || !ParseUnsigned(v, 640 * 1024, n)) return "--free-memory takes a byte count up to 655360";
      o.free_memory = uint32_t(n);
    } else if (a == "--cpu") {
      if (!value(v) || !(o.cpu = pc::FindCpuModel(v))) return "--cpu: unknown model '" + v + "'";
    } else if (a == "--trace-passes") {
      if (!value(v) || !ParseUnsigned(v, 1000000000000ULL, n)) return "--trace-passes takes a pass count";
      o.trace_passes = n;
    } else {
      return "unknown option '" + a + "'";
    }
  }
  return "";
}
