// The help and the manual page, both made from the one option table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "player/window/keys.h"
#include "player/cli/command_line.h"
#include "player/cli/run_checks.h"
#include "tests/player_support.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How troff spells a text in the manual page.
std::string InTroff(std::string text) {
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// Text with every run of spaces and line breaks made one space, as a reader takes it.
std::string Flowed(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n';
    if (!blank) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  return out;
}

}  // namespace

TEST(Help, WrapsEveryTextWithNoWordLostOrJoined) {
  std::string help = Flowed(RunDotwave("--help").output);
  for (const OptionInfo& option : OptionTable())
    for (const std::string& line : Lines(option.help))
      EXPECT_NE(help.find(Flowed(line)), std::string::npos) << line;
  for (const std::string& line : ExitCodeLines()) EXPECT_NE(help.find(line), std::string::npos) << line;
}

TEST(Help, GroupsTheOptionsForWatchingRecordingAndTesting) {
  CommandResult help = RunDotwave("--help");
  ASSERT_EQ(help.code, 0);
  EXPECT_EQ(RunDotwave("-h").output, help.output);
  // Every option sits under the heading of its group, and the groups come in order.
  std::vector<size_t> headings;
  for (OptionGroup group : {OptionGroup::kWatching, OptionGroup::kRecording, OptionGroup::kTesting, OptionGroup::kOther})
    headings.push_back(help.output.find(std::string(1, '\n').append(GroupTitle(group)).append(":\n")));
  for (size_t i = 0; i < headings.size(); ++i) {
    ASSERT_NE(headings[i], std::string::npos) << i;
    if (i) {
      EXPECT_GT(headings[i], headings[i - 1]);
    }
  }
  for (const OptionInfo& option : OptionTable()) {
    size_t at = help.output.find("  " + option.names.back());
    ASSERT_NE(at, std::string::npos) << option.names[0];
    size_t group = size_t(option.group);
    EXPECT_GT(at, headings[group]) << option.names[0];
    if (group + 1 < headings.size()) {
      EXPECT_LT(at, headings[group + 1]) << option.names[0];
    }
  }
  for (std::string line : Lines(help.output)) EXPECT_LE(line.size(), 80u) << line;
  // --record's three forms.
  for (const char* form : {"FILE.gif:", "FILE.png:", "FOLDER/:"})
    EXPECT_NE(help.output.find(form), std::string::npos) << form;
}

TEST(Help, TheManualPageHoldsEveryOptionAndRendersCleanly) {
  std::string page = ReadText(MAN_PAGE);
  ASSERT_FALSE(page.empty()) << MAN_PAGE;
  for (const OptionInfo& option : OptionTable())
    for (const std::string& name : option.names)
      EXPECT_NE(page.find(InTroff(name)), std::string::npos) << name;
  for (OptionGroup group : {OptionGroup::kWatching, OptionGroup::kRecording, OptionGroup::kTesting})
    EXPECT_NE(page.find(".SS " + std::string(GroupTitle(group))), std::string::npos);
  // groff warns of anything it cannot make sense of.
  CommandResult render = RunCommand("groff -man -Tutf8 -ww -z " + std::string(MAN_PAGE));
  EXPECT_EQ(render.code, 0);
  EXPECT_EQ(render.output, "");
  CommandResult text = RunCommand("groff -man -Tascii -P-cbu " + std::string(MAN_PAGE));
  EXPECT_NE(text.output.find("--record FILE"), std::string::npos) << text.output;
}

TEST(Help, TheHelpAndTheManualPageNameThePlayersKeys) {
  std::string help = Flowed(RunDotwave("--help").output);
  std::string page = Flowed(RunCommand("groff -man -Tascii -P-cbu " + std::string(MAN_PAGE)).output);
  for (const std::string& line : PlayerKeyLines()) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
  for (const char* text : {"Any other key goes to the intro and ends it", "Shift, Ctrl, Alt, the lock keys, Super"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

TEST(Help, TheManualPageHasItsSectionsInOrderAndExamplesThatRun) {
  std::string page = ReadText(MAN_PAGE);
  size_t last = 0;
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS", ".SH KEYS",
                              ".SH EXIT STATUS", ".SH FILES", ".SH EXAMPLES", ".SH SEE ALSO"}) {
    size_t at = page.find(std::string(section) + "\n");
    ASSERT_NE(at, std::string::npos) << section;
    EXPECT_GE(at, last) << section;
    last = at;
  }
  for (const char* file : {"dotwave\\-NNNN.png", "share/applications/dotwave.desktop"})
    EXPECT_NE(page.find(file), std::string::npos) << file;
  // Each example is a command line that dotwave takes, and the manual shows it.
  std::vector<std::string> kinds;
  for (const Example& example : Examples()) {
    Options o;
    std::vector<std::string> args;
    std::istringstream words(example.arguments);
    for (std::string word; words >> word;) args.push_back(word);
    std::string error = ParseOptions(args, o);
    if (error.empty()) error = CheckOptions(o);
    EXPECT_EQ(error, "") << example.arguments;
    EXPECT_NE(page.find(InTroff("dotwave " + example.arguments)), std::string::npos) << example.arguments;
    kinds.push_back(ModeOf(o) == kRecordRun ? o.record.substr(o.record.rfind('.')) + (o.lossless ? " lossless" : "")
                                            : "window");
  }
  for (const char* kind : {"window", ".gif", ".mp4", ".mkv lossless"})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
}

TEST(Help, TheManualPageIsInstalledInSection6) {
  std::string prefix = testing::TempDir() + "/install-man";
  RunCommand("rm -rf " + prefix);
  CommandResult r = RunCommand(std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR + " --prefix " + prefix);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(ReadText(prefix + "/share/man/man6/dotwave.6"), ReadText(MAN_PAGE));
}
