/*
 * Builds the manual twice from the same data, once as a troff page and once as Markdown, and
 * returns each as one string. ManPage and MarkdownPage walk the option table, the description,
 * keys, exit codes, files, examples and the notes kept here, in nearly the same order. They differ
 * in markup and escaping: prose goes through Troff for one and MarkdownText for the other, and in
 * both a pair of backticks marks code. Escaping happens as a text joins the page, so the shared
 * data stays free of either format's escapes, and text must not be escaped beforehand.
 */
#include "player/cli/manual.h"

#include <ctype.h>
#include <string.h>

#include "player/cli/command_line.h"

namespace {

// The pages beside docs/player.md, for the manual's SEE ALSO.
struct DocPage {
  // Relative to docs/: ManPage puts "docs/" before it, while MarkdownPage links to it as it is,
  // since that page lies in the same folder.
  const char* file;
  // The link's text in MarkdownPage, put between the brackets unescaped, so it has to be free of
  // characters that Markdown treats specially.
  const char* title;
};
constexpr DocPage kDocPages[] = {
    {"recording.md", "recording"},         {"beam-view.md", "the beam view"},
    {"web-page.md", "the web page"},       {"dos-release.md", "the DOS release"},
    {"making-an-intro.md", "making an intro"}, {"performance.md", "performance"},
    {"developers.md", "the developers' guide"},
};

// Text for troff: its escape character and minus signs made literal.
std::string TroffEscaped(const std::string& text) {
  std::string out;
  // One pass over the input, so a backslash added for one character is never escaped again: "-h"
  // becomes "\-h", and a backslash followed by n becomes "\en". Replacing the minus signs first
  // and the backslashes second would spoil the "\-" just made.
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  return out;
}

// A manual text for troff: `code` in bold and never hyphenated, and no line that
// troff would take for a request.
std::string Troff(const std::string& text) {
  // Parts at odd indexes stood between backticks: "a `b` c" gives "a ", "b", " c", and only part 1
  // is code. The count holds only if Split keeps empty parts, as a text that begins with a
  // backtick needs an empty part 0.
  std::vector<std::string> parts = Split(text, '`');
  std::string out;
  // The font changes and the "\%" that stops hyphenation are added around the escaped part;
  // escaping afterwards would print them as text.
  for (size_t i = 0; i < parts.size(); ++i)
    out += i % 2 ? "\\fB\\%" + TroffEscaped(parts[i]) + "\\fR" : TroffEscaped(parts[i]);
  // "\&" prints nothing but keeps the dot or quote from being first on its line. Only the start of
  // the whole text is checked, so a text with line breaks must be split first, as ManPage does
  // with the option help.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// A manual text for Markdown: `code` as it stands, and in the rest the characters
// that Markdown would take for emphasis, a link or HTML made literal.
std::string Markdown(const std::string& text) {
  std::vector<std::string> parts = Split(text, '`');
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Inside a code span Markdown shows a backslash as a backslash, so escaping here would change
    // what the reader sees.
    if (i % 2) {
      out += "`" + parts[i] + "`";
      continue;
    }
    for (char c : parts[i]) {
      // Needed only outside code: a_b becomes a\_b. Markers that matter just at the start of a
      // line, such as "-" or "1.", are left to MarkdownText, which knows where the lines begin.
      if (strchr("\\*_[]<>", c)) out += '\\';
      out += c;
    }
  }
  return out;
}

}  // namespace

// Escapes, then wraps, then looks at each finished line, in that order: wrapping counts the
// backslashes already added, and only after it is known which words begin a line. A dash in
// mid-sentence is harmless until the wrap moves it to a line's start, where it would open a list.
// The backslash added then makes that line one character longer than Wrap left it.
std::string MarkdownText(const std::string& text, size_t first_column, size_t indent) {
  std::vector<std::string> lines = Split(Wrap(Markdown(text), first_column, indent), '\n');
  std::string out;
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string line = lines[n];
    // Later lines carry the indent from Wrap and are judged by what follows it; the first has
    // none, as the caller has written what precedes it. A later line shorter than the indent would
    // make substr throw.
    size_t at = n == 0 ? 0 : indent;
    std::string rest = line.substr(at);
    // Digits at the line's start may be an ordered list's number, as in "70. " or "70) ". If the
    // line is all digits, the index passed to marks is past the end and it returns false.
    size_t digits = 0;
    while (digits < rest.size() && isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    // A marker counts when a space or the line's end follows it.
    auto marks = [&](size_t i, const char* markers) {
      return i < rest.size() && strchr(markers, rest[i]) && (i + 1 == rest.size() || rest[i + 1] == ' ');
    };
    // A line of nothing but "-" or "=" would turn the paragraph line above it into a heading, or
    // draw a rule. marks misses "---", because its first dash is followed by another dash and not
    // by a space.
    bool rule = !rest.empty() && rest.find_first_not_of(rest[0] == '-' ? "-" : "=") == std::string::npos;
    // With first_column above 0 the first line continues something already written, so it does not
    // start a line of the page.
    bool starts_line = n > 0 || first_column == 0;
    // "*" and ">" are not in this list because Markdown() has already escaped them. For a number
    // the backslash goes before the dot or bracket, as Markdown does not take one before a digit
    // as an escape: with indent 2, "  70. x" has at 2 and digits 2, so it is inserted at index 4
    // and gives "  70\. x".
    if (starts_line && (marks(0, "-+#=|") || rule)) line.insert(at, 1, '\\');
    else if (starts_line && digits > 0 && marks(digits, ".)")) line.insert(at + digits, 1, '\\');
    // Line breaks go between lines only; callers add the one that ends the text.
    if (n > 0) out += '\n';
    out += line;
  }
  return out;
}

