#include "release/release_texts.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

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

// The digits that follow the first prefix in text that digits follow: the
// licence's year, the configuration's cycles. (Plain searching, no <regex>: the
// web page carries this code, and <regex> and the streams would double its size.)
std::string NumberAfter(const std::string& text, const std::string& prefix, const std::string& what) {
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    size_t from = at + prefix.size(), end = text.find_first_not_of("0123456789", from);
    if (end == std::string::npos) end = text.size();
    if (end > from) return text.substr(from, end - from);
  }
  throw std::runtime_error("no " + what + " found");
}

// text split at each separator, empty pieces left out: a configuration's lines,
// a paragraph's words.
std::vector<std::string> Pieces(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find_first_of(separators, at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) pieces.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return pieces;
}

constexpr std::string_view kLineEnd = "\n";
constexpr std::string_view kSpaces = " \t\n\v\f\r";

// The settings of a DOSBox configuration, its comments and blank lines left out.
std::string Settings(const std::string& conf) {
  std::string out;
  for (const std::string& line : Pieces(conf, kLineEnd))
    if (line[0] != '#') out += (out.empty() ? "" : "\n") + line;
  if (out.empty()) throw std::runtime_error("no settings in the DOSBox configuration");
  return out;
}

// text's words in lines of at most kReadmeColumns: the first after first, the
// others after indent.
std::string Wrapped(const std::string& first, const std::string& indent, const std::string& text) {
  std::string out, line = first;
  bool line_empty = true;
  for (const std::string& word : Pieces(text, kSpaces)) {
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

std::string WithThousands(unsigned n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string FillReleaseText(const std::string& template_text, const ReleaseFacts& facts) {
  const unsigned memory = MemoryNeeded(facts.exe);
  const std::string year = NumberAfter(facts.license, "Copyright (c) ", "copyright year in the licence");
  std::string exe_entry = facts.name + ".EXE";
  exe_entry.resize(std::max(kFileListColumn, exe_entry.size() + 1), ' ');
  struct Value {
    std::string marker, text;
  };
  const Value values[] = {
      {"NAME", facts.name},
      {"TITLE", facts.made ? "a VGA intro made with dotwave" : "a VGA intro by " GROUP_NAME " (" + year + ")"},
      {"MADE", facts.made ? MadeParagraph(facts, year) : ""},
      {"EXE_ENTRY", exe_entry},
      {"GROUP", GROUP_NAME},
      {"CONTACT", CONTACT_EMAIL},
      {"YEAR", year},
      {"MEMORY_BYTES", WithThousands(memory)},
      {"MEMORY_KB", std::to_string((memory + kBytesPerKilobyte - 1) / kBytesPerKilobyte)},
      {"CYCLES", NumberAfter(facts.dosbox_conf, "cycles=fixed ", "fixed cycles in the DOSBox configuration")},
      {"MACHINE", Settings(facts.dosbox_conf)},
      {"EXIT_CODES", ExitCodeList()},
  };
  // Each marker, @ and capitals or underscores and @, in the order they stand.
  std::string out;
  size_t at = 0;
  for (size_t start = template_text.find('@'); start != std::string::npos; start = template_text.find('@', start)) {
    size_t name_end = template_text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_", start + 1);
    if (name_end == std::string::npos || name_end == start + 1 || template_text[name_end] != '@') {
      ++start;
      continue;
    }
    const std::string name = template_text.substr(start + 1, name_end - start - 1);
    const Value* value = std::find_if(std::begin(values), std::end(values), [&](const Value& v) { return v.marker == name; });
    if (value == std::end(values)) throw std::runtime_error("unknown marker @" + name + "@");
    size_t end = name_end + 1;
    out += template_text.substr(at, start - at) + value->text;
    at = end;
    // A marker alone on its line with nothing to say leaves no line.
    bool alone = (start == 0 || template_text[start - 1] == '\n') && end < template_text.size() &&
                 template_text[end] == '\n';
    if (alone && value->text.empty()) ++at;
    start = end;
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
