// The page's "Make your own": the made intro that the page plays and saves. It
// starts as the one the page carries (a made page's) or as dotwave's own; the
// page script changes its parts through the exports in page_maker.cpp, each
// checked as dotwave make checks a source folder's file, and the run starts
// again with every change.
#pragma once
#include "pc/program.h"

// What the run is to do after a change: play the new intro from the start, or,
// for new credits, end it at once so that they show.
enum class MadeChange { kNone, kPlay, kShowCredits };

// Takes the made intro out of the page, when it carries one. Throws
// std::invalid_argument for a page whose made intro is damaged.
void LoadPageMadeIntro();
// The change the page script made since the last call, if any.
MadeChange TakeMadeChange();
// Whether there is a change for the run under way to start again with.
bool MadeChangeWaiting();
// The program image of the made intro as it stands; it stays valid, whatever the
// page script changes meanwhile, until the next call.
pc::ProgramImage ProgramImageForRun();