namespace {

// A list item of the Markdown page, its lines after the first indented under it.
std::string MarkdownItem(const std::string& text, size_t depth = 0) {
  // The column where the item's text starts, two past its dash. Depth 0 gives "- " with text at
  // column 2; depth 1 gives "  - " with text at column 4, which Markdown nests under the item
  // before it.
  const size_t indent = 2 * (depth + 1);
  return std::string(indent - 2, ' ') + "- " + MarkdownText(text, indent, indent) + "\n";
}

}  // namespace

const std::vector<ManualNote>& ManualNotes() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The order here is the order of the sections in both pages. Backticks in a paragraph
  // must come in pairs, or the code and prose after the odd one change places.
  static const std::vector<ManualNote> notes = {
      {"The window",
       {"The window shows the simulated PC's text screen as a PC would, before the intro's picture and after it: "
        "a PC that cannot run the intro gets its one line in the window too, the terminal still gets the text "
        "screen, and the player ends with the intro's exit code. Its letters are `console-setup-linux`'s "
        "`Uni2-VGA16` console font, 8x16, each of code page 865's 256 codes the glyph that the font's Unicode "
        "table gives its character (the build embeds it with `make_console_font`). The text screen is drawn at "
        "the window's size with an area filter, each pixel the mean of the text pixels it covers: in a window "
        "smaller than the text screen's 640x400, down to the smallest, every stroke of every letter still "
        "shows (the pixel under each centre dropped whole rows, and \"are\" read \"arc\"), and at "
        "whole-number sizes each text pixel is a sharp block.",
        "F12 saves the picture as the window shows it, the text screen too while it is shown, at 4:3 and 640x480 "
        "or more, where desktop users look for pictures: the pictures folder that the desktop names "
        "(`XDG_PICTURES_DIR` in `~/.config/user-dirs.dirs`, as xdg-user-dirs writes it), else the home folder, "
        "or `--screenshot-dir`; not the folder the player was started in, which from a desktop menu is `/`. For "
        "four seconds the window says what was saved where, or why not, as standard error does: in its title "
        "(\"dotwave: screenshot /home/you/Pictures/dotwave-0001.png (640x480)\") and, for fullscreen and "
        "desktops that hide titles, in one line of light letters on a dark band over the bottom of the window, "
        "in the beam view and over the credits too, a long path shortened from its left to keep the file name. "
        "The band is the window's only: screenshots and recordings never show it. With whole-number scaling (`--integer-scale`) each of the intro's pixels is the same "
        "square of screen pixels, the picture at 16:10, as large as fits; `--integer-scale 4:3` scales width "
        "and height by whole numbers of their own, as many lines a pixel as fit and the columns nearest to 4:3 "
        "(on a 1920x1080 screen 4 by 5, the picture 1280x1000; on 1600x1200 5 by 6, exactly 4:3), as DOS "
        "source ports offer. F10 goes from off to 16:10, to 4:3 and off again. The beam view at either keeps "
        "its own square pixels, a whole number of the screen's when it fits (on a 2400x1000 screen, twice). The window is never smaller than the "
        "picture at scale 1, 320x240. Paused, the window's title says where it stands (\"paused in frame 146 at "
        "line 10, dot 0\"); the intro never sees the player's own keys.",
        "Fullscreen covers the display with or without a window manager (with none, the player places the "
        "window over the display itself) and hides the pointer. A `--scale` too large for the display opens "
        "the largest 4:3 window that fits, and says so; `--pacing smooth` on a display that reports no refresh "
        "rate (or one far from 70 Hz) says in one line that it paces exactly instead.",
        "With a graphics card the picture is scaled by whole numbers and then filtered to the window, sharp at "
        "any size; with none (or one that the processor emulates, as Mesa's llvmpipe does) the player writes "
        "the 4:3 picture straight into the window's surface. A machine with no DRI render node (nor NVIDIA's "
        "device) has no card to render on, and the player makes no OpenGL renderer there, not even one to "
        "find that out.",
        "With no display the player says how to record instead, and ends with 1 at once: a `DISPLAY` with no X "
        "server behind it, or one of SDL's drivers that draw nowhere (`offscreen`, `dummy`), is no display."}},
      {"Values and checks",
       {"Every value is checked before the run against what a run can reach (the simulated PC ends a headless "
        "run or a recording after an hour, so keys, frames and the end of a recording come by 3599 s), options "
        "that cannot go together are refused, and every output is tried before the run. With the key at frame "
        "N a run shows frames 1 to N-1, and with the key at a moment the frames before the one on the screen "
        "then. A processor too slow for the intro skips frames (`--cpu dosbox-200`): a frame asked for that the "
        "run did not show, skipped or past its end, is an error.",
        "An option that takes one value may be given once: `--record a.gif --record b.gif` is refused, as is a "
        "recording that would hold no frame or whose key comes before its start; `--shot` and `--raw` may be "
        "given for as many frames as wanted."}},
      {"Installing and uninstalling",
       {"In the sources, `cmake --install build --prefix ~/.local` installs `dotwave` in `bin/`, its video "
        "encoder `dotwave-video.so` in `lib/dotwave/` (a module the program loads only to record a video, so "
        "that watching loads none of libav's libraries), this manual in `share/man/man6/`, the desktop entry "
        "in `share/applications/` and the icon (made by `make_assets` from the background scene and the "
        "font's D) at 32x32 and 256x256 in `share/icons/hicolor/`; the window shows the same icon.",
        "Each install lists the files it wrote in `build/install_manifest.txt`, and "
        "`xargs -d '\\n' rm -f -- < build/install_manifest.txt` removes those of the last one again (the "
        "folders stay)."}},
  };
  return notes;
}

