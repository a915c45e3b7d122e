// Makes a text of the DOS release from its template: the markers @NAME@ filled in
// from the places that hold each fact (the credits' settings, the licence, the
// built DOTWAVE.EXE, the emulated PC of the DOSBox runs, the exit codes of the
// machine services), and every line ended with CR LF, as DOS texts are. The
// release's own DOSBox configuration takes the emulated PC's settings whole.
//   make_release_texts TEMPLATE OUT DOTWAVE.EXE LICENSE DOSBOX_CONF
#include <stdint.h>

#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "assets/credits.h"
#include "effects/effects.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

namespace {

constexpr unsigned kPspBytes = 256;
constexpr unsigned kMzPageBytes = 512;
constexpr unsigned kBytesPerKilobyte = 1024;  // as DOS's MEM and CHKDSK count
constexpr size_t kReadmeColumns = 78;
constexpr int kCodeColumns = 5;
const std::string kCodeGap = "  ";
constexpr uint8_t kExitDone = 0;  // what DOS takes for success

struct ExitCode {
  unsigned code;
  std::string meaning;
};

const std::vector<ExitCode> kExitCodes = {
    {kExitDone, "A key ended it, as it should."},
    {MachineUnfitExitCode, std::string("The PC lacks an 80386 or a VGA. It wrote \"") + MachineNeededLine +
                               "\" and changed nothing."},
    {kRuntimeErrorOutOfMemory,
     "Too little free conventional memory for its two buffers. It wrote \"Runtime error 203 at SSSS:OOOO.\", "
     "SSSS:OOOO being where it asked for the memory, and changed nothing."},
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

unsigned Get16(const std::string& bytes, size_t at) { return uint8_t(bytes.at(at)) | uint8_t(bytes.at(at + 1)) << 8; }

// All the memory that DOS must give the program: its PSP, the load image, the
// extra paragraphs the header asks for, and the two blocks it takes at start-up.
unsigned MemoryNeeded(const std::string& exe) {
  if (exe.compare(0, 2, "MZ") != 0) throw std::runtime_error("DOTWAVE.EXE is no MZ executable");
  unsigned last_page = Get16(exe, 2), pages = Get16(exe, 4), header_paragraphs = Get16(exe, 8), extra = Get16(exe, 10);
  unsigned file_bytes = pages * kMzPageBytes - (last_page ? kMzPageBytes - last_page : 0);
  auto blocks = [](unsigned bytes) { return (bytes + kParagraphBytes - 1) / kParagraphBytes * kParagraphBytes; };
  return kPspBytes + file_bytes - header_paragraphs * kParagraphBytes + extra * kParagraphBytes +
         blocks(kScreenBytes) + blocks(kScrollBufferBytes);
}

std::string Match(const std::string& text, const std::string& pattern, const std::string& what) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) throw std::runtime_error("no " + what + " found");
  return m[1];
}

// 248736 as "248,736".
std::string WithThousands(unsigned n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The settings of a DOSBox configuration, its comments and blank lines left out.
std::string Settings(const std::string& conf) {
  std::istringstream lines(conf);
  std::string out;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') out += (out.empty() ? "" : "\n") + line;
  if (out.empty()) throw std::runtime_error("no settings in the DOSBox configuration");
  return out;
}

// The exit codes, one a paragraph: the code right-aligned, the meaning wrapped
// beside it.
std::string ExitCodeList() {
  std::string out;
  const std::string indent(kCodeColumns + kCodeGap.size(), ' ');
  for (const ExitCode& e : kExitCodes) {
    std::string code = std::to_string(e.code);
    std::string line = std::string(kCodeColumns - code.size(), ' ') + code + kCodeGap;
    std::istringstream words(e.meaning);
    bool first = true;
    for (std::string word; words >> word;) {
      if (!first && line.size() + 1 + word.size() > kReadmeColumns) {
        out += line + "\n";
        line = indent;
        first = true;
      }
      line += (first ? "" : " ") + word;
      first = false;
    }
    out += line + "\n";
  }
  out.pop_back();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: make_release_texts TEMPLATE OUT DOTWAVE.EXE LICENSE DOSBOX_CONF\n";
    return 2;
  }
  try {
    std::string text = Slurp(argv[1]);
    std::string license = Slurp(argv[4]);
    std::string dosbox_conf = Slurp(argv[5]);
    unsigned memory = MemoryNeeded(Slurp(argv[3]));
    const std::map<std::string, std::string> values = {
        {"GROUP", GROUP_NAME},
        {"CONTACT", CONTACT_EMAIL},
        {"YEAR", Match(license, "Copyright \\(c\\) ([0-9]{4}) ", "copyright year in the licence")},
        {"MEMORY_BYTES", WithThousands(memory)},
        {"MEMORY_KB", std::to_string((memory + kBytesPerKilobyte - 1) / kBytesPerKilobyte)},
        {"CYCLES", Match(dosbox_conf, "cycles=fixed ([0-9]+)", "fixed cycles in the DOSBox configuration")},
        {"MACHINE", Settings(dosbox_conf)},
        {"EXIT_CODES", ExitCodeList()},
    };
    std::string out;
    std::regex marker("@([A-Z_]+)@");
    size_t at = 0;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), marker); m != std::sregex_iterator(); ++m) {
      auto value = values.find((*m)[1]);
      if (value == values.end()) throw std::runtime_error("unknown marker " + m->str());
      out += text.substr(at, size_t(m->position()) - at) + value->second;
      at = size_t(m->position() + m->length());
    }
    out += text.substr(at);
    std::string dos;
    for (char c : out) {
      if (c == '\r') continue;
      if (c == '\n') dos += '\r';
      dos += c;
    }
    std::ofstream(argv[2], std::ios::binary) << dos;
  } catch (const std::exception& e) {
    std::cerr << "make_release_texts: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
