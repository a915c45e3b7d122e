/*
 * Output goes to a temporary file beside the target, and a successful rename turns it into the
 * result. Until then the PendingFile's destructor removes it, so an early return needs no
 * clean-up. Signals take a separate path: the handler stores the number in one process-wide
 * variable, which a new InterruptWatch clears, Signal reads and Reraise acts on.
 */
#include "player/output_file.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "png/png_file.h"

namespace {
constexpr const char* kTemporarySuffix = ".part";
constexpr int kWatchedSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile sig_atomic_t caught_signal = 0;

void Catch(int signal) { caught_signal = signal; }
}  // namespace

PendingFile::PendingFile(std::string path) : path_(std::move(path)), temporary_(path_ + kTemporarySuffix) {}

PendingFile::~PendingFile() {
  if (!finished_) remove(temporary_.c_str());
}

std::string PendingFile::Finish() {
  if (rename(temporary_.c_str(), path_.c_str()) != 0) return path_ + ": " + strerror(errno);
  finished_ = true;
  return "";
}

std::string PendingFile::Named(const std::string& error) const {
  // With path a.png, "a.png.part: full" becomes "a.png: full"; a text that does not start with the
  // temporary name passes unchanged.
  if (error.compare(0, temporary_.size(), temporary_) != 0) return error;
  return path_ + error.substr(temporary_.size());
}

std::string WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  PendingFile file(path);
  std::string error = WritePng(file.temporary(), width, height, rgb);
  return error.empty() ? file.Finish() : file.Named(error);
}

std::string MakeFolder(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "";
  if (mkdir(path.c_str(), kNewFolderMode) != 0) return path + ": cannot create the folder: " + strerror(errno);
  return "";
}

InterruptWatch::InterruptWatch() {
  // Cleared before the handlers go in, so a signal that arrives during the loop is kept.
  caught_signal = 0;
  // A signal that the program was started to ignore (nohup, a background job)
  // stays ignored.
  for (int s : kWatchedSignals)
    if (signal(s, Catch) == SIG_IGN) signal(s, SIG_IGN);
}

InterruptWatch::~InterruptWatch() {
  for (int s : kWatchedSignals)
    if (signal(s, SIG_DFL) == SIG_IGN) signal(s, SIG_IGN);
}

int InterruptWatch::Signal() { return caught_signal; }

void InterruptWatch::Reraise() {
  int s = caught_signal;
  // The default action must be back before raise, or Catch would only store the number again.
  signal(s, SIG_DFL);
  raise(s);
}
