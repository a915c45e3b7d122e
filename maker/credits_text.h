// The made intro's credits from credits.txt: the lines the intro prints on the
// text screen when it ends.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The lines, in code page 865 as the intro prints them, from the UTF-8 source;
// or an error line naming file, the line and the column. The rules:
//   - LF, CR LF or a lone CR ends a line; a line end at the very end of the file
//     ends the last line and starts none; a byte order mark at the start is
//     skipped;
//   - lines are kept as written, empty ones and spaces included (an empty file
//     gives no lines: the intro ends on a clear screen);
//   - a character code page 865 lacks is refused, and so is every control
//     character, tabs included;
//   - at most kCreditsMaxLines lines of kCreditsMaxColumns characters.
std::string MakeCreditsLines(std::string_view source, std::string_view file, std::vector<std::string>& lines);
