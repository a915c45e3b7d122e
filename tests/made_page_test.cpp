// NAME.html: the made intro goes into its element of the page and comes back from
// it whole, the rest of the page stays as it was, and data that is no made intro
// is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "maker/dotwave_page.h"
#include "maker/made_page.h"
#include "tests/test_support.h"

namespace {

const std::string kEmptyElement = std::string(kMadeIntroElementStart) + std::string(kMadeIntroElementEnd);
// A page's head as the shell has it: what the page says of itself, and its link
// preview's picture.
std::string Head(const std::string& title, const std::string& description, const std::string& image) {
  return "<!doctype html>\n<html><head><title>" + title + "</title>\n<meta name=\"description\" content=\"" +
         description + "\">\n<meta property=\"og:title\" content=\"" + title +
         "\">\n<meta property=\"og:description\" content=\"" + description +
         "\">\n<meta property=\"og:image\" content=\"" + image + "\">\n";
}
// A made intro's page says what it is, and names the preview dotwave make writes beside it.
std::string MadeHead(const std::string& name) {
  return Head(name + ", made with dotwave",
              name + ": a VGA demo intro for DOS made with dotwave, playing on a simulated PC in your browser.",
              name + "-preview.png");
}
// A page as the shell has it: markup around the element and other scripts after it.
const std::string kBefore = Head("dotwave", "An intro.", "https://example.org/dotwave/dotwave-preview.png");
const std::string kAfter = "\n</head><body><script>var a = '</scr' + 'ipt>';</script>\n</body></html>\n";
const std::string kPage = kBefore + kEmptyElement + kAfter;

std::vector<uint8_t> ScrollBlock(const std::string& text) {
  std::vector<uint8_t> block(kScrollTextBytes, ScrambleOffset);
  for (size_t i = 0; i < text.size(); ++i) block[i] = uint8_t(uint8_t(text[i]) + ScrambleOffset);
  return block;
}

// A background block with every byte value in it, so that no byte is lost on the way.
std::vector<uint8_t> EveryByteBackground() {
  std::vector<uint8_t> block(kBackgroundBytes);
  for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(i * 7 + i / 256);
  return block;
}

MadeIntro Named(const std::string& name) {
  MadeIntro made;
  made.name = name;
  return made;
}

std::string DataOf(const std::string& page) {
  size_t start = page.find(kMadeIntroElementStart);
  EXPECT_NE(start, std::string::npos);
  start += kMadeIntroElementStart.size();
  return page.substr(start, page.find(kMadeIntroElementEnd, start) - start);
}

void ExpectSame(const MadeIntro& got, const MadeIntro& want) {
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.scroll_text, want.scroll_text);
  EXPECT_EQ(got.background, want.background);
  EXPECT_EQ(got.credits, want.credits);
}

TEST(MadePage, TheMadeIntroComesBackWholeAndTheRestOfThePageStays) {
  MadeIntro all{"PARTY94", ScrollBlock("HELLO, WORLD! \x92\x9D\x8F"), EveryByteBackground(),
                std::vector<std::string>{"Gr\x9B" "nn", "", "~ at the end"}};
  // Names of one, two and three bytes past a base64 group; credits present but
  // empty, or one empty line, are not the same; a scroll text that fills the block.
  std::string longest(kScrollTextBytes - 1, 'A');  // one end marker after it
  const std::vector<MadeIntro> cases = {
      all,
      {"A", std::nullopt, std::nullopt, std::nullopt},
      {"AB", std::nullopt, std::nullopt, std::vector<std::string>{}},
      {"ABC", std::nullopt, std::nullopt, std::vector<std::string>{""}},
      {"LONGEST", ScrollBlock(longest), std::nullopt, std::nullopt},
  };
  for (const MadeIntro& made : cases) {
    SCOPED_TRACE(made.name);
    std::string page = MakeMadePage(kPage, made);
    std::string data = DataOf(page);
    EXPECT_EQ(page, MadeHead(made.name) + std::string(kMadeIntroElementStart) + data +
                        std::string(kMadeIntroElementEnd) + kAfter);
    std::optional<MadeIntro> back = ReadMadeIntroData(data);
    ASSERT_TRUE(back);
    ExpectSame(*back, made);
  }
}