// Requests count only at the start of a line, so each piece added to the page ends its own line.
// The version goes unescaped into a quoted argument of .TH and must hold no double quote.
std::string ManPage(const std::string& version) {
  std::string page = ".TH DOTWAVE 6 \"\" \"dotwave " + version + "\" \"Games\"\n";
  // The form "name \- description" on one line is what whatis and apropos read.
  page += ".SH NAME\ndotwave \\- a VGA demo intro on a simulated PC\n";
  page += ".SH SYNOPSIS\n";
  // Troff joins ".B dotwave" and the line after it into one output line, so ".br" is needed before
  // each usage line but the first to keep them apart.
  for (size_t i = 0; i < UsageLines().size(); ++i)
    page += (i ? ".br\n" : "") + std::string(".B dotwave\n") + Troff(UsageLines()[i]) + "\n";
  page += ".SH DESCRIPTION\n";
  for (const std::string& line : Description()) page += Troff(line) + "\n.PP\n";
  page += ".SH OPTIONS\n";
  // Going through the whole table once per group gathers the options by group and keeps the
  // table's order within each. An option whose group is missing from kOptionGroups would appear in
  // neither page, as MarkdownPage loops the same way.
  for (OptionGroup group : kOptionGroups) {
    page += ".SS " + std::string(GroupTitle(group)) + "\n";
    for (const OptionInfo& option : OptionTable()) {
      if (option.group != group) continue;
      // .TP takes the next input line as the tag and what follows as its indented body, so names
      // and value must stay on one line, and the line break is added only after both.
      page += ".TP\n\\fB" + Troff(DisplayNames(option)) + "\\fR";
      if (!option.value.empty()) page += " \\fI" + Troff(option.value) + "\\fR";
      page += "\n";
      // Split before escaping, so that Troff sees the start of every line; "a\nb" becomes "a",
      // ".br", "b", which keeps the break that filling would remove.
      std::vector<std::string> lines = Split(option.help, '\n');
      for (size_t i = 0; i < lines.size(); ++i) page += (i ? ".br\n" : "") + Troff(lines[i]) + "\n";
    }
  }
  // Keys are named whole: no word of their lines is hyphenated.
  page += ".SH KEYS\n.nh\n";
  // Without .br troff would fill the key lines into one paragraph.
  for (const std::string& line : KeyLines()) page += Troff(line) + "\n.br\n";
  // Turns hyphenation back on; the .nh above would otherwise last through the remaining sections.
  page += ".hy\n";
  page += ".SH EXIT STATUS\n";
  for (const std::string& line : ExitCodeLines()) page += Troff(line) + "\n.br\n";
  page += ".SH FILES\n";
  for (const auto& [file, what] : Files()) page += ".TP\n\\fI" + Troff(file) + "\\fR\n" + Troff(what) + "\n";
  page += ".SH EXAMPLES\n";
  for (const Example& example : Examples())
    page += ".TP\n\\fBdotwave " + Troff(example.arguments) + "\\fR\n" + Troff(example.what) + "\n";
  for (const ManualNote& note : ManualNotes()) {
    std::string title;
    // The cast matters because toupper is undefined for a negative char. Titles enter both pages
    // unescaped, so they must be plain words.
    for (char c : note.title) title += char(toupper(static_cast<unsigned char>(c)));
    page += ".SH " + title + "\n";
    for (size_t i = 0; i < note.paragraphs.size(); ++i) page += (i ? ".PP\n" : "") + Troff(note.paragraphs[i]) + "\n";
  }
  std::string pages;
  // The backticks are put in here and the whole sentence passes through Troff once below, which
  // makes each path bold, like other code.
  for (const DocPage& doc : kDocPages) pages += std::string(pages.empty() ? "" : ", ") + "`docs/" + doc.file + "`";
  page += ".SH SEE ALSO\n.BR dosbox (1),\n.BR ffmpeg (1)\n.PP\n" +
          Troff("`DOTWAVE.EXE`, the real DOS program built from the same sources (`./run-dos.sh`, "
                "`./release-dos.sh`); beside the sources, this manual as `docs/player.md` and " + pages + ".") +
          "\n";
  return page;
}

