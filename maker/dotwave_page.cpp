// The build's dotwave.html (the path DOTWAVE_PAGE names), taken into the
// program whole by the assembler, and made again with the page.
#include "maker/dotwave_page.h"

extern "C" const char kDotwavePageStart[], kDotwavePageEnd[];

asm(".section .rodata\n"
    ".global kDotwavePageStart\n"
    "kDotwavePageStart:\n"
    ".incbin \"" DOTWAVE_PAGE "\"\n"
    ".global kDotwavePageEnd\n"
    "kDotwavePageEnd:\n"
    ".previous\n");

std::string_view DotwavePage() { return {kDotwavePageStart, size_t(kDotwavePageEnd - kDotwavePageStart)}; }
