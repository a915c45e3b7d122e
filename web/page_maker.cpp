#include "web/page_maker.h"

#include <emscripten.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/codepage865.h"
#include "assets/scroll_text_block.h"
#include "maker/credits_text.h"
#include "maker/intro_name.h"
#include "maker/load_made_intro.h"  // the source folder's file names, which the checkers' lines give the fields
#include "maker/made_files.h"
#include "maker/made_page.h"
#include "maker/picture_background.h"
#include "player/session/session.h"

// The page's side, in page_library.js.
extern "C" {
// The text of the page's made-intro element, in memory the caller frees.
char* PageMadeIntroData();
// The maker is ready: the made intro's name, the letters the font shows, and
// the scroll text and credits (UTF-8) of the made intro the page carries, empty
// for dotwave's own page (made 0).
void ShowMaker(const char* name, const char* letters, const char* scroll_text, const char* credits, int made);
}

namespace {

// The name a made intro has until the viewer gives it one.
constexpr char kFirstName[] = "MYINTRO";

struct PageMaker {
  // The parts as the fields last gave them, each checked; the name is always a
  // DOS name, the last one the viewer gave that is.
  MadeIntro made{kFirstName, std::nullopt, std::nullopt, std::nullopt};
  MadeChange change = MadeChange::kNone;
  // The blocks of the run under way, which its program image points into.
  MadeBlocks running;
  // What the page asked for last: a checker's line, or a saved file.
  std::string answer;
  std::vector<uint8_t> saved;
  std::string saved_name;
};

PageMaker& Maker() {
  static PageMaker maker;
  return maker;
}

// The file the page asked to save, which it now takes.
const char* Saved(std::vector<uint8_t> bytes, std::string name) {
  PageMaker& m = Maker();
  m.saved = std::move(bytes);
  m.saved_name = std::move(name);
  m.answer.clear();
  return m.answer.c_str();
}

const char* Refused(const std::exception& e) {
  Maker().answer = e.what();
  return Maker().answer.c_str();
}

// Takes a part the viewer changed: an empty error is the part taken, and the
// run starts again with it as change says (the latest change says).
const char* Answer(const std::string& error, MadeChange change) {
  PageMaker& m = Maker();
  m.answer = error;
  if (error.empty() && change != MadeChange::kNone) m.change = change;
  return m.answer.c_str();
}

// The fields' text for a made intro's parts, which their checkers take back to
// the same parts: the scroll text's characters as stored (capitals, and the
// underscore's cell shows an apostrophe), and each credits line ended.
std::string ScrollTextSource(const std::vector<uint8_t>& block) {
  std::string stored;
  for (uint8_t b : block) {
    uint8_t code = uint8_t(b - ScrambleOffset);
    if (code == 0) break;
    stored += code == kApostropheStoredAs ? '\'' : char(code);
  }
  return Cp865ToUtf8(stored);
}

std::string CreditsSource(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Cp865ToUtf8(line) + "\n";
  return text;
}

}  // namespace

void LoadPageMadeIntro() {
  char* data = PageMadeIntroData();
  std::string text = data;
  free(data);
  std::optional<MadeIntro> made = ReadMadeIntroData(text);
  PageMaker& m = Maker();
  if (made) m.made = std::move(*made);
  std::string scroll_text = m.made.scroll_text ? ScrollTextSource(*m.made.scroll_text) : "";
  std::string credits = m.made.credits ? CreditsSource(*m.made.credits) : "";
  ShowMaker(m.made.name.c_str(), FontShowsList().c_str(), scroll_text.c_str(), credits.c_str(), made.has_value());
}

MadeChange TakeMadeChange() {
  MadeChange change = Maker().change;
  Maker().change = MadeChange::kNone;
  return change;
}

bool MadeChangeWaiting() { return Maker().change != MadeChange::kNone; }

pc::ProgramImage ProgramImageForRun() {
  PageMaker& m = Maker();
  m.running = BlocksOf(m.made);
  return MadeProgramImage(m.running);
}

// The page script's calls: each part as the field holds it, an empty one standing
// for dotwave's own. Each returns the checker's line, or an empty text when the
// part is taken.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* MakerScrollText(const char* utf8) {
  std::string_view source = utf8;
  if (source.empty()) {
    Maker().made.scroll_text.reset();
    return Answer("", MadeChange::kPlay);
  }
  std::vector<uint8_t> block;
  std::string error = MakeScrollTextBlock(source, kScrollTextFile, block);
  if (error.empty()) Maker().made.scroll_text = std::move(block);
  return Answer(error, MadeChange::kPlay);
}

EMSCRIPTEN_KEEPALIVE const char* MakerCredits(const char* utf8) {
  std::string_view source = utf8;
  if (source.empty()) {
    Maker().made.credits.reset();
    return Answer("", MadeChange::kShowCredits);
  }
  std::vector<std::string> lines;
  std::string error = MakeCreditsLines(source, kCreditsFile, lines);
  if (error.empty()) Maker().made.credits = std::move(lines);
  return Answer(error, MadeChange::kShowCredits);
}

// size 0: no picture, dotwave's own.
EMSCRIPTEN_KEEPALIVE const char* MakerPicture(const uint8_t* png, size_t size) {
  if (size == 0) {
    Maker().made.background.reset();
    return Answer("", MadeChange::kPlay);
  }
  std::vector<uint8_t> block;
  std::string error = MakeBackgroundFromPicture({png, size}, kPictureFile, block);
  if (error.empty()) Maker().made.background = std::move(block);
  return Answer(error, MadeChange::kPlay);
}

// The intro's name as the viewer writes it, made a DOS name as a folder's name is.
EMSCRIPTEN_KEEPALIVE const char* MakerName(const char* utf8) {
  std::string name;
  std::string error = MakeIntroName(utf8, name);
  if (error.empty()) Maker().made.name = name;
  return Answer(error, MadeChange::kNone);
}

// The DOS name the made intro is saved under.
EMSCRIPTEN_KEEPALIVE const char* MakerDosName() { return Maker().made.name.c_str(); }

// Saving: NAME.html from the page's own markup, or NAME-dos.zip dated as given
// (the viewer's local time). Each returns an error line, or an empty text when
// MakerSavedBytes, MakerSavedSize and MakerSavedName hold the file.
EMSCRIPTEN_KEEPALIVE const char* MakerSavePage(const char* page, size_t size) {
  try {
    std::string made = MakeMadePage({page, size}, Maker().made);
    return Saved({made.begin(), made.end()}, MadePageName(Maker().made));
  } catch (const std::invalid_argument& e) {
    return Refused(e);
  }
}

EMSCRIPTEN_KEEPALIVE const char* MakerSaveZip(int year, int month, int day, int hour, int minute, int second) {
  try {
    ZipTime when{uint16_t(year), uint8_t(month), uint8_t(day), uint8_t(hour), uint8_t(minute), uint8_t(second)};
    return Saved(MadeDosZip(Maker().made, when), MadeZipName(Maker().made));
  } catch (const std::invalid_argument& e) {
    return Refused(e);
  }
}

EMSCRIPTEN_KEEPALIVE const uint8_t* MakerSavedBytes() { return Maker().saved.data(); }
EMSCRIPTEN_KEEPALIVE size_t MakerSavedSize() { return Maker().saved.size(); }
EMSCRIPTEN_KEEPALIVE const char* MakerSavedName() { return Maker().saved_name.c_str(); }

}  // extern "C"
