// Recorded files as the user finds them: written under a temporary name beside
// the one asked for and renamed when complete, so that a failed or interrupted
// recording never leaves a file that looks finished; folders made as mkdir makes
// them; and Ctrl+C turned into an orderly stop.
#pragma once
#include <stdint.h>
#include <sys/stat.h>

#include <string>
#include <vector>

// A file being written: its temporary name, removed again unless Finish renames
// it to the name asked for.
class PendingFile {
 public:
  explicit PendingFile(std::string path);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  const std::string& path() const { return path_; }
  const std::string& temporary() const { return temporary_; }
  // Gives the file its name; returns an error text, or an empty string.
  std::string Finish();
  // An error text about the temporary file, told of the file asked for.
  std::string Named(const std::string& error) const;

 private:
  std::string path_, temporary_;
  bool finished_ = false;
};

// Writes an RGB picture as a PNG under a temporary name, then gives it its own;
// returns an error text, or an empty string.
std::string WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

// Read and write (and search, for folders) for all, less what the umask takes, as
// the shell's own new files and mkdir's folders get.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
constexpr mode_t kNewFolderMode = S_IRWXU | S_IRWXG | S_IRWXO;

// Creates the folder (one level) unless it exists; returns an error text, or an
// empty string.
std::string MakeFolder(const std::string& path);

// While one lives, SIGINT, SIGTERM and SIGHUP only raise a flag that the recorder
// checks between frames; the signal's usual end follows once the files are
// cleared away.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
  // The signal that came, or 0.
  static int Signal();
  // Ends the program as the signal would have.
  static void Reraise();
};
