/*
 * Folds a folder's name into a DOS name in one pass, then refuses an empty result or a device's
 * name. The caller's name is written only on success.
 */
#include "maker/intro_name.h"

#include "maker/made_intro.h"

namespace {

// The names DOS keeps for its devices, with or without an extension.
constexpr std::string_view kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3",
                                             "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1",
                                             "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

}  // namespace

std::string MakeIntroName(std::string_view folder_name, std::string& name) {
  std::string made;
  for (char c : folder_name) {
    // The cut counts the characters kept, not those read: "my-long-intro" gives MYLONGIN.
    if (made.size() == kMadeNameMaxLength) break;
    if (c >= 'a' && c <= 'z') made += char(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) made += c;
  }
  std::string quoted = "\"";
  quoted.append(folder_name).append("\"");
  if (made.empty())
    return "the intro's name comes from its folder's, and " + quoted +
           " has no letter A-Z or digit for NAME.EXE";
  // Compared after the dropping and the cut, so a folder "c.o.n" is refused as CON too.
  for (std::string_view device : kDeviceNames)
    if (made == device)
      return "the intro's name comes from its folder's, and " + quoted + " gives " + made +
             ", which DOS keeps for a device: rename the folder";
  name = made;
  return "";
}