TEST(MadePage, AMadePageMakesAnotherWithTheNewIntroOnly) {
  MadeIntro first{"FIRST", ScrollBlock("ONE"), EveryByteBackground(), std::vector<std::string>{"one"}};
  MadeIntro second{"SECOND", std::nullopt, std::nullopt, std::vector<std::string>{"two"}};
  std::string again = MakeMadePage(MakeMadePage(kPage, first), second);
  EXPECT_EQ(again, MakeMadePage(kPage, second));
  ExpectSame(*ReadMadeIntroData(DataOf(again)), second);
}

TEST(MadePage, DotwavesOwnPageHasNoMadeIntro) {
  EXPECT_FALSE(ReadMadeIntroData(""));
  EXPECT_THROW(MakeMadePage("<html><body>no element</body></html>", Named("X")), std::invalid_argument);
  EXPECT_THROW(MakeMadePage(kBefore + std::string(kMadeIntroElementStart), Named("X")), std::invalid_argument);
  // A page without the tags that say what it is.
  EXPECT_THROW(MakeMadePage(kPage.substr(kPage.find("<meta")), Named("X")), std::invalid_argument);
}

TEST(MadePage, DataThatIsNoMadeIntroIsRefused) {
  MadeIntro made{"PARTY", ScrollBlock("HI"), EveryByteBackground(), std::vector<std::string>{"a", "b"}};
  std::string data = DataOf(MakeMadePage(kPage, made));
  std::string other_letter = data;
  other_letter[10] = '*';
  std::string other_magic = data;
  other_magic[0] = other_magic[0] == 'Z' ? 'Y' : 'Z';
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cut inside a base64 group", data.substr(0, data.size() - 1)},
      {"cut inside a part", data.substr(0, data.size() / 2 / 4 * 4)},
      {"a letter that is not base64", other_letter},
      {"padding in the middle", "AA==" + data},
      {"another magic", other_magic},
      {"the magic alone, no name", DataOf(MakeMadePage(kPage, Named("X"))).substr(0, 28)},
  };
  for (const auto& [what, bad] : cases) EXPECT_THROW(ReadMadeIntroData(bad), std::invalid_argument) << what;
  // A scroll text with no end marker after it, which the intro would read past.
  const MadeIntro endless{"ENDLESS", std::vector<uint8_t>(kScrollTextBytes, uint8_t('A' + ScrambleOffset)), std::nullopt,
                          std::nullopt};
  EXPECT_THROW(ReadMadeIntroData(DataOf(MakeMadePage(kPage, endless))), std::invalid_argument);
}

// The page the player carries is the one the build made, with one empty place
// for a made intro: what dotwave make fills in.
TEST(MadePage, ThePlayerCarriesTheBuildsPageWithAnEmptyPlaceForAMadeIntro) {
  std::ifstream in(std::string(BUILD_DIR) + "/web/dotwave.html", std::ios::binary);
  ASSERT_TRUE(in);
  std::string built((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(DotwavePage() == built);
  size_t at = built.find(kEmptyElement);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(built.find(kMadeIntroElementStart, at + 1), std::string::npos);
  MadeIntro made{"PARTY", ScrollBlock("HI"), std::nullopt, std::vector<std::string>{"made"}};
  std::string page = MakeMadePage(DotwavePage(), made);
  ExpectSame(*ReadMadeIntroData(DataOf(page)), made);
  // Its head says what it is, in every tag the build's page has, and nothing of
  // dotwave's own page is left in them.
  for (const char* tag : {"<title>PARTY, made with dotwave</title>",
                                 "<meta name=\"description\" content=\"PARTY: a VGA demo intro",
                                 "<meta property=\"og:title\" content=\"PARTY, made with dotwave\">",
                                 "<meta property=\"og:description\" content=\"PARTY: a VGA demo intro",
                                 "<meta property=\"og:image\" content=\"PARTY-preview.png\">"})
    EXPECT_NE(page.find(tag), std::string::npos) << tag;
  EXPECT_EQ(page.find("dotwave-preview.png"), std::string::npos);
  EXPECT_EQ(page.find("dotwave: a PC demo intro"), std::string::npos);
}

}  // namespace
