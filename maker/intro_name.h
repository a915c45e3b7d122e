// The made intro's name: its source folder's name as a DOS name, for NAME.EXE.
#pragma once
#include <string>
#include <string_view>

// NAME from the folder's name: small letters become capitals, capitals and
// digits stay, every other character (space, dash, dot, a letter outside A-Z) is
// dropped, and what is left is cut to kMadeNameMaxLength. An error line when
// nothing is left, or when it is a DOS device name (CON, NUL, COM1, ...), which
// DOS would open in place of the program.
std::string MakeIntroName(std::string_view folder_name, std::string& name);
