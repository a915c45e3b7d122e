/*
 * Builds a made intro's files in memory, each step on the one before: BlocksOf checks the name and
 * picks the blocks, MadeExe joins them to the program segment, MadeDosRelease adds the tools and
 * the filled-in texts, and MadeDosZip packs the lot. A bad name or block throws in BlocksOf,
 * before any file is made.
 */
#include "maker/made_files.h"

#include <stdexcept>

#include "assets/credits_block.h"
#include "assets/embedded_assets.h"
#include "dos/exe_file.h"
#include "maker/dos_files.h"
#include "maker/intro_name.h"
#include "release/release_texts.h"

namespace {

constexpr char kDosBoxConfName[] = "DOTWAVE.CONF";

std::vector<uint8_t> Bytes(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }
std::string Text(std::span<const uint8_t> span) { return {span.begin(), span.end()}; }

// The made intro's own block, checked against its format's size, or dotwave's.
std::vector<uint8_t> BlockOr(const std::optional<std::vector<uint8_t>>& own, std::span<const uint8_t> shipped,
                             const char* what) {
  if (!own) return Bytes(shipped);
  // The shipped block is the measure, so the program gets a block of the same length whichever one
  // is chosen.
  if (own->size() != shipped.size())
    throw std::invalid_argument(std::string("the ") + what + " block has " + std::to_string(own->size()) +
                                " bytes, not " + std::to_string(shipped.size()));
  return *own;
}

}  // namespace

// A valid name is one that MakeIntroName gives back unchanged: "Demo" becomes DEMO and so is
// refused, while DEMO passes.
bool IsMadeName(const std::string& name) {
  std::string made;
  return MakeIntroName(name, made).empty() && made == name;
}

MadeBlocks BlocksOf(const MadeIntro& intro) {
  if (!IsMadeName(intro.name))
    throw std::invalid_argument("\"" + intro.name + "\" is no DOS name of 1 to " + std::to_string(kMadeNameMaxLength) +
                                " capitals and digits that is not a device's");
  MadeBlocks blocks;
  blocks.scroll_text = BlockOr(intro.scroll_text, kEmbeddedScrollText, "scroll text");
  blocks.background = BlockOr(intro.background, kEmbeddedBackground, "background");
  blocks.font = Bytes(kEmbeddedFont);
  // Credits are held as lines, not as a finished block, so they are built into one here instead of
  // going through BlockOr.
  blocks.credits = intro.credits ? MakeCreditsBlock(*intro.credits) : Bytes(kEmbeddedCredits);
  return blocks;
}

std::vector<uint8_t> MadeExe(const MadeIntro& intro) {
  MadeBlocks b = BlocksOf(intro);
  return MakeExe(kDosFiles.program_segment, {b.scroll_text, b.background, b.font, b.credits});
}

std::vector<MadeFile> MadeDosRelease(const MadeIntro& intro) {
  std::vector<uint8_t> exe = MadeExe(intro);
  ReleaseFacts facts;
  facts.name = intro.name;
  facts.made = true;
  if (intro.scroll_text) facts.own_parts.push_back("scroll text");
  if (intro.credits) facts.own_parts.push_back("credits");
  if (intro.background) facts.own_parts.push_back("picture");
  facts.exe = exe;
  facts.license = Text(kDosFiles.license);
  facts.dosbox_conf = Text(kDosFiles.machine_conf);
  // Holds facts by reference, so every field has to be set before the first call.
  auto text = [&facts](std::span<const uint8_t> templ) {
    std::string filled = FillReleaseText(Text(templ), facts);
    return std::vector<uint8_t>(filled.begin(), filled.end());
  };
  std::vector<MadeFile> files;
  files.push_back({"CP865.EXE", Bytes(kDosFiles.cp865)});
  files.push_back({"WAITKEY.EXE", Bytes(kDosFiles.waitkey)});
  files.push_back({"FILE_ID.DIZ", text(kDosFiles.file_id)});
  files.push_back({"README.TXT", text(kDosFiles.readme)});
  files.push_back({kDosBoxConfName, text(kDosFiles.dosbox_conf)});
  files.push_back({"LICENSE.TXT", text(kDosFiles.license)});
  // Added last though it leads the release: this empties exe, and the texts above are filled from
  // facts, which was set from it.
  files.insert(files.begin(), {MadeExeName(intro), std::move(exe)});
  return files;
}

std::vector<uint8_t> MadeDosZip(const MadeIntro& intro, ZipTime when) {
  std::vector<MadeFile> files = MadeDosRelease(intro);
  std::vector<ZipMember> members;
  // files stays in a local until StoredZip is done, so its names and bytes outlast members,
  // whether a ZipMember copies them or only points at them.
  for (const MadeFile& f : files) members.push_back({f.name, f.bytes});
  return StoredZip(members, when);
}

// This name and the three below are put together without checking intro.name; BlocksOf does that.
std::string MadeExeName(const MadeIntro& intro) { return intro.name + ".EXE"; }
std::string MadeZipName(const MadeIntro& intro) { return intro.name + "-dos.zip"; }
std::string MadePreviewName(const MadeIntro& intro) { return intro.name + "-preview.png"; }
std::string MadePageName(const MadeIntro& intro) { return intro.name + ".html"; }
