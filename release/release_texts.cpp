#include "release/release_texts.h"

#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "assets/credits.h"
#include "effects/effects.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"

namespace {

constexpr unsigned kBytesPerKilobyte = 1024;  // as DOS's MEM and CHKDSK count
constexpr size_t kReadmeColumns = 78;
constexpr int kCodeColumns = 5;
const std::string kCodeGap = "  ";
constexpr size_t kFileListColumn = 14;  // where the README's file list says what each file is
constexpr uint8_t kExitDone = 0;        // what DOS takes for success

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

unsigned Get16(std::span<const uint8_t> bytes, size_t at) {
  if (at + 1 >= bytes.size()) throw std::runtime_error("the program is too short for an MZ header");
  return bytes[at] | bytes[at + 1] << 8;
}

// All the memory that DOS must give the program: its PSP, the load image, the
// extra paragraphs the header asks for, and the two blocks it takes at start-up.
unsigned MemoryNeeded(std::span<const uint8_t> exe) {
  if (exe.size() < 2 || exe[0] != 'M' || exe[1] != 'Z') throw std::runtime_error("the program is no MZ executable");
  unsigned last_page = Get16(exe, 2), pages = Get16(exe, 4), header_paragraphs = Get16(exe, 8), extra = Get16(exe, 10);
  unsigned file_bytes = pages * kExePageBytes - (last_page ? kExePageBytes - last_page : 0);
  auto blocks = [](unsigned bytes) { return ParagraphsFor(bytes) * kParagraphBytes; };
  return kPspParagraphs * kParagraphBytes + file_bytes - header_paragraphs * kParagraphBytes + extra * kParagraphBytes +
         blocks(kScreenBytes) + blocks(kScrollBufferBytes);
}

std::string Match(const std::string& text, const std::string& pattern, const std::string& what) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) throw std::runtime_error("no " + what + " found");
  return m[1];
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

// text's words in lines of at most kReadmeColumns: the first after first, the
// others after indent.
std::string Wrapped(const std::string& first, const std::string& indent, const std::string& text) {
  std::string out, line = first;
  bool line_empty = true;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!line_empty && line.size() + 1 + word.size() > kReadmeColumns) {
      out += line + "\n";
      line = indent;
      line_empty = true;
    }
    line += (line_empty ? "" : " ") + word;
    line_empty = false;
  }
  return out + line;
}

// The exit codes, one a paragraph: the code right-aligned, the meaning wrapped
// beside it.
std::string ExitCodeList() {
  std::string out;
  const std::string indent(kCodeColumns + kCodeGap.size(), ' ');
  for (const ExitCode& e : kExitCodes) {
    std::string code = std::to_string(e.code);
    out += Wrapped(std::string(kCodeColumns - code.size(), ' ') + code + kCodeGap, indent, e.meaning) + "\n";
  }
  out.pop_back();
  return out;
}

// "scroll text", "scroll text and picture", "scroll text, credits and picture".
std::string Listed(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i)
    out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return out;
}

// What a made intro's README says of where it comes from, after its title: a
// paragraph of its own.
std::string MadeParagraph(const ReleaseFacts& facts, const std::string& year) {
  std::string text = facts.name;
  text += ".EXE was made with dotwave (its \"dotwave make\"): it is DOTWAVE, the VGA intro by " GROUP_NAME " (";
  text += year;
  text += "), with ";
  if (facts.own_parts.empty()) {
    text += "nothing changed";
  } else {
    text += "its own ";
    text += Listed(facts.own_parts);
  }
  text += ".";
  std::string paragraph(1, '\n');  // a blank line under the title
  paragraph += Wrapped("", "", text);
  return paragraph;
}

}  // namespace

std::string WithThousands(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string FillReleaseText(const std::string& template_text, const ReleaseFacts& facts) {
  const unsigned memory = MemoryNeeded(facts.exe);
  const std::string year = Match(facts.license, "Copyright \\(c\\) ([0-9]{4}) ", "copyright year in the licence");
  std::string exe_entry = facts.name + ".EXE";
  exe_entry.resize(std::max(kFileListColumn, exe_entry.size() + 1), ' ');
  const std::map<std::string, std::string> values = {
      {"NAME", facts.name},
      {"TITLE", facts.made ? "a VGA intro made with dotwave" : "a VGA intro by " GROUP_NAME " (" + year + ")"},
      {"MADE", facts.made ? MadeParagraph(facts, year) : ""},
      {"EXE_ENTRY", exe_entry},
      {"GROUP", GROUP_NAME},
      {"CONTACT", CONTACT_EMAIL},
      {"YEAR", year},
      {"MEMORY_BYTES", WithThousands(memory)},
      {"MEMORY_KB", std::to_string((memory + kBytesPerKilobyte - 1) / kBytesPerKilobyte)},
      {"CYCLES", Match(facts.dosbox_conf, "cycles=fixed ([0-9]+)", "fixed cycles in the DOSBox configuration")},
      {"MACHINE", Settings(facts.dosbox_conf)},
      {"EXIT_CODES", ExitCodeList()},
  };
  std::string out;
  const std::regex marker("@([A-Z_]+)@");
  size_t at = 0;
  for (auto m = std::sregex_iterator(template_text.begin(), template_text.end(), marker); m != std::sregex_iterator();
       ++m) {
    auto value = values.find((*m)[1]);
    if (value == values.end()) throw std::runtime_error("unknown marker " + m->str());
    size_t start = size_t(m->position()), end = start + size_t(m->length());
    out += template_text.substr(at, start - at) + value->second;
    at = end;
    // A marker alone on its line with nothing to say leaves no line.
    bool alone = (start == 0 || template_text[start - 1] == '\n') && end < template_text.size() &&
                 template_text[end] == '\n';
    if (alone && value->second.empty()) ++at;
  }
  out += template_text.substr(at);
  std::string dos;
  for (char c : out) {
    if (c == '\r') continue;
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}
