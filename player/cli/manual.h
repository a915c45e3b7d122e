// dotwave's manual, in two forms made from the same texts: the manual page in
// troff and docs/player.md in Markdown. Both are made from the command line's
// option table, keys, exit codes, files and examples (command_line.h), and from the
// manual's own notes below.
#pragma once
#include <stddef.h>

#include <string>
#include <vector>

// A part of the manual that the help leaves out: a title and its paragraphs, in
// which `code` marks a command, a name or a file.
struct ManualNote {
  std::string title;
  std::vector<std::string> paragraphs;
};
const std::vector<ManualNote>& ManualNotes();

// The manual page, in the man macros of troff.
std::string ManPage(const std::string& version);
// The same manual in Markdown, as docs/player.md holds it.
std::string MarkdownPage();
// A manual text in Markdown, wrapped as the help is (its first line continuing at
// first_column, the others after indent): `code` as it stands; elsewhere the
// characters of emphasis, links and HTML made literal, and no wrapped line starting
// what Markdown would take for a list item, a heading or a rule.
std::string MarkdownText(const std::string& text, size_t first_column, size_t indent);
