// The help, the manual page and docs/player.md, all made from the one option table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "player/window/keys.h"
#include "player/cli/command_line.h"
#include "player/cli/manual.h"
#include "player/cli/run_checks.h"
#include "tests/player_support.h"

namespace {

std::string ReadText(const std::string& path) {
  // A file that cannot be opened gives an empty string and no error, which is why tests check the
  // page for emptiness before they search it.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How troff spells a text in the manual page.
std::string InTroff(std::string text) {
  // Only hyphens change: --record becomes \-\-record. It is for searches in the page's source; the
  // text that groff renders has plain hyphens again.
  std::string out;
  for (char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// Text with every run of spaces and line breaks made one space, as a reader takes it.
std::string Flowed(const std::string& text) {
  // A blank is added only after a non-blank, so leading blanks vanish, while a run at the end
  // leaves one space. Tabs are kept as they are. Tests put both the page and the text they look
  // for through this, so that line wrapping and indents make no difference.
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\n';
    if (!blank) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  return out;
}

// A manual text as a reader of the page sees it: Markdown's escapes and code marks
// taken away, and every run of blanks one space.
std::string AsRead(const std::string& markdown) {
  std::string out;
  for (size_t i = 0; i < markdown.size(); ++i) {
    if (markdown[i] == '`') continue;
    // A backslash before punctuation is skipped and the next character is taken as it is: \_ gives
    // _, and two backslashes give one. An escaped code mark therefore stays, while a bare one was
    // dropped above. A backslash at the very end is kept. The cast is needed because ispunct is
    // undefined for negative values.
    if (markdown[i] == '\\' && i + 1 < markdown.size() && ispunct(static_cast<unsigned char>(markdown[i + 1]))) ++i;
    out += markdown[i];
  }
  return Flowed(out);
}

std::string WithoutCodeMarks(std::string text) {
  // remove only moves the kept characters forward and returns the new end; erase then cuts off the
  // rest.
  text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
  return text;
}

}  // namespace

TEST(Help, WrapsEveryTextWithNoWordLostOrJoined) {
  std::string help = Flowed(RunDotwave("--help").output);
  // Both sides are flowed, so a line broken in another place still matches, but a lost word or two
  // words run together do not. Each line of an option's help is searched for by itself.
  for (const OptionInfo& option : OptionTable())
    for (const std::string& line : Lines(option.help))
      EXPECT_NE(help.find(Flowed(line)), std::string::npos) << line;
  for (const std::string& line : ExitCodeLines()) EXPECT_NE(help.find(line), std::string::npos) << line;
  for (const Example& example : Examples()) {
    // Without arguments the command is the bare name and one space. Joining the empty string in
    // the usual way would leave two spaces, which flowed text never holds.
    std::string command = example.arguments.empty() ? "dotwave " : "dotwave " + example.arguments + " ";
    EXPECT_NE(help.find(command + Flowed(example.what)), std::string::npos) << example.arguments;
  }
}

TEST(Help, GroupsTheOptionsForWatchingRecordingAndTesting) {
  CommandResult help = RunDotwave("--help");
  ASSERT_EQ(help.code, 0);
  EXPECT_EQ(RunDotwave("-h").output, help.output);
  // Every option sits under the heading of its group, and the groups come in order.
  std::vector<size_t> headings;
  // The groups are listed in the order of their enum values, because option.group is used as an
  // index into headings below. The line break before and the colon after the title keep the search
  // from finding the same word inside a sentence.
  for (OptionGroup group : {OptionGroup::kWatching, OptionGroup::kRecording, OptionGroup::kTesting, OptionGroup::kOther})
    headings.push_back(help.output.find(std::string(1, '\n').append(GroupTitle(group)).append(":\n")));
  for (size_t i = 0; i < headings.size(); ++i) {
    ASSERT_NE(headings[i], std::string::npos) << i;
    if (i) {
      EXPECT_GT(headings[i], headings[i - 1]);
    }
  }
  for (const OptionInfo& option : OptionTable()) {
    // The two spaces look for the name where an entry is indented, not where another option's text
    // mentions it.
    size_t at = help.output.find("  " + option.names.back());
    ASSERT_NE(at, std::string::npos) << option.names[0];
    size_t group = size_t(option.group);
    EXPECT_GT(at, headings[group]) << option.names[0];
    // The last group has no heading after it, so its options are checked only against their own.
    if (group + 1 < headings.size()) {
      EXPECT_LT(at, headings[group + 1]) << option.names[0];
    }
  }
  // The limit counts bytes: a line of 80 passes and one of 81 does not.
  for (std::string line : Lines(help.output)) EXPECT_LE(line.size(), 80u) << line;
  // --record's three forms.
  for (const char* form : {"FILE.gif:", "FILE.png:", "FOLDER/:"})
    EXPECT_NE(help.output.find(form), std::string::npos) << form;
}

TEST(Help, TheManualPageHoldsEveryOptionAndRendersCleanly) {
  std::string page = ReadText(MAN_PAGE);
  ASSERT_FALSE(page.empty()) << MAN_PAGE;
  // The page is searched as troff source here, so the names need the escaped hyphens of InTroff.
  for (const OptionInfo& option : OptionTable())
    for (const std::string& name : option.names)
      EXPECT_NE(page.find(InTroff(name)), std::string::npos) << name;
  for (OptionGroup group : {OptionGroup::kWatching, OptionGroup::kRecording, OptionGroup::kTesting})
    EXPECT_NE(page.find(".SS " + std::string(GroupTitle(group))), std::string::npos);
  // groff warns of anything it cannot make sense of.
  CommandResult render = RunCommand("groff -man -Tutf8 -ww -z " + std::string(MAN_PAGE));
  // -ww turns on all of groff's warnings and -z holds back the formatted text, so a page without
  // faults prints nothing at all.
  EXPECT_EQ(render.code, 0);
  EXPECT_EQ(render.output, "");
  // -P-cbu passes -c, -b and -u to the terminal driver, which turn off colour escapes and the
  // overstriking for bold and underline. Otherwise control characters would stand between the
  // letters and break the search.
  CommandResult text = RunCommand("groff -man -Tascii -P-cbu " + std::string(MAN_PAGE));
  EXPECT_NE(text.output.find("--record FILE"), std::string::npos) << text.output;
}

TEST(Help, TheHelpAndTheManualPageNameThePlayersKeys) {
  std::string help = Flowed(RunDotwave("--help").output);
  // groff wraps lines and may widen the spaces in them to fill the width, so the rendered page has
  // to be flowed before whole sentences can be found in it.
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
    // The line break after the title keeps a section from matching a longer title that begins the
    // same way.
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
    // The arguments are split at blanks only, with no shell in between, so an example cannot hold
    // a quoted argument with a space in it.
    std::istringstream words(example.arguments);
    for (std::string word; words >> word;) args.push_back(word);
    // Both calls return an error text, empty when all is well. The options are checked for sense
    // only once they have been parsed.
    std::string error = ParseOptions(args, o);
    if (error.empty()) error = CheckOptions(o);
    EXPECT_EQ(error, "") << example.arguments;
    EXPECT_NE(page.find(InTroff("dotwave " + example.arguments)), std::string::npos) << example.arguments;
    // A recording is known by its file's ending, from the last dot on: a lossless recording to an
    // .mkv file becomes ".mkv lossless". Any other mode counts as a window. A recording example
    // must have a dot in its target, since substr throws when rfind finds none.
    kinds.push_back(ModeOf(o) == kRecordRun ? o.record.substr(o.record.rfind('.')) + (o.lossless ? " lossless" : "")
                                            : "window");
  }
  for (const char* kind : {"window", ".gif", ".mp4", ".mkv lossless"})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
}

TEST(Help, TheManualPageIsInstalledInSection6) {
  std::string prefix = testing::TempDir() + "/install-man";
  // The prefix is emptied first so that a page left by an earlier run cannot make the comparison
  // pass.
  RunCommand("rm -rf " + prefix);
  // An install also writes install_manifest.txt into the build folder, which the uninstall test
  // reads, so both tests wrap their install commands in OneInstallAtATime.
  CommandResult r = RunCommand(OneInstallAtATime(std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR + " --prefix " + prefix));
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(ReadText(prefix + "/share/man/man6/dotwave.6"), ReadText(MAN_PAGE));
}

TEST(Help, TheManualsUninstallRemovesEveryFileTheInstallWrote) {
  // The command the manual gives, for this build folder.
  std::string uninstall;
  for (const ManualNote& note : ManualNotes())
    for (const std::string& paragraph : note.paragraphs) {
      std::vector<std::string> parts = Split(paragraph, '`');
      // Splitting at the code marks leaves the code in the odd parts: "run `a` or `b`" gives a at
      // 1 and b at 3. If several begin with xargs, the last one is taken.
      for (size_t i = 1; i < parts.size(); i += 2)
        if (parts[i].rfind("xargs ", 0) == 0) uninstall = parts[i];
    }
  // This also catches a manual without such a command, as uninstall is then empty. It must come
  // before the replace, which throws when "build/" is not found.
  ASSERT_NE(uninstall.find("build/install_manifest.txt"), std::string::npos) << uninstall;
  // The manual's path is relative to the source folder. The six characters of "build/" give way to
  // the real build folder, so the command works from wherever the test runs.
  uninstall.replace(uninstall.find("build/"), 6, std::string(BUILD_DIR) + "/");
  std::string prefix = testing::TempDir() + "/uninstall";
  RunCommand("rm -rf " + prefix);
  std::string count = "find " + prefix + " -type f | wc -l";
  // Install, count, uninstall and count run as one wrapped command, because the uninstall relies
  // on the manifest of this very install. The install's own output is thrown away, so that the two
  // counts are the only lines left.
  CommandResult r = RunCommand(OneInstallAtATime(std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR +
                                                 " --prefix " + prefix + " >/dev/null && " + count + " && " +
                                                 uninstall + " && " + count));
  ASSERT_EQ(r.code, 0) << r.output;
  std::vector<std::string> counts = Lines(r.output);
  ASSERT_EQ(counts.size(), 2u) << r.output;
  // Without a lower limit here, an install that wrote nothing would pass the check for 0 files
  // afterwards. Only files are counted, so empty folders may remain.
  EXPECT_GE(std::stoi(counts[0]), 6) << "the program, its video module, the manual, the desktop entry, two icons";
  EXPECT_EQ(counts[1], "0") << RunCommand("find " + prefix + " -type f").output;
}

TEST(Help, TheDocsPlayerPageIsTheOneTheBuildMakes) {
  std::string made = ReadText(PLAYER_PAGE);
  ASSERT_FALSE(made.empty()) << PLAYER_PAGE;
  // The file that the build wrote must equal the page this program makes from its own tables, so a
  // page left over from older tables fails.
  EXPECT_EQ(made, MarkdownPage());
  // A change to the option table, the keys or the manual's notes changes the page:
  // the copy in docs/ must follow.
  EXPECT_TRUE(ReadText(std::string(SOURCE_DIR) + "/docs/player.md") == made)
      << "docs/player.md is not the page that the option table makes; write it with\n"
         "  cmake --build build --target update_docs\nand commit it";
}

TEST(Help, ThePlayerPageHoldsTheWholeManualAsAReaderSeesIt) {
  std::string page = MarkdownPage();
  // Both forms are needed: read for the words, and page for the headings, since flowing turns the
  // line breaks that mark a heading into spaces.
  std::string read = AsRead(page);
  for (const OptionInfo& option : OptionTable()) {
    // An entry is its names, then a space and the value if it takes one, then a colon and a space.
    EXPECT_NE(read.find(DisplayNames(option) + (option.value.empty() ? "" : " " + option.value) + ": "),
              std::string::npos)
        << option.names[0];
    for (const std::string& line : Lines(option.help)) EXPECT_NE(read.find(Flowed(line)), std::string::npos) << line;
  }
  for (const std::string& line : KeyLines()) EXPECT_NE(read.find(Flowed(line)), std::string::npos) << line;
  for (const std::string& line : ExitCodeLines()) EXPECT_NE(read.find(Flowed(line)), std::string::npos) << line;
  for (const auto& [file, what] : Files()) EXPECT_NE(read.find(file + ": " + Flowed(what)), std::string::npos) << file;
  for (const Example& example : Examples()) EXPECT_NE(read.find(Flowed(example.what)), std::string::npos) << example.what;
  for (const ManualNote& note : ManualNotes()) {
    EXPECT_NE(page.find("\n## " + note.title + "\n"), std::string::npos) << note.title;
    for (const std::string& paragraph : note.paragraphs)
      EXPECT_NE(read.find(Flowed(WithoutCodeMarks(paragraph))), std::string::npos) << paragraph;
  }
  // Its sections in the manual page's order, one heading each.
  size_t last = 0;
  // Each heading is searched with the line break before it, so it must start a line. As last
  // begins at 0 and the position must be greater, the page cannot open with a blank line followed
  // by the first heading.
  for (const char* heading : {"\n# dotwave(6)", "\n## Options\n", "\n### Watching\n", "\n### Recording\n",
                              "\n### Testing\n", "\n### Other\n", "\n## Keys\n", "\n## Exit status\n",
                              "\n## Files\n", "\n## Examples\n", "\n## See also\n"}) {
    size_t at = page.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    EXPECT_GT(at, last) << heading;
    // A second search from just past the first hit finds a heading that occurs twice.
    EXPECT_EQ(page.find(heading, at + 1), std::string::npos) << heading;
    last = at;
  }
}

TEST(Help, ThePlayerPagesTextStaysTextInMarkdown) {
  // A word as long as a line of the page, so that the next word starts the second
  // line.
  const std::string w(79, 'w');
  struct Case {
    // A list or heading mark counts only at the start of a line, so w fills the first line and
    // pushes it there. A row of - or = under text would turn that text into a heading. For a
    // number the escape goes before the dot or bracket, because Markdown has no escape for digits.
    std::string text, markdown;
  } cases[] = {
      {"a_b *c* [d] <e> \\", "a\\_b \\*c\\* \\[d\\] \\<e\\> \\\\"},
      {"`x_y *z*` and a_b", "`x_y *z*` and a\\_b"},
      {w + " - next", w + "\n\\- next"},
      {w + " + next", w + "\n\\+ next"},
      {w + " # next", w + "\n\\# next"},
      {w + " 12. next", w + "\n12\\. next"},
      {w + " 3) next", w + "\n3\\) next"},
      {w + " ---", w + "\n\\---"},
      {w + " ==", w + "\n\\=="},
      {w + " 1.", w + "\n1\\."},
      // Only what Markdown would read so: these stay as they are.
      {w + " --scale N", w + "\n--scale N"},
      {w + " 70.09 a second", w + "\n70.09 a second"},
      {w + " #beam", w + "\n#beam"},
      {"- first", "\\- first"},
  };
  // The zeros say that nothing stands before the text on its line and that later lines are not
  // indented.
  for (const Case& c : cases) EXPECT_EQ(MarkdownText(c.text, 0, 0), c.markdown) << c.text;
  // After what stands before it on its line, the first line starts nothing; a list
  // item's lines go on under it, and are kept alike.
  EXPECT_EQ(MarkdownText("- first", 2, 2), "- first");
  // With two columns already taken, 77 letters reach the same 79 as w above. The last argument is
  // the indent of the lines that follow, here four spaces, and a dash after that indent would
  // still start a list, so it is escaped too.
  const std::string item_word(77, 'w');
  EXPECT_EQ(MarkdownText(item_word + " - next", 2, 4), item_word + "\n    \\- next");
  // The escape reaches the finished page as well: the underscore of a file name in running text
  // has its backslash.
  EXPECT_NE(MarkdownPage().find("(frame\\_NNNNN.png)"), std::string::npos);
}

TEST(Help, TheManualPageHoldsTheManualsNotes) {
  std::string page = Flowed(RunCommand("groff -man -Tascii -P-cbu " + std::string(MAN_PAGE)).output);
  // The first 60 characters stand for each paragraph here, and a shorter one is taken whole. The
  // code marks are removed because the rendered page does not show them.
  for (const ManualNote& note : ManualNotes())
    for (const std::string& paragraph : note.paragraphs)
      EXPECT_NE(page.find(Flowed(WithoutCodeMarks(paragraph)).substr(0, 60)), std::string::npos) << paragraph;
}
