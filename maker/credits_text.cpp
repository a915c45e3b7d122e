#include "maker/credits_text.h"

#include "assets/asset_format.h"
#include "assets/codepage865.h"
#include "assets/text_source.h"

std::string MakeCreditsLines(std::string_view source, std::string_view file, std::vector<std::string>& lines) {
  std::vector<std::string> made;
  bool line_open = false;  // a character since the last line end
  std::string error = ForEachCharacter(source, file, [&](const TextCharacter& at) -> std::string {
    if (!line_open) {
      if (made.size() == kCreditsMaxLines)
        return PlaceOf(file, at) + "more lines than the " + std::to_string(kCreditsMaxLines) +
               " that the text screen holds above the DOS prompt";
      made.emplace_back();
      line_open = true;
    }
    if (at.code == kLineEnd) {
      line_open = false;
      return "";
    }
    if (IsControlCharacter(at.code)) return PlaceOf(file, at) + DescribeCharacter(at.code) + " cannot be printed";
    const int code = Cp865Code(at.code);
    if (code < 0) return PlaceOf(file, at) + DescribeCharacter(at.code) + " is not in code page 865, which the intro prints";
    if (made.back().size() == kCreditsMaxColumns)
      return PlaceOf(file, at) + "the line is longer than " + std::to_string(kCreditsMaxColumns) +
             " characters, which fit on the text screen without wrapping";
    made.back() += char(code);
    return "";
  });
  if (!error.empty()) return error;
  lines = std::move(made);
  return "";
}