std::string MarkdownPage() {
  std::string page =
      "<!-- Made by make_man_page from the player's option table (player/cli/command_line.cpp) and the "
      "manual's notes (player/cli/manual.cpp), as the manual page is: edit those, not this page. -->\n\n";
  page += "# dotwave(6): the player\n\n";
  page += "dotwave, a VGA demo intro on a simulated PC.\n\n";
  // Four spaces make a code block, where nothing needs escaping; the blank lines before and after
  // set it off from the text.
  for (const std::string& line : UsageLines()) page += "    dotwave " + line + "\n";
  page += "\n";
  for (const std::string& line : Description()) page += MarkdownText(line, 0, 0) + "\n\n";
  page += "## Options\n";
  for (OptionGroup group : kOptionGroups) {
    page.append("\n### ").append(GroupTitle(group)).append("\n\n");
    for (const OptionInfo& option : OptionTable()) {
      if (option.group != group) continue;
      // lines[0] is read below without a check, so Split must return at least one part even for an
      // empty help text.
      std::vector<std::string> lines = Split(option.help, '\n');
      const std::string names = DisplayNames(option) + (option.value.empty() ? "" : " " + option.value);
      // The first help line shares the item with the names, and each further line becomes an item
      // nested one level below it.
      page += MarkdownItem("`" + names + "`: " + lines[0]);
      for (size_t i = 1; i < lines.size(); ++i) page += MarkdownItem(lines[i], 1);
    }
  }
  page += "\n## Keys\n\n";
  for (const std::string& line : KeyLines()) page += MarkdownItem(line);
  page += "\n## Exit status\n\n";
  for (const std::string& line : ExitCodeLines()) page += MarkdownItem(line);
  page += "\n## Files\n\n";
  for (const auto& [file, what] : Files()) page += MarkdownItem("`" + file + "`: " + what);
  page += "\n## Examples\n\n";
  for (const Example& example : Examples()) {
    // Empty arguments give plain "dotwave", with no space left at the end of the code span.
    std::string command = "dotwave" + (example.arguments.empty() ? "" : " " + example.arguments);
    page += MarkdownItem("`" + command + "`: " + example.what);
  }
  for (const ManualNote& note : ManualNotes()) {
    page += "\n## " + note.title + "\n";
    for (const std::string& paragraph : note.paragraphs) page.append("\n").append(MarkdownText(paragraph, 0, 0)).append("\n");
  }
  page += "\n## See also\n\n";
  page += MarkdownItem("dosbox(1), ffmpeg(1)");
  page += MarkdownItem("`DOTWAVE.EXE`, the real DOS program built from the same sources (`./run-dos.sh`, "
                       "`./release-dos.sh`)");
  std::string links;
  for (const DocPage& doc : kDocPages)
    links += std::string(links.empty() ? "" : ", ") + "[" + doc.title + "](" + doc.file + ")";
  // The links as they stand: Markdown() would make their brackets literal.
  page += "- " + Wrap("The other pages: " + links, 2, 2) + "\n";
  return page;
}
